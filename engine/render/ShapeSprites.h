#pragma once
// Procedural pictures with anti-aliased edges: rounded rectangles (9-sliced, so one small picture
// serves panels and buttons of any size) and discs, each with an optional outline.

#include "engine/render/Sprite.h"

namespace engine {

struct ShapeStyle {
    Color32 fill{255, 255, 255, 255};
    Color32 outline{0x3A, 0x2E, 0x4F, 255};
    float outlineWidth = 0.0f;  // pixels
};

// A width x height rounded rectangle whose corners stay round when the sprite is drawn sliced.
SpritePtr MakeRoundedRectSprite(int width, int height, float radius, const ShapeStyle& style = {},
                                float pixelsPerUnit = 100.0f);
// A disc of this diameter.
SpritePtr MakeCircleSprite(int diameter, const ShapeStyle& style = {}, float pixelsPerUnit = 100.0f);

}  // namespace engine
