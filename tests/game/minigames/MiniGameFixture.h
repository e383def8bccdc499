#pragma once
// The whole game with the recording platform fakes and the shipped settings, a device that turns the
// screen like the window does, and helpers to press buttons and touch the screen.

#include <filesystem>
#include <string>

#include "engine/platform/services/fake/FakeServices.h"
#include "engine/ui/Button.h"
#include "tests/game/GameFixture.h"

namespace test {

inline engine::Settings ShippedSettings() {
    return engine::Settings::Load(std::filesystem::path(LUMI_TEST_DATA_DIR).parent_path().parent_path() /
                                  "assets" / "settings.json");
}

struct MiniGameFixture : GameFixture {
    engine::Settings settings = ShippedSettings();
    engine::FakeServices fakes = engine::MakeFakeServices(settings);

    void StartGame() {
        GameFixture::StartGame();
        (*t)->Provide<engine::Services>(&fakes.services);
        (*t)->Provide<engine::Settings>(&settings);
        (*t)->screen() = {1080, 1920, 160.0f};
        // Also called while an engine shuts down (its scenes turn the screen back).
        fakes.device->SetOrientationHandler([](engine::Orientation orientation) {
            engine::Engine* running = engine::Engine::Current();
            if (!running) return;
            auto& screen = running->screen();
            const bool landscape = orientation == engine::Orientation::LandscapeLeft;
            if (landscape != (screen.width > screen.height)) std::swap(screen.width, screen.height);
        });
    }
    void TearDown() override {
        t.reset();  // the scenes go while the services they use still exist
        GameFixture::TearDown();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            fakes.services.Pump(TestEngine::FRAME);
            t->Frames(1);
        }
    }
    void Load(const char* scene) {
        (*t)->scenes().LoadScene(scene);
        Frames(2);
    }
    engine::GameObject& Object(const std::string& name) {
        engine::GameObject* object = (*t)->Find(name);
        EXPECT_NE(object, nullptr) << name;
        return *object;
    }
    void Press(const std::string& name) {
        Object(name).GetComponent<engine::Button>()->Press();
        Frames(1);
    }
    // One touch that begins, moves in steps and ends, as a finger does.
    void Swipe(engine::Vector2 from, engine::Vector2 to, int steps = 6) {
        auto& input = (*t)->input();
        input.QueueTouch(0, engine::TouchPhase::Began, from);
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            const float f = static_cast<float>(i) / static_cast<float>(steps);
            input.QueueTouch(0, engine::TouchPhase::Moved, from + (to - from) * f);
            Frames(1);
        }
        input.QueueTouch(0, engine::TouchPhase::Ended, to);
        Frames(1);
    }
    void Tap(engine::Vector2 at) { Swipe(at, at, 0); }
};

}  // namespace test
