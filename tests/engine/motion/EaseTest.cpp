// Easing curves: known values of each family, exact ends, names in data files.
#include <gtest/gtest.h>

#include "engine/motion/Ease.h"

using namespace engine;

namespace {

// Checks the easing curves as functions from progress to eased value. A table holds known points
// of the families, a loop over the enum checks ends, clamping and names for each curve, and the
// last test looks up names as data files spell them.
struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

TEST(Ease, FamiliesGiveTheirKnownValues) {
    // An out curve mirrors its in curve: OutBounce 0.765625 and InBounce 0.234375 at 0.5 add up to
    // 1. InOutCubic at 0.75 is 1 - 0.5^3 / 2 = 0.9375.
    const EaseCase cases[] = {
        {Ease::Linear, 0.25f, 0.25f},       {Ease::InSine, 0.5f, 0.2928932f},
        {Ease::OutSine, 1.0f / 3.0f, 0.5f}, {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InQuad, 0.5f, 0.25f},        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},   {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},     {Ease::InOutCubic, 0.75f, 0.9375f},
        {Ease::OutQuart, 0.5f, 0.9375f},    {Ease::InOutQuint, 0.5f, 0.5f},
        {Ease::InQuint, 0.5f, 0.03125f},    {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},    {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::OutCirc, 0.5f, 0.8660254f},  {Ease::InBack, 0.5f, -0.0876975f},  // dips below the start
        {Ease::OutBack, 0.5f, 1.0876975f},                                      // overshoots the end
        {Ease::OutElastic, 0.1f, 1.25f},    {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-5f) << EaseName(c.ease) << " at " << c.t;
}

TEST(Ease, EveryCurveStartsAndEndsExactly) {
    // Relies on the enum running without gaps from 0 to InOutBounce; a curve added after that one
    // would not be tested.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const auto ease = static_cast<Ease>(i);
        // Compared without tolerance, since a bare formula can miss its end: 2^(10t - 10) for
        // InExpo gives about 0.001 at 0.
        EXPECT_EQ(EvaluateEase(ease, 0.0f), 0.0f) << EaseName(ease);
        EXPECT_EQ(EvaluateEase(ease, 1.0f), 1.0f) << EaseName(ease);
        EXPECT_EQ(EvaluateEase(ease, 1.5f), 1.0f) << EaseName(ease) << " clamps past the end";
        EXPECT_EQ(EvaluateEase(ease, -0.5f), 0.0f) << EaseName(ease) << " clamps before the start";
        EXPECT_EQ(EaseFromName(EaseName(ease)), ease);
    }
}

TEST(Ease, NamesFromDataFiles) {
    // Lookup ignores case and an "ease" prefix, and an unknown name gives nullopt, not the
    // default.
    EXPECT_EQ(EaseFromName("easeOutBounce"), Ease::OutBounce);
    EXPECT_EQ(EaseFromName("inoutsine"), Ease::InOutSine);
    EXPECT_EQ(EaseFromName("Wobbly"), std::nullopt);
    EXPECT_EQ(DEFAULT_EASE, Ease::OutExpo);
}

}  // namespace
