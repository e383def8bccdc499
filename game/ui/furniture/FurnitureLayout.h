#pragma once
// Where each room's furniture slots stand: one row per slot of every room scene (position, scale,
// drawing depth), and the function that puts a scene's empty slot objects in place for FurnitureUtils.

#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Scene.h"

namespace game {

struct FurnitureLayout {
    std::string_view scene;
    int slot;                  // 1..10: "Object0" + slot
    engine::Vector3 position;  // world units; on the backdrop: in the backdrop's own space
    float scale;
    int sortingOrder;  // the pets draw from 100: above it stands in front of them
    bool onBackdrop;   // floors and walls grow with the backdrop when it covers a wider screen

    static const std::vector<FurnitureLayout>& All();
    // Adds the scene's empty slot objects ("Object01" ...) as the table places them.
    static void AddSlots(engine::Scene& scene, std::string_view sceneName);
};

}  // namespace game
