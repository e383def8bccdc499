#pragma once
// The whole game on an in-memory store with silent audio, for tests that move between its real scenes.

#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/storage/Prefs.h"
#include "game/GameRegistration.h"
#include "game/frame/Constants.h"
#include "tests/support/TestEngine.h"

namespace test {

struct GameFixture : ::testing::Test {
    engine::MemoryPreferenceStore store;
    std::unique_ptr<TestEngine> t;

    // The store is ready (first start already done); saved values go in before StartGame.
    void SetUp() override {
        engine::Prefs::SetStore(&store);
        engine::Prefs::SetInt(game::Constants::FIRST_START, 1);
    }
    void TearDown() override {
        t.reset();
        engine::Prefs::SetStore(nullptr);
    }
    void StartGame() {
        t = std::make_unique<TestEngine>();
        (*t)->System<engine::AudioSystem>().SetBackend(std::make_unique<engine::SilentAudioBackend>());
        game::RegisterGame(*t->engine);
    }
};

}  // namespace test
