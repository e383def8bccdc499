#include "game/progression/EnergyHandler.h"

#include "engine/scene/Engine.h"

namespace game {

EnergyHandler* EnergyHandler::instance = nullptr;

void EnergyHandler::Start() {
    if (instance) {  // a second copy removes itself at once
        engine().Destroy(&gameObject());
        return;
    }
    BindInstance(instance);
    engine().DontDestroyOnLoad(gameObject());
}

}  // namespace game
