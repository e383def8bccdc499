// The levels map opens centred on the current level, with the mini player standing on it, the reached
// levels unlocked and the sky behind following at half the scroll.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/ScrollRectEnsureVisible.h"
#include "tests/game/rooms/RoomFixture.h"

namespace {

struct LevelStripTest : test::RoomFixture {
    engine::RectTransform* Rect(const std::string& name) {
        engine::GameObject* object = Object(name);
        return object ? object->GetComponent<engine::RectTransform>() : nullptr;
    }
};

TEST_F(LevelStripTest, OpensOnTheCurrentLevelWithItsPetAndLocks) {
    struct Case {
        int points;
        int level;
        bool grownUp;
    };
    for (const Case& c : {Case{0, 0, false}, Case{250, 2, false}, Case{300, 3, true}, Case{2550, 25, true},
                          Case{6000, 60, true}}) {
        SCOPED_TRACE(c.points);
        Enter(game::Constants::LEVELS_ROOM, c.points);
        Frames(1);
        const engine::Rect view = Rect("LevelsMap")->ScreenRect();
        const engine::Rect marker = Rect("Level" + std::to_string(c.level))->ScreenRect();
        const engine::Vector2 centre{marker.x + marker.width * 0.5f, marker.y + marker.height * 0.5f};
        // In the window, and near its middle unless the map's end stops it.
        EXPECT_TRUE(view.Contains(centre));
        const float scrolled =
            Object("LevelsMap")->GetComponent<engine::ScrollRect>()->verticalNormalizedPosition();
        if (scrolled > 0.001f && scrolled < 0.999f) {
            EXPECT_LT(std::fabs(centre.y - (view.y + view.height * 0.5f)), view.height * 0.15f);
        }
        // The mini player stands on the marker.
        auto* player = Object("miniPlayer")->GetComponent<engine::Image>();
        const engine::Rect feet = player->rectTransform()->ScreenRect();
        EXPECT_NEAR(feet.x + feet.width * 0.5f, centre.x, 2.0f);
        EXPECT_GT(feet.y, centre.y);
        EXPECT_LT(feet.y, marker.y + marker.height);
        const std::string sprite = player->sprite ? player->sprite->name : "";
        EXPECT_NE(sprite.find(c.grownUp ? "adult" : "baby"), std::string::npos) << sprite;
        // Locks: off up to the current level, on above it.
        for (int level : {0, c.level, c.level + 1}) {
            if (level > 60) continue;
            engine::Transform* lock = Object("Level" + std::to_string(level))->transform().GetChild(1);
            ASSERT_NE(lock, nullptr);
            EXPECT_EQ(lock->gameObject().activeSelf(), level > c.level) << "level " << level;
        }
    }
}

TEST_F(LevelStripTest, TheSkyScrollsAtHalfTheMapsSpeed) {
    Enter(game::Constants::LEVELS_ROOM, 2550);
    auto* map = Object("LevelsMap")->GetComponent<engine::ScrollRect>();
    auto* sky = Object("LevelsSky")->GetComponent<engine::ScrollRect>();
    auto* strip = Object("LevelsMap")->GetComponent<game::ScrollRectEnsureVisible>();
    for (float position : {0.0f, 0.3f, 1.0f}) {
        map->SetVerticalNormalizedPosition(position);
        Frames(1);
        EXPECT_NEAR(sky->verticalNormalizedPosition(), map->verticalNormalizedPosition() * 0.5f, 1e-4f);
    }
    // A finger on the map holds the strip's own moves back until it lifts.
    const engine::Vector2 middle = *Rect("LevelsMap")->ScreenPoint();
    t->input().QueueTouch(0, engine::TouchPhase::Began, middle);
    Frames(1);
    EXPECT_FALSE(strip->canUpdateScroll);
    t->input().QueueTouch(0, engine::TouchPhase::Ended, middle);
    Frames(1);
    EXPECT_TRUE(strip->canUpdateScroll);
}

TEST(CenteredPositionTest, ClampsAtBothEndsOfTheStrip) {
    using game::ScrollRectEnsureVisible;
    const engine::Vector2 mask{1000, 1000}, content{1000, 10000};
    EXPECT_EQ(ScrollRectEnsureVisible::CenteredPosition(mask, content, {0, 0}).y, 1.0f);  // the top
    EXPECT_EQ(ScrollRectEnsureVisible::CenteredPosition(mask, content, {0, -10000}).y, 0.0f);
    const float middle = ScrollRectEnsureVisible::CenteredPosition(mask, content, {0, -5000}).y;
    EXPECT_GT(middle, 0.4f);
    EXPECT_LT(middle, 0.6f);
}

}  // namespace
