#pragma once
// The pictures drawn for sprites the game asks for and cannot find.

#include <string_view>

#include "engine/render/Texture.h"

namespace engine {

class PlaceholderArt {
  public:
    // A loud pink frame with a dark cross, for when even the placeholder picture is missing.
    static TexturePtr Fallback();
    // A copy of the picture with the label written along its bottom on a white band; an unchanged copy
    // when no font engine is installed.
    static TexturePtr Labelled(const Texture& picture, std::string_view label);
};

}  // namespace engine
