/*
 * Defines two operations on the rig root that send the event of the same name on to the parent
 * object, if any.
 */
#include "game/characters/CharacterEventRelay.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace game {

void CharacterEventRelay::Awake() {
    for (const char* event : {"AnimationHold", "SplashWater"}) {
        DefineOperation(event, [this, event] {
            if (engine::Transform* parent = transform().parent()) parent->gameObject().SendMessage(event);
        });
    }
}

}  // namespace game
