#pragma once
// One foam patch on the pet: the sponge rubbing over it lathers it up, the shower rinses it away.

#include "engine/physics/ITriggerListener3D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"

namespace game {

class Paste : public engine::Component, public engine::ITriggerListener3D {
  public:
    static constexpr const char* SPONGE = "Sponge";
    static constexpr float POP_SECONDS = 0.25f;

    engine::SpriteRenderer* foam = nullptr;  // the patch's picture

    bool state() const { return state_; }
    // True: foam shown (pops in); false: rinsed (shrinks away).
    void SetState(bool foamShown);
    void OnTriggerEnter3D(engine::Collider& other) override;
    void OnTriggerStay3D(engine::Collider& other) override { OnTriggerEnter3D(other); }

  private:
    bool state_ = false;
};

}  // namespace game
