// The "can't be saved" card: shown in every scene while the store cannot save, never in the way.
#include "game/frame/SaveProblemNotice.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/ui/Graphic.h"
#include "tests/game/GameFixture.h"

namespace {

// Saving fails exactly while the test says so.
struct SwitchableStore : engine::MemoryPreferenceStore {
    // Can be flipped in the middle of a test, so saving breaks and recovers while a scene is
    // running.
    bool failing = false;
    bool SavingFails() override { return failing; }
};

struct SaveProblemNoticeTest : test::GameFixture {
    SwitchableStore switchable;

    void SetUp() override {
        // The store goes in first, so the preference below is written to it and the game starts on
        // it.
        engine::Prefs::SetStore(&switchable);
        // Marks the first start as done.
        engine::Prefs::SetInt(game::Constants::FIRST_START, 1);
        StartGame();
    }
    void Load(const std::string& scene) {
        (*t)->scenes().LoadScene(scene);
        t->Frames(3);
    }
    bool Shown() {
        // A card that does not exist and one that is switched off both count as not shown.
        engine::GameObject* card = (*t)->Find("noticeCard");
        return card && card->activeInHierarchy();
    }
};

TEST_F(SaveProblemNoticeTest, ShowsInEveryScenePlayedWhileSavingFailsAndGoesAwayAfterwards) {
    Load(game::Constants::LIVINGROOM);
    EXPECT_FALSE(Shown());
    switchable.failing = true;
    // One frame is enough for the card to appear, with no scene load in between.
    t->Frames(1);
    EXPECT_TRUE(Shown());
    // The failure lasts across both loads, so the card has to be there in each newly loaded scene
    // as well.
    for (const char* scene : {game::Constants::KITCHENROOM, game::Constants::LEVELS_ROOM}) {
        SCOPED_TRACE(scene);
        Load(scene);
        EXPECT_TRUE(Shown());
    }
    switchable.failing = false;
    t->Frames(1);
    EXPECT_FALSE(Shown());
}

// A child tapping there must reach whatever is underneath.
TEST_F(SaveProblemNoticeTest, NoPartOfTheCardTakesATouch) {
    Load(game::Constants::LIVINGROOM);
    switchable.failing = true;
    t->Frames(1);
    // Each graphic is checked by itself, since one part that still took raycasts would be enough
    // to catch the finger.
    for (const char* name : {"noticeCard", "noticePicture", "noticeText"}) {
        SCOPED_TRACE(name);
        engine::GameObject* part = (*t)->Find(name);
        ASSERT_NE(part, nullptr);
        auto* graphic = part->GetComponent<engine::Graphic>();
        ASSERT_NE(graphic, nullptr);
        EXPECT_FALSE(graphic->raycastTarget);
    }
}

}  // namespace
