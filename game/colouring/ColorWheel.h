#pragma once
// Our colour wheel: a disc of hues (around) and saturations (outwards) with a brightness slider below;
// touching or dragging on the disc picks a colour, reported as hue, saturation, brightness and alpha.

#include <functional>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/colouring/ColorReceiver.h"

namespace game::colouring {

class ColorWheel : public engine::Component,
                   public engine::IPointerDownHandler,
                   public engine::IDragHandler,
                   public engine::IInitializePotentialDragHandler {
  public:
    HsbColor current{0.0f, 1.0f, 1.0f, 1.0f};
    engine::Slider* brightness = nullptr;
    engine::RectTransform* knob = nullptr;  // marks the picked point on the disc
    std::function<void(HsbColor)> onColorChange;

    void Start() override;
    void OnPointerDown(engine::PointerEventData& event) override { PickAt(event.position); }
    void OnDrag(engine::PointerEventData& event) override { PickAt(event.position); }
    void OnInitializePotentialDrag(engine::PointerEventData& event) override { event.used = true; }

    // Picks the colour under a screen point (points outside the disc take its rim).
    void PickAt(engine::Vector2 screen);
    void SetBrightness(float value);

    // The disc picture: diameter pixels, full brightness.
    static engine::SpritePtr MakeWheelSprite(int diameter);

  private:
    void Report();
};

}  // namespace game::colouring
