#include "game/characters/Equipmentizer.h"

#include "engine/animation/BoneBinding.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/frame/Constants.h"

namespace game {

void Equipmentizer::Awake() {
    if (target && gameObject().scene().name() == Constants::GROWING_UP_ROOM) FixMe();
}

int Equipmentizer::FixMe() {
    auto* binding = gameObject().GetComponent<engine::BoneBinding>();
    // A binding already present is reused, so a second call with another target leaves one
    // component.
    if (!binding) binding = &gameObject().AddComponent<engine::BoneBinding>();
    binding->target = target;
    const engine::BoneBinding::Result result = binding->Bind(true);
    if (!result.missing.empty())
        engine::Log::Warning("Unable to map bone \"" + result.missing.front() + "\" to target skeleton.");
    return result.bound;
}

}  // namespace game
