#pragma once
// Base of the widgets a finger can press: the interactable flag and the pressed and disabled looks
// (a shrink to 92% while pressed, or a colour tint).

#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Introspection.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

enum class SelectableTransition { None, ColorTint, Scale };

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IScreenPlacement {
  public:
    bool interactable = true;
    SelectableTransition transition = SelectableTransition::Scale;
    float pressedScale = 0.92f;
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    // The graphic the colour looks apply to (the one on this object when unset).
    Handle<Graphic> targetGraphic;

    // Interactable here and in every canvas group above.
    bool IsInteractable() const;
    // Pressed and the finger still over it.
    bool isPressed() const { return pointerDown_ && pointerInside_; }

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerEnter(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;
    void LateUpdate() override { UpdateLook(); }
    void OnDisable() override;
    // The centre of its rectangle on screen.
    std::optional<Vector2> ScreenPoint() const override;

  protected:
    void UpdateLook();
    // False (with the reason) when hidden, disabled, not interactable, or covered at its centre by
    // another widget, so that a player's press would not reach it.
    bool CanBePressed(std::string* whyNot) const;
    // Down, up and click, as a player's tap delivers them.
    void PressAsPlayer(IPointerClickHandler& click);

  private:
    Graphic* Target() const;
    bool pointerDown_ = false;
    bool pointerInside_ = false;
};

}  // namespace engine
