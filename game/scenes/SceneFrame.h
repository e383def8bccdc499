#pragma once
// The one way a scene is registered: the persistent objects and the world camera go in before its own
// contents, the loading overlay after them, so no scene can forget them.

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/SceneManager.h"

namespace game {

constexpr engine::Color DEFAULT_BACKGROUND = engine::Color::Hex(0xFFE7C2);

// Builds a scene inside that frame (what RegisterScene registers).
void BuildFramed(engine::Scene& scene, const engine::SceneBuilder& build,
                 engine::Color background = DEFAULT_BACKGROUND);
// Builds the room of that scene name from the room table inside the frame; false for a scene that is no room.
bool BuildFramedRoom(engine::Scene& scene, const std::string& roomScene);

void RegisterScene(engine::SceneManager& scenes, std::string name, engine::SceneBuilder build,
                   engine::Color background = DEFAULT_BACKGROUND);

}  // namespace game
