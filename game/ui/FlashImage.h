#pragma once
// The hint flash of a touchable piece: its highlight blinks twice a few seconds after the room opens (in
// the living room softly, with the piece pulsing), then stays hidden for the rest of the visit. During a
// shower only the soap's highlight blinks.

#include <initializer_list>
#include <string>

#include "engine/core/Task.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"

namespace game {

class FlashImage : public engine::Component {
  public:
    static constexpr float LIVING_ROOM_PEAK = 0.25f;
    static constexpr float PEAK = 0.85f;
    static constexpr float FIRST_WAIT_MIN = 1.0f;  // seconds before the first flash, both ends included
    static constexpr float FIRST_WAIT_MAX = 7.0f;
    static constexpr float PAUSE = 0.35f;  // after each fade
    static constexpr float PULSE_SCALE = 1.05f;
    static constexpr float PULSE_SECONDS = 1.5f;
    // The soap's highlight (the bathroom's sponge) is the one that blinks in the shower.
    static constexpr const char* SOAP = "Soap";
    static constexpr const char* SPONGE = "Sponge";

    // Its own picture: an interface image or, on a piece of the room, a sprite (one of them).
    engine::Image* imageFlash = nullptr;
    engine::SpriteRenderer* spriteFlash = nullptr;
    float flashTime = 0.45f;
    float flashValue = PEAK;

    void Awake() override;
    void OnDisable() override;

    // Whether the highlight may blink now: not in the bathroom's shower, unless it is the soap's.
    bool FlashingAllowed() const;
    // Puts a hidden-until-it-blinks highlight (the shared glow picture) on a piece: a halo behind a world
    // piece's picture, a glow over an interface piece; named after the piece + "Flash" unless named.
    static FlashImage& AddTo(engine::GameObject& piece, std::string name = {});
    // A highlight on each named piece of the scene that exists (active or not), at the default size.
    static void AddHints(engine::Scene& scene, std::initializer_list<const char*> pieces);

  private:
    void SetAlpha(float alpha);
    void Fade(float alpha);
    engine::Task FlashRoutine();
    engine::Task PulseRoutine();
};

}  // namespace game
