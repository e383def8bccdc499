#pragma once
// Baby or grown-up is decided at each use from the saved points; there is no stored flag. The guided tour
// shows the grown-up whatever the points (it needs the grown-up's microphone and cheeks).

#include "engine/storage/Prefs.h"
#include "game/frame/Constants.h"
#include "game/frame/TourStage.h"

namespace game {

inline bool IsGrownUp(int points) {
    return points >= Constants::GROWNUP_LEVEL_THRESHOLD;
}

inline bool IsGrownUp() {
    return TourStage::instance || IsGrownUp(engine::Prefs::GetInt(Constants::XP_LEVEL, 0));
}

}  // namespace game
