#pragma once
// The owned count of a food item on the table: a number on the kitchen's canvas that follows the item
// and goes with it.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Text.h"

namespace game {

class FoodCountBadge : public engine::Component {
  public:
    static constexpr float OFFSET_X = 0.7f;  // world units right of and below the item's centre
    static constexpr float OFFSET_Y = -0.6f;

    engine::Handle<engine::Text> text;  // the first text of the item

    void LateUpdate() override;
    void OnDestroy() override;
    void Show(int count);
};

}  // namespace game
