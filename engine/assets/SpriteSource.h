#pragma once
// How a sprite resource is made from a picture file: which file, its scale, pivot, 9-slice border and
// an optional sub-rectangle. Registered in code or read from the picture's ".sprite.json" beside it.

#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {

struct SpriteSource {
    // Picture file relative to the art folder ("ui/panel.png"); empty = derived from the resource path.
    std::string file;
    float pixelsPerUnit = 100.0f;
    Vector2 pivot{0.5f, 0.5f};
    SpriteBorder border;
    // Texture pixels (origin bottom-left); none = the whole picture.
    std::optional<Rect> rect;
};

}  // namespace engine
