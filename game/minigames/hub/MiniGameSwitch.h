#pragma once
// A mini-game's own sound or music switch: an integer key, 1 for on and 0 for off. A missing key is
// written as on the first time it is read.

namespace game {

bool ReadMiniGameSwitch(const char* key);
void WriteMiniGameSwitch(const char* key, bool on);

}  // namespace game
