#pragma once
// The colouring book's five scenes.

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace game::colouring {

void BuildMainMenuScene(engine::Scene& scene);
void BuildChoosePictureScene(engine::Scene& scene);
void BuildColoringScene(engine::Scene& scene);
void BuildDonePictureScene(engine::Scene& scene);
void BuildGalleryScene(engine::Scene& scene);

struct BookScene {
    const char* name;
    engine::SceneBuilder build;
};
// The five scenes with their builders, main menu first (registration and the build list).
const std::vector<BookScene>& ColoringBookScenes();
// The page colour behind every book scene.
engine::Color ColoringBookBackground();

}  // namespace game::colouring
