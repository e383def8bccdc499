#include "game/progression/XpLevel.h"

#include "engine/scene/Engine.h"

namespace game {

XpLevel* XpLevel::instance = nullptr;

void XpLevel::Start() {
    BindInstance(instance);
    engine().DontDestroyOnLoad(gameObject());
}

}  // namespace game
