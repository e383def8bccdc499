#pragma once
// The builders the room table names, one per room folder (game/rooms/<room>/<Room>Scene.cpp). They are
// declared here, beside the table, so the table stays at the bottom of the game's stack.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace game {

void BuildLivingRoom(engine::Scene& scene, engine::GameObject& controller);
void BuildKitchenRoom(engine::Scene& scene, engine::GameObject& controller);
void BuildBathRoom(engine::Scene& scene, engine::GameObject& controller);
void BuildToiletRoom(engine::Scene& scene, engine::GameObject& controller);
void BuildBrushingTeethRoom(engine::Scene& scene, engine::GameObject& controller);
void BuildBedRoom(engine::Scene& scene, engine::GameObject& controller);
void BuildGymRoom(engine::Scene& scene, engine::GameObject& controller);
void BuildPlaygroundRoom(engine::Scene& scene, engine::GameObject& controller);
void BuildStageRoom(engine::Scene& scene, engine::GameObject& controller);
void BuildLivingRoomTutorial(engine::Scene& scene, engine::GameObject& controller);
void BuildBathRoomTutorial(engine::Scene& scene, engine::GameObject& controller);

}  // namespace game
