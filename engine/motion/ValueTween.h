#pragma once
// Tweens any value (float, Vector2, Vector3, Color) through a getter and a setter.

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Math.h"
#include "engine/motion/Tweener.h"

namespace engine {

namespace detail {
inline float Interpolate(float a, float b, float t) {
    return math::Lerp(a, b, t);
}
inline Vector2 Interpolate(Vector2 a, Vector2 b, float t) {
    return Vector2::Lerp(a, b, t);
}
inline Vector3 Interpolate(Vector3 a, Vector3 b, float t) {
    return Vector3::Lerp(a, b, t);
}
inline Color Interpolate(Color a, Color b, float t) {
    return Color::Lerp(a, b, t);
}
}  // namespace detail

template <class T>
concept TweenableValue = std::is_same_v<T, float> || std::is_same_v<T, Vector2> ||
    std::is_same_v<T, Vector3> || std::is_same_v<T, Color>;

template <TweenableValue T>
class ValueTween : public Tweener {
  public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    // Gives the end value from the start value when the tween begins ("rotate by", shortest turns).
    using EndFromStart = std::function<T(const T& start)>;

    ValueTween(Getter getter, Setter setter, T end, float duration)
        : Tweener(duration, DEFAULT_EASE),
          getter_(std::move(getter)),
          setter_(std::move(setter)),
          end_(end) {}
    ValueTween(Getter getter, Setter setter, EndFromStart endFromStart, float duration)
        : Tweener(duration, DEFAULT_EASE),
          getter_(std::move(getter)),
          setter_(std::move(setter)),
          endFromStart_(std::move(endFromStart)) {}

    const T& startValue() const { return start_; }
    const T& endValue() const { return end_; }

  protected:
    void Begin() override {
        if (getter_) start_ = getter_();
        if (endFromStart_) end_ = endFromStart_(start_);
    }
    void Apply(float eased, float /*raw*/) override {
        if (!setter_) return;
        // The ends are set exactly: interpolation would leave rounding dust on them.
        if (eased == 1.0f)
            setter_(end_);
        else if (eased == 0.0f)
            setter_(start_);
        else
            setter_(detail::Interpolate(start_, end_, eased));
    }

  private:
    Getter getter_;
    Setter setter_;
    EndFromStart endFromStart_;
    T start_{};
    T end_{};
};

}  // namespace engine
