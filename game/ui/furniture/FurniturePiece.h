#pragma once
// A placed furniture variant that is also one of the room's buttons: a finger on its picture (not on
// the interface) clicks it; it can bob gently to say "tap me".

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Introspection.h"

namespace game {

class FurniturePiece : public engine::Component, public engine::IPressable {
  public:
    static constexpr double HINT_PERIOD = 1.2;  // seconds per bob, well under three a second
    static constexpr float HINT_GROWTH = 0.05f;

    std::function<void()> onClick;
    bool hint = false;  // the "On" hint: bobbing until first used

    void Start() override;
    void Update() override;
    void Click();

    bool CanPress(std::string* whyNot) const override;
    void Press() override { Click(); }

  private:
    engine::Vector3 restScale_{1, 1, 1};
    bool bobbing_ = false;
};

}  // namespace game
