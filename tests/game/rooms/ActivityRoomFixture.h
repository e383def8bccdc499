#pragma once
// A whole activity room (HUD, wallet, both pets, the room's own buttons) on an in-memory store, with
// presses through the real input path and time in fixed steps.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "engine/core/Input.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/Character.h"
#include "game/frame/AudioManager.h"
#include "game/frame/Constants.h"
#include "game/ui/UIButtonHandler.h"
#include "tests/game/GameWorld.h"

namespace test {

class ActivityRoomFixture : public ::testing::Test, public GameWorld {
  protected:
    void SetUp() override {
        using game::Constants;
        engine::Prefs::SetInt(Constants::SOUND, 0);
        engine::Prefs::SetInt(Constants::COINS, 100);
        for (const char* energy : {Constants::KITCHENROOM_ENERGY, Constants::LIVINGROOM_ENERGY,
                                   Constants::BATHROOM_ENERGY, Constants::BEDROOM_ENERGY})
            engine::Prefs::SetFloat(energy, 50);
        t->screen() = {1080, 1920, 400.0f};
    }
    void Load(const char* room, int xp = 300) {
        engine::Prefs::SetInt(game::Constants::XP_LEVEL, xp);
        ProvideServices();
        BuildRoom(room);
        t.Frames(2);
    }
    void Seconds(float seconds) { t.Frames(static_cast<int>(seconds / TestEngine::FRAME + 0.5f)); }

    // The object of that name in the room, also when it is hidden.
    engine::GameObject* Object(const std::string& name) {
        auto all = t->scenes().activeScene()->FindAll(name, true);
        return all.empty() ? nullptr : all.front();
    }
    // Taps the middle of the named button on the screen, as a finger does.
    void Press(const std::string& name) {
        engine::GameObject* object = Object(name);
        ASSERT_NE(object, nullptr) << name;
        ASSERT_TRUE(object->activeInHierarchy()) << name;
        const auto at = object->GetComponent<engine::RectTransform>()->ScreenPoint();
        ASSERT_TRUE(at.has_value()) << name;
        t->input().QueueTouch(0, engine::TouchPhase::Began, *at);
        t.Frames(1);
        t->input().QueueTouch(0, engine::TouchPhase::Ended, *at);
        t.Frames(1);
    }

    game::UIButtonHandler& hud() { return *game::UIButtonHandler::instance; }
    // The purchase panel's text while it is open, else empty.
    std::string Message() { return hud().isPurchaseItemPanelOpen ? hud().purchaseItemPanelTitle->text : ""; }
    void CloseMessage() {
        if (hud().isPurchaseItemPanelOpen) hud().OnButton_PurchaseItemOK();
        t.Frames(1);
    }
    std::string PetState() { return game::Character::instance->anim->CurrentStateName(0); }
    int Coins() { return engine::Prefs::GetInt(game::Constants::COINS); }
    int Xp() { return engine::Prefs::GetInt(game::Constants::XP_LEVEL); }
    float Energy(const char* key) { return engine::Prefs::GetFloat(key); }
    bool MusicPlaying() { return game::AudioManager::instance->source->isPlaying(); }
    static void Buy(const char* item) { engine::Prefs::SetInt(std::string(item) + "unlocked", 1); }

    // One press in a freshly loaded room: whether its item is bought, the pet asleep, the room's energy,
    // and the message it must answer with (empty: silently nothing).
    struct Refusal {
        const char* button;
        bool bought;
        int sleeping;
        float energy;
        const char* message;
    };
    // Each press answers its message and starts nothing: the pet stays idle, nothing is paid, and the
    // room's own check holds.
    template <class Check>
    void ExpectRefusals(const char* room, const char* item, const char* energyKey,
                        std::initializer_list<Refusal> cases, Check roomUntouched) {
        for (const Refusal& c : cases) {
            SCOPED_TRACE(std::string(c.button) + " " + c.message);
            engine::Prefs::DeleteKey(std::string(item) + "unlocked");
            if (c.bought) Buy(item);
            engine::Prefs::SetInt(game::Constants::IS_SLEEPING, c.sleeping);
            engine::Prefs::SetFloat(energyKey, c.energy);
            Load(room);
            Press(c.button);
            EXPECT_EQ(Message(), c.message);
            Seconds(1.0f);
            EXPECT_EQ(PetState(), game::Constants::IDLE);
            EXPECT_EQ(Coins(), 100);
            roomUntouched();
        }
    }
};

}  // namespace test
