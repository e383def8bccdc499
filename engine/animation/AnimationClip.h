#pragma once
// A clip of a cut-out rig: key-framed position, rotation, scale, sprite and active flag per bone,
// and events that call a named operation at set times.

#include <string>
#include <vector>

#include "engine/animation/AnimationCurve.h"

namespace engine {

// The channels a bone track can carry; also flags of which channels a pose holds.
enum BoneChannel : unsigned {
    CHANNEL_POSITION = 1u << 0,
    CHANNEL_ROTATION = 1u << 1,
    CHANNEL_SCALE = 1u << 2,
    CHANNEL_SPRITE = 1u << 3,
    CHANNEL_ACTIVE = 1u << 4,
};

struct BoneTrack {
    std::string path;  // of the bone under the animator's object ("" is the object itself)
    VectorCurve position;
    VectorCurve rotation;  // Euler degrees; only z turns things on screen
    VectorCurve scale;
    StepCurve<std::string> sprite;  // sprite names, resolved through the rig
    StepCurve<bool> active;

    unsigned channels() const;
};

struct AnimationEvent {
    float time = 0.0f;
    std::string operation;  // called on every component of the animator's object that defines it
};

class AnimationClip {
  public:
    std::string name;
    float length = 1.0f;  // seconds
    bool loop = false;
    std::vector<BoneTrack> tracks;
    std::vector<AnimationEvent> events;  // sorted by time

    // The clip time at which a state that has run for `time` seconds of clip time samples.
    float SampleTime(double time) const;
};

}  // namespace engine
