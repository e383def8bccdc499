#pragma once
// The bathroom's props that follow a finger: the sponge lathers the pet, the towel dries it (stars
// when no foam is left), the ball is thrown and cheers the pet up.

#include "engine/animation/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Task.h"
#include "engine/physics/BoxCollider.h"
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
