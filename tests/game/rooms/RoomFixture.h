#pragma once
// A whole room scene of the room table (HUD, wallet, both pets, the room's own parts) on an in-memory
// store, with taps on objects through the real input path as a player's finger would make them.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Input.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Introspection.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/GameRegistration.h"
#include "game/frame/Constants.h"
#include "tests/game/GameWorld.h"

namespace test {

class RoomFixture : public ::testing::Test, public GameWorld {
  protected:
    static constexpr int BABY = 0;
    static constexpr int GROWN_UP = 300;  // the first grown-up experience

    void SetUp() override {
        SettleThePets();
        t->screen() = {1080, 1920, 400.0f};
    }

    // Loads the game's own scene with the saved experience points and lets it start.
    void Enter(const std::string& room, int xp) {
        engine::Prefs::SetInt(game::Constants::XP_LEVEL, xp);
        Enter(room);
    }
    void Enter(const std::string& scene) {
        if (!registered_) {
            ProvideServices();
            game::RegisterGame(*t.engine);
            registered_ = true;
        }
        t->scenes().LoadScene(scene);
        Frames(2);
    }
    // The game ends and starts again on the same store.
    void Restart() {
        t.engine.reset();
        ResetGameGlobals();
        t.engine = TestEngine::Create(t.clock);
        t->screen() = {1080, 1920, 400.0f};
        registered_ = false;
    }
    // Frames until the scene is active (a background load lands), at most the seconds given.
    bool ReachScene(const std::string& scene, double seconds = 10.0) {
        for (int i = 0; i < static_cast<int>(seconds / TestEngine::FRAME); ++i) {
            if (t->scenes().activeSceneName() == scene) return true;
            Frames(1);
        }
        return t->scenes().activeSceneName() == scene;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            services.Pump(TestEngine::FRAME);
            t.Frames(1);
        }
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / TestEngine::FRAME + 0.5)); }

    engine::GameObject* Object(const std::string& name) {
        for (engine::GameObject* object : t->scenes().activeScene()->FindAll(name, true)) return object;
        ADD_FAILURE() << "no object " << name;
        return nullptr;
    }
    bool Shown(const std::string& name) {
        engine::GameObject* object = Object(name);
        return object && object->activeInHierarchy();
    }
    // A finger on the object's place on screen, lifted two frames later.
    void Tap(const std::string& name) {
        engine::GameObject* object = Object(name);
        ASSERT_NE(object, nullptr);
        const engine::IScreenPlacement* placement = object->GetComponent<engine::RectTransform>();
        if (!placement) placement = object->GetComponent<engine::Collider>();
        ASSERT_NE(placement, nullptr) << name;
        const auto at = placement->ScreenPoint();
        ASSERT_TRUE(at.has_value()) << name;
        t->input().QueueTouch(0, engine::TouchPhase::Began, *at);
        Frames(2);
        t->input().QueueTouch(0, engine::TouchPhase::Ended, *at);
        Frames(1);
    }
    bool Interactable(const std::string& name) {
        engine::GameObject* object = Object(name);
        auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
        return button && button->interactable;
    }
    // The message of the purchase panel, empty while it is closed.
    std::string Message() {
        auto& hud = *game::UIButtonHandler::instance;
        return hud.isPurchaseItemPanelOpen ? hud.purchaseItemPanelTitle->text : std::string();
    }
    void CloseMessage() {
        if (!game::UIButtonHandler::instance->isPurchaseItemPanelOpen) return;
        Seconds(0.5);  // the card slides in first, as a child sees it
        Tap("purchaseItemPanelOkButton");
    }
    static float Saved(const char* key) { return engine::Prefs::GetFloat(key); }
    static int SavedInt(const char* key) { return engine::Prefs::GetInt(key); }

  private:
    bool registered_ = false;
};

}  // namespace test
