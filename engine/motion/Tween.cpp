/*
 * Builds the ready-made tweens for transforms and registers them with the engine's tween system.
 * Each factory picks a property, gets a reader and writer for it, wraps them in a value, vibration
 * or path tween, and passes that through StartOn to Start. Tweens are tagged with the game object
 * rather than the transform, so the queries that take a transform are redirected to its object.
 * The readers and writers hold a handle to the object instead of a reference to the transform,
 * because a tween can outlive its target.
 */
#include "engine/motion/Tween.h"

#include <climits>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/motion/TweenSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

// -180 < result <= 180: the short way from one angle to another.
float ShortestTurn(float degrees) {
    // std::fmod keeps the sign of its input, so the remainder lies between -360 and 360 and one
    // correction is enough: 350 becomes -10, -270 becomes 90, and -180 becomes 180.
    float d = std::fmod(degrees, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}

Vector3 ShortestTurn(Vector3 degrees) {
    return {ShortestTurn(degrees.x), ShortestTurn(degrees.y), ShortestTurn(degrees.z)};
}

// Reads and writes one Vector3 part of a transform through a handle of its object.
struct TransformAccess {
    std::function<Vector3()> get;
    std::function<void(const Vector3&)> set;
};

// The handle is tested again on every call: once it is empty, reads give a zero vector and writes
// do nothing. Rotation works on the stored local Euler angles, even for tweens whose goal is given
// in world space.
TransformAccess AccessOf(Transform& target, TweenProperty property) {
    Handle<GameObject> h(&target.gameObject());
    switch (property) {
        case TweenProperty::Position:
            return {[h] { return h ? h->transform().position() : Vector3{}; },
                    [h](const Vector3& v) {
                        if (h) h->transform().SetPosition(v);
                    }};
        case TweenProperty::Scale:
            return {[h] { return h ? h->transform().localScale : Vector3{}; },
                    [h](const Vector3& v) {
                        if (h) h->transform().localScale = v;
                    }};
        case TweenProperty::Rotation:
            return {[h] { return h ? h->transform().localEulerAngles : Vector3{}; },
                    [h](const Vector3& v) {
                        if (h) h->transform().localEulerAngles = v;
                    }};
        // Covers LocalPosition and every property without a case of its own.
        default:
            return {[h] { return h ? h->transform().localPosition : Vector3{}; },
                    [h](const Vector3& v) {
                        if (h) h->transform().localPosition = v;
                    }};
    }
}

// A game object or component leads to its own engine; any other object falls back to the current
// one. The result may be null, and both callers treat that as having no tweens.
TweenSystem* SystemOf(const Object& target) {
    Engine* engine = Engine::Current();
    if (const auto* object = dynamic_cast<const GameObject*>(&target)) engine = &object->engine();
    if (const auto* component = dynamic_cast<const Component*>(&target)) engine = &component->engine();
    return engine ? engine->FindSystem<TweenSystem>() : nullptr;
}

}  // namespace

TweenRef Tween::Start(TweenRef tween, Engine* engine) {
    if (!engine) {
        // Nothing would ever advance it: hand back a dead tween rather than one that hangs for ever.
        Log::Once("tween-without-engine", LogLevel::Error, "a tween was started with no engine running");
        tween->Kill();
        return tween;
    }
    return engine->System<TweenSystem>().Add(std::move(tween));
}

// The target is attached before the tween is handed over, so the system does not receive one it
// cannot match to an object.
TweenRef Tween::StartOn(TweenRef tween, Object& target, GameObject& owner, TweenProperty property) {
    tween->SetTarget(target, owner, property);
    return Start(std::move(tween), &owner.engine());
}

// The end is a function of the start value, not a fixed value. Moves and scales ignore the
// argument, while rotations need it to work out a relative turn.
TweenRef Tween::TransformValue(Transform& target, TweenProperty property,
                               ValueTween<Vector3>::EndFromStart end, float duration) {
    auto access = AccessOf(target, property);
    auto tween = std::make_shared<ValueTween<Vector3>>(std::move(access.get), std::move(access.set),
                                                       std::move(end), duration);
    return StartOn(tween, target.gameObject(), target.gameObject(), property);
}

TweenRef Tween::Move(Transform& target, Vector3 to, float duration) {
    return TransformValue(
        target, TweenProperty::Position, [to](const Vector3&) { return to; }, duration);
}

TweenRef Tween::LocalMove(Transform& target, Vector3 to, float duration) {
    return TransformValue(
        target, TweenProperty::LocalPosition, [to](const Vector3&) { return to; }, duration);
}

TweenRef Tween::Scale(Transform& target, Vector3 to, float duration) {
    return TransformValue(
        target, TweenProperty::Scale, [to](const Vector3&) { return to; }, duration);
}

TweenRef Tween::Scale(Transform& target, float to, float duration) {
    return Scale(target, Vector3{to, to, to}, duration);
}

