#pragma once
// A button that acts when a finger goes down on it and again when it lifts (hold-to-repeat and
// hold-to-drop controls); its click listeners still run as a button's do.
#include <functional>

#include "engine/ui/Button.h"

namespace game {

class HoldButton : public engine::Button {
  public:
    std::function<void()> onDown;
    std::function<void()> onUp;

    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;
};

}  // namespace game
