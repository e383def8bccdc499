#pragma once
// A mini-game or the puzzle loaded in the whole game, with presses, taps and drags through the real
// input path and the saved values the payout touches.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Introspection.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/Constants.h"
#include "tests/game/GameFixture.h"

namespace test {

struct MiniGameSceneFixture : GameFixture {
    void Load(const std::string& scene) {
        StartGame();
        (*t)->screen() = {540, 960, 160.0f};
        (*t)->scenes().LoadScene(scene);
        t->Frames(3);
    }
    void Seconds(float seconds) { t->Frames(static_cast<int>(seconds / TestEngine::FRAME + 0.5f)); }
    engine::GameObject& Object(const std::string& name) {
        // Inactive objects too, so tests can ask whether a panel is shown.
        const auto all = (*t)->FindAll(name, true);
        EXPECT_FALSE(all.empty()) << name;
        for (engine::GameObject* object : all)
            if (object->activeInHierarchy()) return *object;
        return *all.front();
    }
    // A player's press of the button on that object, then one frame.
    void Press(const std::string& name) {
        engine::GameObject& object = Object(name);
        for (const auto& component : object.components())
            if (auto* pressable = dynamic_cast<engine::IPressable*>(component.get())) {
                std::string why;
                ASSERT_TRUE(pressable->CanPress(&why)) << name << ": " << why;
                pressable->Press();
                t->Frames(1);
                return;
            }
        FAIL() << name << " has no button";
    }
    // The centre of an interface object on screen.
    engine::Vector2 UIPoint(const std::string& name) {
        const auto centre = Object(name).GetComponent<engine::RectTransform>()->ScreenPoint();
        EXPECT_TRUE(centre.has_value()) << name;
        return centre.value_or(engine::Vector2{});
    }
    engine::Vector2 OnScreen(engine::Vector3 world) {
        const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    void Touch(int finger, engine::TouchPhase phase, engine::Vector2 at) {
        (*t)->input().QueueTouch(finger, phase, at);
        t->Frames(1);
    }
    void Tap(engine::Vector2 at) {
        Touch(0, engine::TouchPhase::Began, at);
        Touch(0, engine::TouchPhase::Ended, at);
    }
    // A finger goes down at from, moves there in steps and lifts at to.
    void Drag(engine::Vector2 from, engine::Vector2 to, int steps = 8) {
        Touch(0, engine::TouchPhase::Began, from);
        for (int i = 1; i <= steps; ++i) {
            const float f = static_cast<float>(i) / steps;
            Touch(0, engine::TouchPhase::Moved, {from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
        }
        Touch(0, engine::TouchPhase::Ended, to);
    }
    static int Coins() { return engine::Prefs::GetInt(game::Constants::COINS, 0); }
    static int Xp() { return engine::Prefs::GetInt(game::Constants::XP_LEVEL, 0); }
    static float LivingRoomEnergy() { return engine::Prefs::GetFloat(game::Constants::LIVINGROOM_ENERGY, 0); }
};

}  // namespace test
