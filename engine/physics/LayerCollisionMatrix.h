#pragma once
// Which object layers (GameObject::layer, 0..31) collide with which; every pair collides by default.

#include <array>
#include <cstddef>
#include <cstdint>

namespace engine {

// A mask with one bit per layer; queries take one to choose the layers they see.
constexpr uint32_t ALL_LAYERS = 0xFFFFFFFFu;
constexpr int LAYER_COUNT = 32;

// The bit of one layer; layers outside 0..31 have none.
constexpr uint32_t LayerBit(int layer) {
    return layer >= 0 && layer < LAYER_COUNT ? (1u << static_cast<uint32_t>(layer)) : 0u;
}

class LayerCollisionMatrix {
  public:
    LayerCollisionMatrix() { masks_.fill(ALL_LAYERS); }

    // Symmetric: layer a meets layer b exactly when b meets a.
    void SetCollision(int a, int b, bool collide);
    bool Collides(int a, int b) const;
    uint32_t MaskOf(int layer) const;
    bool operator==(const LayerCollisionMatrix&) const = default;

  private:
    std::array<uint32_t, LAYER_COUNT> masks_;
};

}  // namespace engine
