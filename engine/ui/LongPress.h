#pragma once
// Fires once when a finger has held its widget for holdTime (real time) without leaving it or
// starting a drag.

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class LongPress : public Component,
                  public IPointerDownHandler,
                  public IPointerUpHandler,
                  public IPointerExitHandler {
  public:
    float holdTime = 0.6f;
    UIEvent<> onLongPress;

    bool holding() const { return holding_; }
    // How far the hold has come, 0 when no finger holds, 1 when it fires.
    float progress() const;
    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;
    void Update() override;
    void OnDisable() override { holding_ = false; }

  private:
    bool holding_ = false;
    double pressedAt_ = 0.0;
};

}  // namespace engine
