#pragma once
// The playground: a kick and a fall, the rope (both for fun), the hula hoop and the kick through the
// screen (for sale), which pay; an ambient loop of its own.

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Task.h"
#include "game/rooms/RoomController.h"

namespace game {

class PlaygroundRoom : public RoomController<PlaygroundRoom> {
  public:
    static constexpr float KICK_DELAY = 0.5f;  // the ball rolls to the foot first
    static constexpr float ROPE_PASSES = 5.0f;
    static constexpr float ROPE_TAIL = 0.75f;
    static constexpr float GLASS_AFTER = 2.0f;
    static constexpr float GLASS_FOR = 1.5f;
    static constexpr int ENERGY_MIN = 20;  // playground energy per paying activity, 20 to 24
    static constexpr int ENERGY_END = 25;

    engine::GameObject* ball = nullptr;
    engine::GameObject* brokenGlass = nullptr;
    engine::GameObject* hulaHoop = nullptr;
    engine::GameObject* buttonKickBall = nullptr;
    engine::AudioSource* audioSource = nullptr;

    void Start() override;
    void Update() override;

    void OnButton_Kick();
    void OnButton_RopeJump();
    void OnButton_HulaHoop();
    void OnButton_KickBall();
    void KickInvoke();

  private:
    engine::Animator* BallAnimator() const;
    engine::Task KickRoutine();
    engine::Task RopeRoutine();
    engine::Task HulaRoutine();
    engine::Task BrokenGlassRoutine();
};

}  // namespace game
