#pragma once
// A grown-up's check before anything leaves the game (store pages, other apps, sharing): a finger held
// on the lock for three seconds, which small children rarely do and parents read from the caption.

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LongPress.h"

namespace game {

class ParentalGate : public engine::Component {
  public:
    static constexpr float HOLD_SECONDS = 3.0f;
    static constexpr const char* CAPTION = "Grown-ups: hold the lock for 3 seconds";

    engine::GameObject* parentalGate = nullptr;  // the overlay, shown while a check is asked
    engine::LongPress* holdLock = nullptr;       // the lock the finger holds
    engine::Image* holdFill = nullptr;           // the ring that fills while the finger holds

    // Opens the check; action runs once the lock has been held long enough (not if it is closed).
    void Ask(std::function<void()> action);
    void OnButton_CloseGate();
    bool isOpen() const;

    void Update() override;

    // Builds the overlay, hidden, on its own top-most canvas under canvas.
    static ParentalGate& Create(engine::GameObject& canvas);

  private:
    void Passed();
    std::function<void()> pending_;
};

}  // namespace game
