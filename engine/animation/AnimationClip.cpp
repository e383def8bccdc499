/*
 * Reports which channels a bone track has keys for, and maps a state's running time into the clip,
 * held at the end or wrapped when it loops.
 */
#include "engine/animation/AnimationClip.h"

#include <cmath>

namespace engine {

unsigned BoneTrack::channels() const {
    unsigned c = 0;
    if (!position.empty()) c |= CHANNEL_POSITION;
    if (!rotation.empty()) c |= CHANNEL_ROTATION;
    if (!scale.empty()) c |= CHANNEL_SCALE;
    if (!sprite.empty()) c |= CHANNEL_SPRITE;
    if (!active.empty()) c |= CHANNEL_ACTIVE;
    return c;
}

float AnimationClip::SampleTime(double time) const {
    if (length <= 0.0f || time <= 0.0) return 0.0f;
    if (!loop) return time >= length ? length : static_cast<float>(time);
    // In a looping clip of length 2, time 5 samples at 1.
    return static_cast<float>(std::fmod(time, static_cast<double>(length)));
}

}  // namespace engine
