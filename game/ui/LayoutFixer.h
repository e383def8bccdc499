#pragma once
// Gives a row a little more room at its bottom on tall screens: the bottom padding of the horizontal
// layout group on its object becomes 5 when the screen is taller than 1.5 times its width, else 2.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace game {

class LayoutFixer : public engine::Component {
  public:
    static constexpr float TALL_ASPECT = 1.5f;
    static constexpr float TALL_PADDING = 5.0f;
    static constexpr float SHORT_PADDING = 2.0f;

    float width = 0.0f;  // the screen's, when the rectangle last changed size
    float height = 0.0f;
    float aspectRatio = 0.0f;

    // Lays out a row's children from its top-left corner (a layout group with this fixer).
    static LayoutFixer& ArrangeRow(engine::GameObject& row, float left, float top, float spacing);

    void Start() override { Refit(); }
    // The engine has no size-change callback: the rectangle's size is compared every frame.
    void Update() override;
    void Refit();

  private:
    engine::Vector2 lastSize_{-1, -1};
};

}  // namespace game
