#pragma once
// Pieces every scene of the game starts from: the world camera, a full-screen backdrop, a canvas.

#include <string>

#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace game {

// World units: 100 art pixels per unit, so the 1080 x 1920 reference screen is 10.8 x 19.2 units.
constexpr float CAMERA_ORTHOGRAPHIC_SIZE = 9.6f;
constexpr float PIXELS_PER_UNIT = 100.0f;

engine::Camera& AddMainCamera(engine::Scene& scene, engine::Color background = engine::Color::Hex(0xFFE7C2));
// The camera AddMainCamera put into the scene (null if there is none), for scenes that change its view.
engine::Camera* MainCameraOf(engine::Scene& scene);
// A picture from the asset folder ("rooms/kitchen") behind everything, covering the view.
engine::GameObject& AddBackdrop(engine::Scene& scene, const std::string& spritePath,
                                std::string name = "Background");
engine::GameObject& AddCanvas(engine::Scene& scene, std::string name, int sortingOrder = 0);
// The name of a room's canvas of its own buttons, which make way while the furniture window is open.
constexpr const char* ROOM_BUTTONS_CANVAS = "RoomButtons";

}  // namespace game
