#pragma once
// Fits the pet between the wardrobe's title and its buy button on any screen: the interface keeps its
// size on the screen while the world's view widens, so on a tablet the pet would reach under both.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace game {

class WardrobeStage : public engine::Component {
  public:
    engine::RectTransform* top = nullptr;     // the pet's hat stays under it
    engine::RectTransform* bottom = nullptr;  // the pet's feet stand above it
    std::vector<engine::Transform*> pets;     // placed by their floor point between the feet
    float petHeight = 10.5f;                  // floor to the top of the tallest hat, world units
    float margin = 20.0f;                     // screen pixels kept free above and below

    void Start() override;
};

}  // namespace game
