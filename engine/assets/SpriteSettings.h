#pragma once
// Reads a sprite's settings file (".sprite.json" beside its picture) into a SpriteSource.

#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/SpriteSource.h"

namespace engine {

class SpriteSettings {
  public:
    // Keys: "pixelsPerUnit" (> 0), "pivot" [x, y], "border" [left, bottom, right, top], "rect"
    // [x, y, width, height]. Fills only the keys present; false with the reason on a bad or unknown key.
    static bool Parse(const nlohmann::json& settings, SpriteSource& source, std::string& error);
};

}  // namespace engine
