#include "game/ui/UIButtonHandler.h"

#include "engine/scene/Engine.h"
#include "engine/storage/Prefs.h"
#include "game/frame/Constants.h"
#include "game/progression/EnergyHandler.h"

namespace game {

UIButtonHandler* UIButtonHandler::instance = nullptr;

void UIButtonHandler::Start() {
    if (instance && instance != this) {  // one HUD per room
        engine().Destroy(this);
        return;
    }
    BindInstance(instance);
}

void UIButtonHandler::RefreshXp() {
    UnlockLevels();
}

void UIButtonHandler::UnlockLevels() {}

void UIButtonHandler::AddEnergy(const std::string& energyName, engine::GameObject* /*energyButton*/,
                                float amountOfEnergy) {
    if (EnergyHandler::instance) EnergyHandler::instance->AddEnergy(energyName, amountOfEnergy);
}

void UIButtonHandler::OnButton_Levels() {
    engine::Prefs::SetString(Constants::PREVIOUS_LOADED_SCENE, engine().scenes().activeSceneName());
    engine().scenes().LoadScene(Constants::LEVELS_ROOM);
}

}  // namespace game
