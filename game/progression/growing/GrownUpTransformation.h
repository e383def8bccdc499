#pragma once
// The growing-up celebration: the baby turns into the grown-up under a shower of stars, then the
// game goes back to the room the player came from.

#include <memory>
#include <string>

#include "engine/animation/ParticleSettings.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"

namespace game {

class GrownUpTransformation : public engine::Component {
  public:
    // The return routine's steps (seconds): the player is back in the room 16.45 s after the start.
    static constexpr double SHOW_TIME = 11.55;
    static constexpr double CELEBRATION_TIME = 3.4;
    static constexpr float COVER_CLOSE_TIME = 1.5f;
    static constexpr double COVER_CLOSED_WAIT = 0.5;
    static constexpr double LAST_WAIT = 1.0;
    static constexpr float COVER_OPEN_TIME = 3.0f;
    static constexpr float GROW_TIME = 0.5f;
    // The burst of stars.
    static constexpr float BURST_LIFETIME = 5.0f;
    static constexpr float BURST_SPEED_MIN = 0.5f, BURST_SPEED_MAX = 8.0f;
    static constexpr float BURST_RATE = 7000.0f;
    static constexpr float BURST_GRAVITY = 0.75f;
    static constexpr const char* START_TRIGGER = "Start";

    engine::GameObject* baby = nullptr;
    engine::GameObject* grownUp = nullptr;  // starts hidden and small
    engine::ParticleSystem* particleStars = nullptr;
    engine::ParticleEmission* emissionModule = nullptr;
    engine::RectTransform* imageXpFade = nullptr;   // the circular cover
    std::shared_ptr<engine::AsyncOperation> async;  // the room to return to

    void Awake() override;
    void Start() override;

    // Called by the transformation animation.
    void AnimationEventSuperEmiter();
    void StopEmmiting();
    void ChangeCharacter();
    // Lets the grown-up jump for joy (its own "Happines" state).
    void Celebrate();

    // The room named in "lastLoadedScene", or the first room of the build when that names no room.
    static std::string RoomToReturnTo(engine::SceneManager& scenes);

  private:
    engine::Task ReturnToRoom();
};

}  // namespace game
