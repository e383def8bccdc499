#pragma once
// A room-like scene with the main camera and both pets (or a whole room with its HUD), and taps
// through the real input path.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/services/Services.h"
#include "engine/services/Settings.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/storage/Prefs.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterBaby.h"
#include "game/characters/CharacterPrefabs.h"
#include "game/frame/Constants.h"
#include "game/frame/SceneKit.h"
#include "game/scenes/RoomScene.h"
#include "tests/game/GameWorld.h"
#include "tests/support/TestEngine.h"

namespace test {

class CharacterFixture : public ::testing::Test, public GameWorld {
  protected:
    void SetUp() override {
        SettleThePets();
        t->screen() = {540, 960, 160.0f};
    }
    // Builds the scene with the saved experience points; both pets stand on the same spot.
    void Load(int xp) {
        engine::Prefs::SetInt(game::Constants::XP_LEVEL, xp);
        t.LoadBuilt(game::Constants::LIVINGROOM, [](engine::Scene& scene) {
            game::AddMainCamera(scene);
            game::BuildGrownUp(scene, {0, -4, 0});
            game::BuildBaby(scene, {0, -4, 0});
        });
        t.Frames(1);
    }

    // Builds the whole room scene (HUD, wallet, persistent objects, both pets) and lets it start.
    void LoadRoom(const std::string& room, int xp) {
        engine::Prefs::SetInt(game::Constants::XP_LEVEL, xp);
        ProvideServices();
        BuildRoom(room);
        t.Frames(2);
    }

    void Seconds(float seconds) { t.Frames(static_cast<int>(seconds / TestEngine::FRAME + 0.5f)); }

    // Screen position (pixels) of a zone collider's centre.
    engine::Vector2 ZoneOnScreen(const std::string& holder, const std::string& zonePath) {
        engine::Transform* zone = t->scenes().activeScene()->Find(holder)->transform().Find(zonePath);
        EXPECT_NE(zone, nullptr) << zonePath;
        const auto* box = zone->gameObject().GetComponent<engine::BoxCollider>();
        const engine::Vector3 world = zone->TransformPoint(box->center);
        const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }

    // Screen position of the body zone of that name under the holder (the collider, not a bone so named).
    engine::Vector2 ZoneNamed(const std::string& holder, const std::string& zone) {
        for (engine::GameObject* object : t->scenes().activeScene()->FindAll(zone, true)) {
            const auto* box = object->GetComponent<engine::BoxCollider>();
            if (!box || !object->transform().IsChildOf(t->scenes().activeScene()->Find(holder)->transform()))
                continue;
            const engine::Vector3 screen =
                engine::Camera::main()->WorldToScreenPoint(object->transform().TransformPoint(box->center));
            return {screen.x, screen.y};
        }
        ADD_FAILURE() << "no zone " << zone << " under " << holder;
        return {};
    }

    void Tap(engine::Vector2 at) {
        t->input().QueueTouch(0, engine::TouchPhase::Began, at);
        t.Frames(1);
        t->input().QueueTouch(0, engine::TouchPhase::Ended, at);
        t.Frames(1);
    }

    std::string GrownUpState() { return game::Character::instance->anim->CurrentStateName(0); }
};

}  // namespace test
