#include "game/progression/XpLevel.h"

#include <algorithm>
#include <cstdint>

#include "engine/scene/Engine.h"
#include "engine/storage/Prefs.h"
#include "game/frame/Constants.h"
#include "game/frame/GrownUp.h"

namespace game {

XpLevel* XpLevel::instance = nullptr;

void XpLevel::Start() {
    BindInstance(instance);
    engine().DontDestroyOnLoad(gameObject());
    xpValue = Points();
    xpLevel = LevelOf(xpValue);
}

// An edited or damaged store may hold anything; every use sees points inside 0..MAX_XP_LEVEL.
int XpLevel::Points() {
    return std::clamp(engine::Prefs::GetInt(Constants::XP_LEVEL, 0), 0, Constants::MAX_XP_LEVEL);
}

bool XpLevel::IsGrownUp() {
    return game::IsGrownUp(Points());
}

void XpLevel::IncreaseXpValue(int increaseValue) {
    xpLevel = GetXpLevel();
    const int64_t points =
        static_cast<int64_t>(Points()) + increaseValue;  // a damaged store must not wrap round
    xpValue = static_cast<int>(std::clamp<int64_t>(points, 0, Constants::MAX_XP_LEVEL));
    engine::Prefs::SetInt(Constants::XP_LEVEL, xpValue);
    onXpChanged.Invoke();
}

int XpLevel::GetXpLevel() const {
    return LevelOf(Points());
}

float XpLevel::GetXpValue() const {
    return ProgressOf(Points());
}

}  // namespace game
