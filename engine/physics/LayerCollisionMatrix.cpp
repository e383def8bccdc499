/*
 * Keeps one bit mask per layer and writes both sides of a pair, so either layer's mask gives the
 * same answer.
 */
#include "engine/physics/LayerCollisionMatrix.h"

namespace engine {

void LayerCollisionMatrix::SetCollision(int a, int b, bool collide) {
    const uint32_t bitA = LayerBit(a), bitB = LayerBit(b);
    // This also guards the array index: a layer outside 0..31 has no bit.
    if (!bitA || !bitB) return;
    auto& maskA = masks_[static_cast<size_t>(a)];
    auto& maskB = masks_[static_cast<size_t>(b)];
    if (collide) {
        maskA |= bitB;
        maskB |= bitA;
    } else {
        // Clearing 3 and 5 removes bit 5 from mask 3 and bit 3 from mask 5.
        maskA &= ~bitB;
        maskB &= ~bitA;
    }
}

bool LayerCollisionMatrix::Collides(int a, int b) const {
    return (MaskOf(a) & LayerBit(b)) != 0;
}

// An invalid layer gets an empty mask, so it collides with nothing.
uint32_t LayerCollisionMatrix::MaskOf(int layer) const {
    return LayerBit(layer) ? masks_[static_cast<size_t>(layer)] : 0u;
}

}  // namespace engine
