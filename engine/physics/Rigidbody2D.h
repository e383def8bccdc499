#pragma once
// Puts its object under 2D physics: gravity, velocity, forces and collisions move it, and the colliders
// on it and on its children become its shape. Set the fields while building; the system applies
// changes before each physics step.

#include "engine/core/Math.h"
#include "engine/physics/PhysicsBackend2D.h"
#include "engine/scene/Component.h"

namespace engine {

class PhysicsSystem2D;

enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public Component {
  public:
    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    float mass = 1.0f;
    bool useAutoMass = false;  // mass from the colliders' density and area instead of `mass`
    float gravityScale = 1.0f;
    float drag = 0.0f;  // linear damping
    float angularDrag = 0.05f;
    bool freezeRotation = false;
    bool continuous = false;  // sweeps against moving bodies too (fast balls)
    // False takes the body and its colliders out of the world without losing its state.
    bool simulated = true;

    bool isKinematic() const { return bodyType == RigidbodyType2D::Kinematic; }
    // Switches between kinematic and dynamic.
    void SetKinematic(bool kinematic);

    Vector2 velocity() const;
    void SetVelocity(Vector2 value);
    float angularVelocity() const;  // degrees per second, counter-clockwise
    void SetAngularVelocity(float degreesPerSecond);
    // Where the body is: its object's world position and z rotation.
    Vector2 position() const;
    float rotation() const;
    float currentMass() const;
    Vector2 worldCenterOfMass() const;

    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    // Moves the body to the point during the next step, sweeping through what lies between (it pushes
    // dynamic bodies and reports contacts on the way, unlike setting the transform).
    void MovePosition(Vector2 target);
    void MoveRotation(float degrees);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class PhysicsSystem2D;
    BodySettings2D Settings() const;

    PhysicsSystem2D* system_ = nullptr;
    BodyId2D body_ = NO_BODY_2D;
    bool registered_ = false;
    BodySettings2D applied_;
    bool appliedEnabled_ = true;
    Vector2 syncedPosition_;  // transform pose at the last sync, to spot moves by code
    float syncedRotation_ = 0.0f;
    Vector2 velocity_;  // kept until the body exists
    float angularVelocity_ = 0.0f;
    bool hasMoveTarget_ = false;
    Vector2 moveTarget_;
    bool hasRotationTarget_ = false;
    float rotationTarget_ = 0.0f;
};

}  // namespace engine
