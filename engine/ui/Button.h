#pragma once
// A pressable widget: its click listeners run when a press ends over it while it is interactable.

#include <string>

#include "engine/scene/Introspection.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler, public IPressable {
  public:
    UIEvent<> onClick;

    void OnPointerClick(PointerEventData& event) override;
    bool CanPress(std::string* whyNot) const override { return CanBePressed(whyNot); }
    void Press() override { PressAsPlayer(*this); }
};

}  // namespace engine
