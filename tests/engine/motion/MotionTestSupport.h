#pragma once
// A scene with a few plain objects for tween tests, stepped in frames of an exact binary fraction.

#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "tests/support/TestEngine.h"

namespace test {

constexpr float STEP = 1.0f / 16.0f;  // exact in binary, so 16 steps are exactly one second

inline void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected, float eps = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

struct MotionScene {
    TestEngine t;
    engine::GameObject* a = nullptr;
    engine::GameObject* b = nullptr;

    MotionScene() {
        t.LoadBuilt("Motion", [this](engine::Scene& s) {
            a = &s.CreateObject("A");
            b = &s.CreateObject("B");
        });
    }
    void Seconds(float seconds) { t.Frames(static_cast<int>(seconds / STEP + 0.5f), STEP); }
};

}  // namespace test
