/*
 * Stores one on/off switch as an integer preference; a stored value other than 1 reads as off.
 */
#include "game/minigames/hub/MiniGameSwitch.h"

#include "engine/storage/Prefs.h"

namespace game {

bool ReadMiniGameSwitch(const char* key) {
    if (!engine::Prefs::HasKey(key)) WriteMiniGameSwitch(key, true);
    return engine::Prefs::GetInt(key, 1) == 1;
}

void WriteMiniGameSwitch(const char* key, bool on) {
    engine::Prefs::SetInt(key, on ? 1 : 0);
}

}  // namespace game
