/*
 * Reads the active scene's petColliders flag once at the start and gives that state to all the
 * listed zone objects, skipping handles that yield no object.
 */
#include "game/characters/CharacterColliders.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/frame/Rooms.h"

namespace game {

bool CharacterColliders::TouchableIn(const std::string& sceneName) {
    return Rooms::Has(sceneName, &Room::petColliders);
}

void CharacterColliders::Start() {
    const bool on = TouchableIn(engine().scenes().activeSceneName());
    for (const auto& collider : characterColliders)
        if (engine::GameObject* object = collider.get()) object->SetActive(on);
}

}  // namespace game