// The goal is in world angles but the tween drives local ones, so only the difference carries
// over. With local 10, world 350 and goal 20, the turn is 20 - 350 = -330, shortened to 30, and
// the local angle ends at 40.
TweenRef Tween::Rotate(Transform& target, Vector3 to, float duration) {
    Handle<GameObject> h(&target.gameObject());
    return TransformValue(
        target, TweenProperty::Rotation,
        [h, to](const Vector3& start) {
            const Vector3 world = h ? h->transform().eulerAngles() : start;
            return start + ShortestTurn(to - world);
        },
        duration);
}

// The end may leave 0..360: from 350 to 10 the turn is 20, so the tween runs to 370 instead of
// back through 180.
TweenRef Tween::LocalRotate(Transform& target, Vector3 to, float duration) {
    return TransformValue(
        target, TweenProperty::Rotation,
        [to](const Vector3& start) { return start + ShortestTurn(to - start); }, duration);
}

// The turn is not shortened here, so 720 makes two full revolutions.
TweenRef Tween::RotateBy(Transform& target, Vector3 by, float duration) {
    return TransformValue(
        target, TweenProperty::Rotation, [by](const Vector3& start) { return start + by; }, duration);
}

// Shakes and punches of every property come through here. Each call takes a number from the
// engine's shared generator, punches included, so adding or removing one shifts all later draws.
TweenRef Tween::Vibrate(Transform& target, TweenProperty property, VibrationTween::Kind kind,
                        Vector3 strength, float duration, VibrationSettings settings) {
    auto access = AccessOf(target, property);
    // One draw from the engine's generator seeds the shake, so shakes are repeatable for a seed.
    const auto seed = static_cast<uint64_t>(target.gameObject().engine().random().Range(0, INT_MAX));
    auto tween = std::make_shared<VibrationTween>(kind, std::move(access.get), std::move(access.set),
                                                  strength, duration, settings, seed);
    return StartOn(tween, target.gameObject(), target.gameObject(), property);
}

TweenRef Tween::ShakePosition(Transform& target, Vector3 strength, float duration, VibrationSettings s) {
    return Vibrate(target, TweenProperty::LocalPosition, VibrationTween::Kind::Shake, strength, duration, s);
}

TweenRef Tween::ShakeScale(Transform& target, Vector3 strength, float duration, VibrationSettings s) {
    return Vibrate(target, TweenProperty::Scale, VibrationTween::Kind::Shake, strength, duration, s);
}

TweenRef Tween::ShakeRotation(Transform& target, Vector3 strength, float duration, VibrationSettings s) {
    return Vibrate(target, TweenProperty::Rotation, VibrationTween::Kind::Shake, strength, duration, s);
}

TweenRef Tween::PunchPosition(Transform& target, Vector3 punch, float duration, VibrationSettings s) {
    return Vibrate(target, TweenProperty::LocalPosition, VibrationTween::Kind::Punch, punch, duration, s);
}

TweenRef Tween::PunchScale(Transform& target, Vector3 punch, float duration, VibrationSettings s) {
    return Vibrate(target, TweenProperty::Scale, VibrationTween::Kind::Punch, punch, duration, s);
}

TweenRef Tween::PunchRotation(Transform& target, Vector3 punch, float duration, VibrationSettings s) {
    return Vibrate(target, TweenProperty::Rotation, VibrationTween::Kind::Punch, punch, duration, s);
}

// The flag decides the space in which the points are read as well as the property the tween is
// registered under.
TweenRef Tween::FollowPath(Transform& target, bool world, std::vector<Vector3> points, float duration,
                           PathType type) {
    const TweenProperty property = world ? TweenProperty::Position : TweenProperty::LocalPosition;
    auto access = AccessOf(target, property);
    auto tween = std::make_shared<PathTween>(std::move(access.get), std::move(access.set), std::move(points),
                                             type, duration);
    return StartOn(tween, target.gameObject(), target.gameObject(), property);
}

TweenRef Tween::Path(Transform& target, std::vector<Vector3> points, float duration, PathType type) {
    return FollowPath(target, true, std::move(points), duration, type);
}

TweenRef Tween::LocalPath(Transform& target, std::vector<Vector3> points, float duration, PathType type) {
    return FollowPath(target, false, std::move(points), duration, type);
}

// Returns 0 when there is no tween system, just as when nothing matched.
int Tween::KillTweensOf(const Object& target, bool complete) {
    auto* system = SystemOf(target);
    return system ? system->Kill(target, complete) : 0;
}

int Tween::KillTweensOf(const Transform& target, bool complete) {
    return KillTweensOf(target.gameObject(), complete);
}

bool Tween::IsTweening(const Object& target) {
    auto* system = SystemOf(target);
    return system && system->IsTweening(target);
}

bool Tween::IsTweening(const Transform& target) {
    return IsTweening(target.gameObject());
}

// The condition holds its own copy of the reference, so the caller may drop theirs. A null or
// already finished tween satisfies it at the first check, which still comes a frame later.
detail::WaitAwaiter Tween::WaitForCompletion(TweenRef tween) {
    return WaitUntil([tween] { return !tween || !tween->IsActive(); });
}

}  // namespace engine
