#pragma once
// Easing curves that shape a tween's progress (0..1 in, eased 0..1 out; back/elastic overshoot).

#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Tweens that name no ease use this one.
constexpr Ease DEFAULT_EASE = Ease::OutExpo;

// Eased progress; t is clamped to 0..1 and the ends map exactly to 0 and 1.
float EvaluateEase(Ease ease, float t);

// "OutBounce", "easeOutBounce" or "outbounce" (data files name eases this way); empty when unknown.
std::optional<Ease> EaseFromName(std::string_view name);
std::string_view EaseName(Ease ease);

}  // namespace engine
