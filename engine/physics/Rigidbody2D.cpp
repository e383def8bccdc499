/*
 * Fronts a body that lives in the physics backend. While both the system and a body id are set,
 * calls go straight to the backend; otherwise velocities come from the stored values, the centre
 * of mass from the transform, and forces are dropped. Move targets are only recorded here, not
 * carried out. Enabling, disabling and destroying the component are passed on to the system.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/physics/PhysicsSystem2D.h"
#include "engine/scene/Engine.h"

namespace engine {

// False always gives Dynamic, even for a body that was Static before.
void Rigidbody2D::SetKinematic(bool kinematic) {
    bodyType = kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic;
}

BodySettings2D Rigidbody2D::Settings() const {
    BodySettings2D s;
    s.type = bodyType;
    s.gravityScale = gravityScale;
    s.linearDamping = drag;
    s.angularDamping = angularDrag;
    s.fixedRotation = freezeRotation;
    s.continuous = continuous;
    s.autoMass = useAutoMass;
    s.mass = mass;
    return s;
}

Vector2 Rigidbody2D::velocity() const {
    return system_ && body_ != NO_BODY_2D ? system_->backend().Velocity(body_) : velocity_;
}

void Rigidbody2D::SetVelocity(Vector2 value) {
    // Stored even when a body exists, so the getter still has a value to return without one.
    velocity_ = value;
    if (system_ && body_ != NO_BODY_2D) system_->backend().SetVelocity(body_, value);
}

// The backend counts in radians per second: 180 degrees per second is pi there.
float Rigidbody2D::angularVelocity() const {
    return system_ && body_ != NO_BODY_2D ? system_->backend().AngularVelocity(body_) * math::RAD2DEG
                                          : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (system_ && body_ != NO_BODY_2D)
        system_->backend().SetAngularVelocity(body_, degreesPerSecond * math::DEG2RAD);
}

Vector2 Rigidbody2D::position() const {
    return transform().position().XY();
}

float Rigidbody2D::rotation() const {
    return transform().rotationZ();
}

float Rigidbody2D::currentMass() const {
    if (system_ && body_ != NO_BODY_2D) return system_->backend().Mass(body_);
    // Automatic mass comes from the colliders and is unknown until a body exists, hence 0.
    return useAutoMass ? 0.0f : mass;
}

Vector2 Rigidbody2D::worldCenterOfMass() const {
    return system_ && body_ != NO_BODY_2D ? system_->backend().WorldCenterOfMass(body_) : position();
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    // A force through the centre of mass moves the body without turning it.
    if (system_ && body_ != NO_BODY_2D) AddForceAtPosition(force, worldCenterOfMass(), mode);
}

void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode) {
    if (system_ && body_ != NO_BODY_2D)
        system_->backend().ApplyForce(body_, force, worldPoint, mode == ForceMode2D::Impulse);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (system_ && body_ != NO_BODY_2D)
        system_->backend().ApplyTorque(body_, torque, mode == ForceMode2D::Impulse);
}

void Rigidbody2D::MovePosition(Vector2 target) {
    // A separate flag lets any point, (0, 0) included, be a target; a later call replaces the
    // earlier target.
    hasMoveTarget_ = true;
    moveTarget_ = target;
}

void Rigidbody2D::MoveRotation(float degrees) {
    hasRotationTarget_ = true;
    rotationTarget_ = degrees;
}

void Rigidbody2D::OnEnable() {
    engine().System<PhysicsSystem2D>().Register(*this);
}

void Rigidbody2D::OnDisable() {
    if (system_) system_->Unregister(*this);
}

void Rigidbody2D::OnDestroy() {
    if (system_) system_->Forget(*this);
}

}  // namespace engine
