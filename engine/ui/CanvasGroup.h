#pragma once
// Settings for a whole subtree of interface objects: fade it, make its widgets inert, or let touches
// pass through it.

#include "engine/scene/Component.h"

namespace engine {

class CanvasGroup : public Component {
  public:
    float alpha = 1.0f;
    bool interactable = true;
    // False lets touches pass through this subtree to whatever lies below.
    bool blocksRaycasts = true;
};

}  // namespace engine
