/*
 * Keeps only the two keys and no copy of the values: reads and writes go straight to Prefs, so the
 * setters can be const and objects with the same keys agree.
 */
#include "game/minigames/kit/MiniGameSwitches.h"

#include "engine/storage/Prefs.h"

namespace game {

using engine::Prefs;

// Only a missing key is written, so a switch the player turned off stays off at the next start.
void MiniGameSwitches::Init() const {
    if (!Prefs::HasKey(soundKey_)) Prefs::SetInt(soundKey_, 1);
    if (!Prefs::HasKey(musicKey_)) Prefs::SetInt(musicKey_, 1);
}

bool MiniGameSwitches::soundOn() const {
    return Prefs::GetInt(soundKey_, 1) == 1;
}

bool MiniGameSwitches::musicOn() const {
    return Prefs::GetInt(musicKey_, 1) == 1;
}

void MiniGameSwitches::SetSound(bool on) const {
    Prefs::SetInt(soundKey_, on ? 1 : 0);
}

void MiniGameSwitches::SetMusic(bool on) const {
    Prefs::SetInt(musicKey_, on ? 1 : 0);
}

void MiniGameSwitches::Show(engine::Toggle* sound, engine::Toggle* music) const {
    if (sound) sound->SetIsOnWithoutNotify(soundOn());
    if (music) music->SetIsOnWithoutNotify(musicOn());
}

}  // namespace game
