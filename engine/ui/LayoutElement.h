#pragma once
// Per-child settings for layout groups: leave this child out, or give it a preferred size.

#include "engine/scene/Component.h"

namespace engine {

class LayoutElement : public Component {
  public:
    bool ignoreLayout = false;
    float preferredWidth = -1.0f;  // negative = the child's own size
    float preferredHeight = -1.0f;
};

}  // namespace engine
