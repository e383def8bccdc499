#pragma once
// The colouring book's five scenes.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace game::colouring {

void BuildMainMenuScene(engine::Scene& scene);
void BuildChoosePictureScene(engine::Scene& scene);
void BuildColoringScene(engine::Scene& scene);
void BuildDonePictureScene(engine::Scene& scene);
void BuildGalleryScene(engine::Scene& scene);

// Registers the five scenes under their names.
void RegisterColoringBookScenes(engine::SceneManager& scenes);
// Their names, main menu first, for the build list.
const char* const* ColoringBookSceneNames(int& count);

}  // namespace game::colouring
