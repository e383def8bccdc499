#pragma once
// Small helpers of the colouring book: the scene change that remembers where the player came from,
// file addresses and the touch ray cast onto the canvas.

#include <string>

#include "engine/physics/RaycastHit.h"

namespace game::colouring {

class MyUtils {
  public:
    // Remembers the active scene in Persistent::lastScene, then loads sceneName in its place.
    static void ChangeScene(const std::string& sceneName);
    static std::string MakePath(const std::string& filePath) { return "file://" + filePath; }
    // A ray from the main camera through the first touch (or the mouse), of unlimited length.
    static engine::RaycastHit MouseToWorldHit();
    // The same through a given screen point.
    static engine::RaycastHit ScreenToWorldHit(engine::Vector2 screen);
};

}  // namespace game::colouring
