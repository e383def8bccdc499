/*
 * Keeps a group's level in clamped decibels and multiplies linear gains up the parent chain to the
 * root.
 */
#include "engine/audio/AudioMixerGroup.h"

#include "engine/audio/Decibels.h"

namespace engine {

void AudioMixerGroup::SetVolumeDb(float db) {
    volumeDb_ = decibels::Clamp(db);
}

float AudioMixerGroup::EffectiveGain() const {
    float gain = 1.0f;
    for (const AudioMixerGroup* g = this; g; g = g->parent_) gain *= decibels::ToGain(g->volumeDb_);
    return gain;
}

}  // namespace engine
