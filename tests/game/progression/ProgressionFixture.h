#pragma once
// A bare engine on a manual clock with the in-memory store and the recording platform fakes, and the
// scenes progression tests build: a room with the energies, a grown-up and a speech balloon.

#include <functional>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/platform/services/fake/FakeServices.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/UIFactory.h"
#include "game/characters/Character.h"
#include "game/frame/Constants.h"
#include "game/progression/BinaryDate.h"
#include "game/progression/EnergyHandler.h"
#include "game/ui/DialogueBalloon.h"
#include "tests/game/GameWorld.h"
#include "tests/support/TestEngine.h"

namespace test {

inline constexpr const char* PRODUCT_NAME = "My Pet: Lumi";
inline constexpr int64_t TICKS_PER_HOUR = 60 * engine::DateTime::TICKS_PER_MINUTE;

// The seven energies in their table order.
inline const char* const ALL_ENERGIES[] = {
    game::Constants::LIVINGROOM_ENERGY, game::Constants::BEDROOM_ENERGY,
    game::Constants::BATHROOM_ENERGY,   game::Constants::KITCHENROOM_ENERGY,
    game::Constants::GYMROOM_ENERGY,    game::Constants::PLAYGROUNDROOM_ENERGY,
    game::Constants::STAGEROOM_ENERGY};

inline engine::Settings ProductSettings() {
    engine::Settings settings;
    settings.app.productName = PRODUCT_NAME;
    return settings;
}

// A state machine with the resting state first and one busy state.
inline std::shared_ptr<const engine::AnimatorController> IdleController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    engine::AnimatorLayer layer;
    layer.name = "Base";
    for (const char* name : {game::Constants::IDLE, game::Constants::EAT}) {
        engine::AnimatorState state;
        state.name = name;
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->name = name;
        clip->loop = true;
        state.clip = clip;
        layer.states.push_back(state);
    }
    controller->layers.push_back(layer);
    return controller;
}

struct ProgressionFixture : GameWorld {
    engine::FakeServices fakes = engine::MakeFakeServices(ProductSettings());

    ProgressionFixture() { t->Provide<engine::Services>(&fakes.services); }
    ~ProgressionFixture() { t.engine.reset(); }  // shuts down while the fakes are still in place

    int64_t offset() { return t.clock.UtcOffsetTicks(); }
    std::string Stamp(engine::DateTime local) { return game::BinaryDate::Encode(local, offset()); }
    engine::DateTime StampOf(const std::string& energy) {
        auto moment = game::BinaryDate::Decode(engine::Prefs::GetString(energy + "_Time"), offset());
        return moment ? *moment : engine::DateTime{};
    }
    // Saves an energy as if it had last been stamped minutesAgo before now.
    void SaveEnergy(const std::string& energy, float value, double minutesAgo = 0) {
        engine::Prefs::SetFloat(energy, value);
        engine::Prefs::SetString(energy + "_Time", Stamp(t.clock.Now().AddSeconds(-minutesAgo * 60)));
    }
    float Energy(const std::string& energy) { return engine::Prefs::GetFloat(energy, -1); }

    // Loads a scene named sceneName holding the energies; extra adds more objects. The energies have
    // started (and taken their first step) when this returns.
    game::EnergyHandler& LoadRoom(const std::string& sceneName,
                                  const std::function<void(engine::Scene&)>& extra = {}) {
        t.LoadBuilt(sceneName, [extra](engine::Scene& scene) {
            scene.CreateObject("EnergyHandler").AddComponent<game::EnergyHandler>();
            if (extra) extra(scene);
        });
        t.Frames(1);
        return *game::EnergyHandler::instance;
    }
};

// A grown-up with its state machine, and a speech balloon on a canvas.
inline void AddGrownUpAndBalloon(engine::Scene& scene) {
    auto& pet = scene.CreateObject("Character");
    pet.AddComponent<engine::Animator>(IdleController());
    pet.AddComponent<game::Character>();
    game::DialogueBalloon::Create(engine::ui::CreateCanvas(scene, "Canvas"));
}

}  // namespace test
