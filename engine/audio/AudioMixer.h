#pragma once
// A tree of mixer groups under "Master", with named parameters exposed for the game to set.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioMixerGroup.h"

namespace engine {

class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
  public:
    static std::shared_ptr<AudioMixer> Create(std::string name);

    const std::string& name() const { return name_; }
    // Groups handed out keep their mixer alive.
    std::shared_ptr<AudioMixerGroup> master();
    // A new group under parent (master when null or from another mixer).
    std::shared_ptr<AudioMixerGroup> AddGroup(std::string groupName,
                                              const std::shared_ptr<AudioMixerGroup>& parent = {});
    std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view groupName);

    // Exposes a group's volume (decibels) under a parameter name and sets its start level. False when
    // the name is taken or the group belongs to another mixer.
    bool ExposeVolume(std::string parameter, const std::shared_ptr<AudioMixerGroup>& group,
                      float startDb = 0.0f);
    // Sets an exposed parameter; false without effect for a name that is not exposed.
    bool SetFloat(std::string_view parameter, float value);
    // Reads an exposed parameter into value; false (value untouched) for a name that is not exposed.
    bool GetFloat(std::string_view parameter, float& value) const;

  private:
    struct Key {};

  public:
    AudioMixer(Key, std::string name);

  private:
    struct Exposed {
        std::string parameter;
        AudioMixerGroup* group;
    };
    AudioMixerGroup* Owned(const std::shared_ptr<AudioMixerGroup>& group) const;
    const Exposed* FindExposed(std::string_view parameter) const;
    std::shared_ptr<AudioMixerGroup> Share(AudioMixerGroup* group);

    std::string name_;
    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;  // [0] is master
    std::vector<Exposed> exposed_;
};

}  // namespace engine
