/*
 * Sets up the store, loads one room and steps it frame by frame while a test touches it and reads
 * the results. Load comes before Object, Press, Drag and OnScreen, since these look up objects or
 * the camera in the running scene. Preferences are the state shared with the game: energy and
 * experience go in before the room starts, and Coins, Xp and Energy read them back afterwards.
 */
#pragma once
// A whole care room (bathroom, toilet, mirror) with its HUD and pets, driven through the real touch
// path: props are dragged with queued touches, buttons pressed as a player would.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "game/frame/Constants.h"
#include "game/frame/Rooms.h"
#include "game/scenes/RoomScene.h"
#include "game/ui/UIButtonHandler.h"
#include "tests/game/GameWorld.h"
#include "tests/support/TestEngine.h"

namespace test {

class CareRoomFixture : public ::testing::Test, public GameWorld {
  protected:
    using C = game::Constants;

    void SetUp() override {
        engine::Prefs::SetInt(C::SOUND, 0);
        engine::Prefs::SetInt(C::COINS, 0);
        // The bathroom's energy is missing here because Load sets it for each test.
        for (const char* energy : {C::KITCHENROOM_ENERGY, C::LIVINGROOM_ENERGY, C::BEDROOM_ENERGY})
            engine::Prefs::SetFloat(energy, 50);
    }

    // Leaving out the last argument starts the bathroom at 50, level with the other three rooms.
    void Load(const std::string& room, int xp, float bathroomEnergy = 50) {
        engine::Prefs::SetInt(C::XP_LEVEL, xp);
        engine::Prefs::SetFloat(C::BATHROOM_ENERGY, bathroomEnergy);
        ProvideServices();
        // Every room of the table, so the care rooms' doors lead somewhere.
        for (const game::Room& each : game::Rooms::All()) {
            // The lambda keeps its own copy of the name, because the scene is built when it is
            // loaded, after this loop variable has gone.
            const std::string name = each.scene;
            t->scenes().Register(name, [name](engine::Scene& scene) { game::BuildFramedRoom(scene, name); });
        }
        t->scenes().LoadScene(room);
        t.Frames(3);
    }
    // Adding 0.5 before the cast rounds to the nearest frame, so a quotient of 17.99 gives 18
    // frames and not 17.
    void Seconds(float seconds) { t.Frames(static_cast<int>(seconds / TestEngine::FRAME + 0.5f)); }

    // Several objects may share a name, so the first active one wins. If all are inactive the
    // first of them is returned, which is why Press checks for activity itself.
    engine::GameObject& Object(const std::string& name) {
        const auto all = t->FindAll(name, true);
        EXPECT_FALSE(all.empty()) << name;
        for (engine::GameObject* object : all)
            if (object->activeInHierarchy()) return *object;
        return *all.front();
    }
    void Press(const std::string& name) {
        auto* button = Object(name).GetComponent<engine::Button>();
        // A failed ASSERT leaves Press but not the calling test, which carries on with its next
        // line.
        ASSERT_NE(button, nullptr) << name;
        ASSERT_TRUE(Object(name).activeInHierarchy()) << name;
        button->Press();
        t.Frames(1);
    }
    engine::Vector2 OnScreen(engine::Vector3 world) {
        const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    engine::Vector2 OnScreen(const std::string& name) {
        return OnScreen(Object(name).transform().position());
    }

    // A finger goes down at the first point, moves through the others a few frames each, and lifts.
    void Drag(const std::vector<engine::Vector2>& path, int framesPerLeg = 4) {
        t->input().QueueTouch(0, engine::TouchPhase::Began, path.front());
        t.Frames(1);
        for (size_t i = 1; i < path.size(); ++i)
            for (int f = 1; f <= framesPerLeg; ++f) {
                // With 4 frames per leg k runs 0.25, 0.5, 0.75, 1, so the finger reaches each
                // point exactly before turning to the next.
                const float k = static_cast<float>(f) / static_cast<float>(framesPerLeg);
                const engine::Vector2 at = path[i - 1] + (path[i] - path[i - 1]) * k;
                t->input().QueueTouch(0, engine::TouchPhase::Moved, at);
                t.Frames(1);
            }
        t->input().QueueTouch(0, engine::TouchPhase::Ended, path.back());
        t.Frames(1);
    }

    std::string Message() {
        auto* hud = game::UIButtonHandler::instance;
        return hud && hud->isPurchaseItemPanelOpen && hud->purchaseItemPanelTitle
                   ? hud->purchaseItemPanelTitle->text
                   : std::string();
    }
    int Coins() { return engine::Prefs::GetInt(C::COINS); }
    int Xp() { return engine::Prefs::GetInt(C::XP_LEVEL); }
    float Energy() { return engine::Prefs::GetFloat(C::BATHROOM_ENERGY); }
    std::string Scene() { return t->scenes().activeSceneName(); }
};

}  // namespace test
