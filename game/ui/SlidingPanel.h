#pragma once
// Pops a HUD panel in and out on its animation triggers: the card grows in with a small overshoot while
// the dim background fades in; closing plays the reverse on a closing layer, so the panel itself is
// closed (inactive, its buttons out of reach) at once.

#include <string>
#include <string_view>

#include "engine/motion/Tweener.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Introspection.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace game {

class SlidingPanel : public engine::Component, public engine::IStateSource {
  public:
    static constexpr float OPEN_SECONDS = 0.25f;
    static constexpr float CLOSE_SECONDS = 0.2f;
    // From half size, not from nothing: the buttons can be hit from the first frame of the pop.
    static constexpr float START_SCALE = 0.5f;
    static constexpr float DIM_ALPHA = 0.45f;

    // The settings, information and exit panels answer to these...
    static constexpr const char* OPEN_PANEL = "OpenPanel";
    static constexpr const char* CLOSE_PANEL = "ClosePanel";
    // ...the purchase panel, the potion cabinet and the free-coins offer to these.
    static constexpr const char* OPEN = "Open";
    static constexpr const char* CLOSE = "Close";

    std::string openTrigger = OPEN;
    std::string closeTrigger = CLOSE;
    engine::Transform* card = nullptr;            // what pops
    engine::Image* dim = nullptr;                 // the darkened screen behind the card
    engine::GameObject* closingLayer = nullptr;   // holds the visuals while they leave
    engine::CanvasGroup* closingGroup = nullptr;  // fades the leaving visuals; never interactable

    // The open trigger shows the panel, the close trigger hides it; other names are ignored.
    void SetTrigger(std::string_view trigger);
    void Open();
    void Close();
    bool IsOpen() const { return gameObject().activeSelf(); }
    bool IsAnimating() const;
    // "Opening", "Open", "Closing" or "Closed" (layer ignored).
    std::string CurrentStateName(int layer) const override;

    // Fires the trigger on the panel's SlidingPanel; a panel without one is simply shown or hidden.
    static void Fire(engine::GameObject* panel, std::string_view trigger);
    // Opens or closes the panel with its own triggers (shown or hidden when it has no SlidingPanel).
    static void Show(engine::GameObject* panel, bool open);

    // Makes an inactive panel (a full-screen rectangle holding its dim and card) pop; the closing layer
    // is created beside it, drawn at the panel's place.
    static SlidingPanel& Attach(engine::GameObject& panel, engine::Image& dim, engine::Transform& card,
                                std::string openTrigger, std::string closeTrigger);

  private:
    // Moves every child of the panel under the closing layer, or back.
    void MoveVisuals(engine::GameObject& from, engine::GameObject& to);
    bool Closing() const { return closingLayer && closingLayer->activeSelf(); }
    void StopTweens();
    void FinishClosing();

    engine::TweenRef cardTween;
    engine::TweenRef fadeTween;
};

}  // namespace game
