#pragma once
// Sizes its object to what its content needs: the layout group's children or the text on it.

#include "engine/scene/Component.h"

namespace engine {

enum class FitMode { Unconstrained, PreferredSize };

class ContentSizeFitter : public Component {
  public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    // Called by the layout pass before the object's children are placed.
    void Fit();
};

}  // namespace engine
