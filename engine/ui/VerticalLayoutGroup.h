#pragma once
// Lays its children out top to bottom.

#include "engine/ui/LayoutGroup.h"

namespace engine {

class VerticalLayoutGroup : public LayoutGroup {
  public:
    bool horizontal() const override { return false; }
};

}  // namespace engine
