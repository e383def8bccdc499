#pragma once
// Baby or grown-up is decided at each use from the saved points; there is no stored flag.

#include "engine/storage/Prefs.h"
#include "game/frame/Constants.h"

namespace game {

inline bool IsGrownUp(int points) {
    return points >= Constants::GROWNUP_LEVEL_THRESHOLD;
}

inline bool IsGrownUp() {
    return IsGrownUp(engine::Prefs::GetInt(Constants::XP_LEVEL, 0));
}

}  // namespace game
