#pragma once
// Lays its children out left to right.

#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalLayoutGroup : public LayoutGroup {
  public:
    bool horizontal() const override { return true; }
};

}  // namespace engine
