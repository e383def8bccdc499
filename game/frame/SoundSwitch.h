#pragma once
// The two switches of the room scenes: sound effects (muting every source but the music by remembering
// its volume) and background music. The HUD's sound and music buttons use one of these.

#include <array>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Engine.h"

namespace game {

class SoundSwitch {
  public:
    static constexpr size_t REMEMBERED_VOLUMES = 30;

    std::vector<engine::AudioSource*> arrayAudioSource;  // the sources found when the switch was last used
    std::array<float, REMEMBERED_VOLUMES> arrayAudioSourceBackup{};

    // Flips "Sound": off remembers every effect source's volume by its position in the list of all
    // sources and mutes it; on gives each source at that position its remembered volume back (when it is
    // not 0). Returns true when effects are now on (the caller then plays its click).
    bool ToggleSound(engine::Engine& engine);
    // Flips "Music" and stops or starts the room music. Returns true when the music is now on.
    static bool ToggleMusic();
};

}  // namespace game
