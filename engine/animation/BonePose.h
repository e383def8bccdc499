#pragma once
// The channels of one bone that a layer sets in a frame, and how a pose blends over another.

#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Math.h"

namespace engine {

struct BonePose {
    unsigned channels = 0;  // BoneChannel flags of the values below that are set
    Vector3 position;
    Vector3 rotation;
    Vector3 scale{1, 1, 1};
    const std::string* sprite = nullptr;
    bool active = true;

    bool Has(BoneChannel c) const { return (channels & c) != 0; }

    // Lays `over` on this pose with a weight: vectors are mixed, sprites and flags switch at half weight;
    // channels this pose lacks are taken as they come.
    void BlendOver(const BonePose& over, float weight) {
        auto mix = [&](BoneChannel c, Vector3& mine, const Vector3& theirs) {
            if (!over.Has(c)) return;
            mine = Has(c) ? Vector3::Lerp(mine, theirs, weight) : theirs;
        };
        mix(CHANNEL_POSITION, position, over.position);
        mix(CHANNEL_ROTATION, rotation, over.rotation);
        mix(CHANNEL_SCALE, scale, over.scale);
        const bool takeDiscrete = weight >= 0.5f;
        if (over.Has(CHANNEL_SPRITE) && (!Has(CHANNEL_SPRITE) || takeDiscrete)) sprite = over.sprite;
        if (over.Has(CHANNEL_ACTIVE) && (!Has(CHANNEL_ACTIVE) || takeDiscrete)) active = over.active;
        channels |= over.channels;
    }
};

}  // namespace engine
