#pragma once
// Builds the two pets of a room scene: the controller object with its rig, animator, body-zone
// colliders and voice.

#include "engine/core/Math.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace game {

// Where the character files live, relative to the asset folder.
struct CharacterFiles {
    static constexpr const char* ADULT_RIG = "animation/rigs/adult_rig.json";
    static constexpr const char* BABY_RIG = "animation/rigs/baby_rig.json";
    static constexpr const char* ADULT_MACHINE = "animation/characters/adult.json";
    static constexpr const char* BABY_MACHINE = "animation/characters/baby.json";
};

// Sorting order of the characters' parts in a room: above the backdrop and furniture, below the HUD.
constexpr int CHARACTER_SORTING_ORDER = 100;
// The rig items are drawn for the grown-up; the baby holds them at this size.
constexpr float BABY_ITEM_SCALE = 0.7f;

// "Character" holding the rig root "Adult"; position is the floor point between the feet.
engine::GameObject& BuildGrownUp(engine::Scene& scene, engine::Vector3 position);
// "CharacterBaby" holding the rig root "Baby" and the bubbles box beside it.
engine::GameObject& BuildBaby(engine::Scene& scene, engine::Vector3 position);

}  // namespace game
