#pragma once
// Places the active children of its object in a row or a column with padding and spacing. Children
// keep their own sizes unless the group controls a size (then it can also stretch them to share the
// free space).

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;

struct LayoutPadding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

class LayoutGroup : public Component {
  public:
    LayoutPadding padding;
    float spacing = 0.0f;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;
    bool reverseArrangement = false;

    virtual bool horizontal() const = 0;
    // The size the children need, with padding and spacing (canvas units).
    Vector2 PreferredSize() const;
    // Positions (and, when controlled, sizes) the children; the layout pass calls it every frame.
    void Arrange();

  private:
    void Children(std::vector<RectTransform*>& out) const;
};

}  // namespace engine
