/*
 * Owns volume groups linked into a tree and lets callers reach them by group name or by exposed
 * parameter name. Groups are only appended, and each sits behind its own unique_ptr, so the raw
 * parent and Exposed pointers stay valid while the vector grows. Pointers given out share
 * ownership with the mixer, which therefore has to be held by a shared_ptr itself, as Create
 * arranges.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>

namespace engine {

AudioMixer::AudioMixer(Key, std::string name) : name_(std::move(name)) {
    groups_.push_back(std::make_unique<AudioMixerGroup>(*this, "Master", nullptr));
}

std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name) {
    return std::make_shared<AudioMixer>(Key{}, std::move(name));
}

std::shared_ptr<AudioMixerGroup> AudioMixer::Share(AudioMixerGroup* group) {
    // Aliasing pointer: holding a group holds the mixer that owns it.
    return group ? std::shared_ptr<AudioMixerGroup>(shared_from_this(), group) : nullptr;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::master() {
    return Share(groups_.front().get());
}

// Null for a missing group as well as a foreign one; AddGroup then falls back to master, while
// ExposeVolume refuses.
AudioMixerGroup* AudioMixer::Owned(const std::shared_ptr<AudioMixerGroup>& group) const {
    return group && &group->mixer() == this ? group.get() : nullptr;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string groupName,
                                                      const std::shared_ptr<AudioMixerGroup>& parent) {
    AudioMixerGroup* above = Owned(parent);
    if (!above) above = groups_.front().get();
    groups_.push_back(std::make_unique<AudioMixerGroup>(*this, std::move(groupName), above));
    return Share(groups_.back().get());
}

// Names need not be unique: the search runs in creation order, so the oldest match wins.
std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view groupName) {
    for (auto& g : groups_)
        if (g->name() == groupName) return Share(g.get());
    return nullptr;
}

const AudioMixer::Exposed* AudioMixer::FindExposed(std::string_view parameter) const {
    auto it = std::find_if(exposed_.begin(), exposed_.end(),
                           [&](const Exposed& e) { return e.parameter == parameter; });
    return it == exposed_.end() ? nullptr : &*it;
}

bool AudioMixer::ExposeVolume(std::string parameter, const std::shared_ptr<AudioMixerGroup>& group,
                              float startDb) {
    AudioMixerGroup* target = Owned(group);
    // Both checks come before any change, so a refused call leaves the group's volume alone.
    if (!target || FindExposed(parameter)) return false;
    target->SetVolumeDb(startDb);
    exposed_.push_back({std::move(parameter), target});
    return true;
}

bool AudioMixer::SetFloat(std::string_view parameter, float value) {
    const Exposed* e = FindExposed(parameter);
    if (!e) return false;
    e->group->SetVolumeDb(value);
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& value) const {
    const Exposed* e = FindExposed(parameter);
    if (!e) return false;
    // This is the level after clamping, so it can differ from the number given to SetFloat.
    value = e->group->volumeDb();
    return true;
}

}  // namespace engine
