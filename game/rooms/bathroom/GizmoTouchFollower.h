#pragma once
// The bathroom's props that follow a finger: the sponge lathers the pet, the towel dries it (stars
// when no foam is left), the ball is thrown and cheers the pet up.

#include "engine/animation/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Task.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Component.h"
#include "game/rooms/FingerDrag.h"

namespace game {

enum class gizmo { Sponge = 0, Towel = 1, Ball = 2 };

class GizmoTouchFollower : public engine::Component {
  public:
    static constexpr float RETURN_SPEED = 50.0f;
    static constexpr float STARS_SECONDS = 3.0f;
    static constexpr int BALL_ENERGY_MIN = 1, BALL_ENERGY_MAX = 2;
    static constexpr float BALL_SOUND_GAP = 0.15f;  // seconds between two bounce sounds
    static constexpr float BALL_MIN_VOLUME = 0.2f, BALL_MAX_VOLUME = 0.8f;
    static constexpr float BALL_MIN_PITCH = 0.85f, BALL_MAX_PITCH = 1.15f;
    static constexpr int BALL_LUCK_DRAWS = 40, BALL_LUCKY_DRAW = 7;  // one bounce in 40 pays a coin

    gizmo Gizmo = gizmo::Sponge;
    engine::ParticleSystem* Stars = nullptr;
    engine::Vector3 originalPosition;
    engine::Vector3 originalRotation;
    engine::Vector3 rotation;
    engine::Rigidbody2D* rigid = nullptr;
    engine::Transform* trans = nullptr;
    engine::Vector3 gameObjectSreenPoint;
    engine::Vector3 mousePreviousLocation;
    engine::Vector3 mouseCurLocation;
    engine::Vector3 force;
    float topSpeed = 10.0f;
    float extraGravity = 30.0f;
    float timeSincePlayed = 0.0f;
    engine::AudioSource* _audioSource = nullptr;
    float volumeLevel = 1.1f;
    engine::BoxCollider* box = nullptr;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    void TouchBegan(engine::Vector2 screen);
    void Dragged(engine::Vector2 screen);
    void TouchEnded();

  private:
    engine::Task ReturnHome();
    engine::Task ShowStars();
    FingerDrag drag_;
    engine::Coroutine returning_;
};

}  // namespace game
