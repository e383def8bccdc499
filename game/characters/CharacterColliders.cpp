#include "game/characters/CharacterColliders.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/frame/Constants.h"

namespace game {

bool CharacterColliders::TouchableIn(const std::string& sceneName) {
    for (const char* room : {Constants::LIVINGROOM, Constants::PLAYGROUNDROOM, Constants::GYMROOM,
                             Constants::STAGEROOM, Constants::BATHROOM})
        if (sceneName == room) return true;
    return false;
}

void CharacterColliders::Start() {
    const bool on = TouchableIn(engine().scenes().activeSceneName());
    for (const auto& collider : characterColliders)
        if (engine::GameObject* object = collider.get()) object->SetActive(on);
}

}  // namespace game
