#pragma once
// A room scene with its HUD on an in-memory store and fake outside services, for the HUD button tests.

#include <string>

#include "engine/platform/services/fake/FakeAdNetwork.h"
#include "engine/services/Services.h"
#include "engine/services/Settings.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "game/frame/Constants.h"
#include "game/scenes/RoomScene.h"
#include "game/ui/UIButtonHandler.h"
#include "tests/game/GameWorld.h"
#include "tests/support/TestEngine.h"

namespace test {

struct HudRoom : GameWorld {
    explicit HudRoom(int xp = 300, int coins = 0) {
        engine::Prefs::SetInt(game::Constants::XP_LEVEL, xp);
        engine::Prefs::SetInt(game::Constants::COINS, coins);
        engine::Prefs::SetInt(game::Constants::SOUND, 0);
        settings.primaryAds.appId = "app";
        settings.primaryAds.rewardedVideoUnitId = "rewarded-unit";
        settings.secondaryAds.appKey = "key";
    }

    // Fake networks whose readiness the test sets; returned for scripting.
    std::pair<engine::FakeAdNetwork*, engine::FakeAdNetwork*> FakeAds() {
        auto primary = std::make_unique<engine::FakeAdNetwork>();
        auto secondary = std::make_unique<engine::FakeAdNetwork>();
        std::pair result{primary.get(), secondary.get()};
        services.primaryAds = std::move(primary);
        services.secondaryAds = std::move(secondary);
        return result;
    }

    // Builds the room and lets its components start.
    void Load(const char* room) {
        ProvideServices();
        BuildRoom(room);
        Frames(2);
    }
    // Frames with the outside services pumped first, as the game host does.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            services.Pump(TestEngine::FRAME);
            t.Frames(1);
        }
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / TestEngine::FRAME) + 1); }

    game::UIButtonHandler& hud() { return *game::UIButtonHandler::instance; }
    std::string title() { return hud().purchaseItemPanelTitle->text; }
    // The object of that name anywhere under the HUD's canvas, also when inactive.
    engine::GameObject* Find(const std::string& name) {
        return FindUnder(hud().gameObject().transform(), name);
    }
    engine::Button* ButtonNamed(const std::string& name) {
        engine::GameObject* object = Find(name);
        return object ? object->GetComponent<engine::Button>() : nullptr;
    }
    static engine::GameObject* FindUnder(engine::Transform& parent, const std::string& name) {
        for (engine::Transform* child : parent.children()) {
            if (child->gameObject().name == name) return &child->gameObject();
            if (engine::GameObject* found = FindUnder(*child, name)) return found;
        }
        return nullptr;
    }
};

}  // namespace test
