#pragma once
// An on/off widget: a click flips it, the graphic (a check mark) shows while it is on.

#include <string>

#include "engine/scene/Introspection.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler, public IPressable {
  public:
    Handle<Graphic> graphic;  // shown while on
    UIEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    void Start() override { ShowState(); }
    void OnPointerClick(PointerEventData& event) override;
    bool CanPress(std::string* whyNot) const override { return CanBePressed(whyNot); }
    void Press() override { PressAsPlayer(*this); }

  private:
    void ShowState();
    bool isOn_ = true;
};

}  // namespace engine
