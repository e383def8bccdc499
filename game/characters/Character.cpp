#include "game/characters/Character.h"

#include "engine/scene/GameObject.h"
#include "game/frame/Constants.h"

namespace game {

Character* Character::instance = nullptr;

void Character::Start() {
    BindInstance(instance);
    if (!anim) anim = gameObject().GetComponent<engine::Animator>();
}

bool Character::IsIdle() const {
    return anim && anim->CurrentStateName(0) == Constants::IDLE;
}

}  // namespace game
