#pragma once
// Starting tweens: transform moves, scales, turns, shakes, punches and paths, value tweens through a
// getter and a setter, and fades of anything with a colour.
//
//   Tween::Move(transform(), {0, 3, 0}, 0.5f)->SetEase(Ease::OutBack)->SetDelay(0.2f)->OnComplete([] {...});
//   Tween::RotateBy(spinner, {0, 0, -3600}, 5.0f)->SetEase(Ease::Linear);   // ten clockwise turns
//   Tween::Fade(image, 0.5f, 2.0f)->SetIgnoreTimeScale();
//
// Every tween names no ease -> ease-out exponential, no duration -> 1 s. Tweens of a transform or a
// component die with its object; free value tweens live until they end or are killed, or with the
// object given to SetLink.

#include <string_view>
#include <vector>

#include "engine/core/Task.h"
#include "engine/motion/ColorAccess.h"
#include "engine/motion/PathTween.h"
#include "engine/motion/ValueTween.h"
#include "engine/motion/VibrationTween.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace engine {

class Engine;
class Transform;

// Entry points that start tweens; each returns the running tween, ready for chaining its settings.
class Tween {
  public:
    // --- transforms ---
    // To a world position (Move) or a local one (LocalMove); Scale sets the local scale.
    static TweenRef Move(Transform& target, Vector3 to, float duration = DEFAULT_TWEEN_DURATION);
    static TweenRef LocalMove(Transform& target, Vector3 to, float duration = DEFAULT_TWEEN_DURATION);
    static TweenRef Scale(Transform& target, Vector3 to, float duration = DEFAULT_TWEEN_DURATION);
    static TweenRef Scale(Transform& target, float to, float duration = DEFAULT_TWEEN_DURATION);
    // Turns to world (Rotate) or local (LocalRotate) Euler angles the short way round each axis.
    static TweenRef Rotate(Transform& target, Vector3 to, float duration = DEFAULT_TWEEN_DURATION);
    static TweenRef LocalRotate(Transform& target, Vector3 to, float duration = DEFAULT_TWEEN_DURATION);
    // Turns by an amount, full turns included: (0, 0, -720) is two clockwise turns.
    static TweenRef RotateBy(Transform& target, Vector3 by, float duration = DEFAULT_TWEEN_DURATION);

    // Vibrations around the local value; they end exactly where they began.
    static TweenRef ShakePosition(Transform& target, Vector3 strength,
                                  float duration = DEFAULT_TWEEN_DURATION, VibrationSettings s = {});
    static TweenRef ShakeScale(Transform& target, Vector3 strength, float duration = DEFAULT_TWEEN_DURATION,
                               VibrationSettings s = {});
    static TweenRef ShakeRotation(Transform& target, Vector3 strength,
                                  float duration = DEFAULT_TWEEN_DURATION, VibrationSettings s = {});
    static TweenRef PunchPosition(Transform& target, Vector3 punch, float duration = DEFAULT_TWEEN_DURATION,
                                  VibrationSettings s = {});
    static TweenRef PunchScale(Transform& target, Vector3 punch, float duration = DEFAULT_TWEEN_DURATION,
                               VibrationSettings s = {});
    static TweenRef PunchRotation(Transform& target, Vector3 punch, float duration = DEFAULT_TWEEN_DURATION,
                                  VibrationSettings s = {});

    // From the current world (Path) or local (LocalPath) position through the points.
    static TweenRef Path(Transform& target, std::vector<Vector3> points,
                         float duration = DEFAULT_TWEEN_DURATION, PathType type = PathType::Linear);
    static TweenRef LocalPath(Transform& target, std::vector<Vector3> points,
                              float duration = DEFAULT_TWEEN_DURATION, PathType type = PathType::Linear);

    // --- values ---
    template <TweenableValue T>
    static TweenRef To(std::type_identity_t<std::function<T()>> getter,
                       std::type_identity_t<std::function<void(const T&)>> setter, T end,
                       float duration = DEFAULT_TWEEN_DURATION) {
        return Start(std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, duration),
                     Engine::Current());
    }

    // The same, living only as long as `link` (the object whose state the getter and setter touch).
    template <TweenableValue T>
    static TweenRef To(Object& link, std::type_identity_t<std::function<T()>> getter,
                       std::type_identity_t<std::function<void(const T&)>> setter, T end,
                       float duration = DEFAULT_TWEEN_DURATION) {
        return To<T>(std::move(getter), std::move(setter), end, duration)->SetLink(link);
    }

    // --- anything with a colour (images, sprites, texts) ---
    template <ColoredComponent C>
    static TweenRef Fade(C& target, float alpha, float duration = DEFAULT_TWEEN_DURATION) {
        Handle<C> h(&target);
        auto tween = std::make_shared<ValueTween<float>>([h] { return h ? GetColorOf(*h).a : 0.0f; },
                                                         [h](const float& a) {
                                                             if (h)
                                                                 SetColorOf(*h, GetColorOf(*h).WithAlpha(a));
                                                         },
                                                         alpha, duration);
        return StartOn(tween, target, target.gameObject(), TweenProperty::Color);
    }
    template <ColoredComponent C>
    static TweenRef ColorTo(C& target, Color to, float duration = DEFAULT_TWEEN_DURATION) {
        Handle<C> h(&target);
        auto tween = std::make_shared<ValueTween<Color>>([h] { return h ? GetColorOf(*h) : Color{}; },
                                                         [h](const Color& c) {
                                                             if (h) SetColorOf(*h, c);
                                                         },
                                                         to, duration);
        return StartOn(tween, target, target.gameObject(), TweenProperty::Color);
    }

    // --- control ---
    // Kills the tweens of a target (a game object or transform also stops its components' tweens).
    static int KillTweensOf(const Object& target, bool complete = false);
    static int KillTweensOf(const Transform& target, bool complete = false);
    static bool IsTweening(const Object& target);
    static bool IsTweening(const Transform& target);
    // co_await Tween::WaitForCompletion(tween): resumes once the tween has ended (completed or killed).
    static detail::WaitAwaiter WaitForCompletion(TweenRef tween);

  private:
    static TweenRef Start(TweenRef tween, Engine* engine);
    static TweenRef StartOn(TweenRef tween, Object& target, GameObject& owner, TweenProperty property);
    static TweenRef Vibrate(Transform& target, TweenProperty property, VibrationTween::Kind kind,
                            Vector3 strength, float duration, VibrationSettings settings);
    static TweenRef FollowPath(Transform& target, bool world, std::vector<Vector3> points, float duration,
                               PathType type);
    static TweenRef TransformValue(Transform& target, TweenProperty property,
                                   ValueTween<Vector3>::EndFromStart end, float duration);
};

}  // namespace engine
