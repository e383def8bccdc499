#pragma once
// A mini-game's own sound and music switches: two saved integers, 1 for on and 0 for off, written as 1
// the first time the game's interface starts. The shared room switches are never touched.
#include <string>

#include "engine/ui/Toggle.h"

namespace game {

class MiniGameSwitches {
  public:
    MiniGameSwitches(std::string soundKey, std::string musicKey)
        : soundKey_(std::move(soundKey)), musicKey_(std::move(musicKey)) {}

    // Writes a missing switch as on.
    void Init() const;
    bool soundOn() const;
    bool musicOn() const;
    void SetSound(bool on) const;
    void SetMusic(bool on) const;
    // Shows the stored values on a pair of toggles without calling their listeners.
    void Show(engine::Toggle* sound, engine::Toggle* music) const;

  private:
    std::string soundKey_;
    std::string musicKey_;
};

}  // namespace game
