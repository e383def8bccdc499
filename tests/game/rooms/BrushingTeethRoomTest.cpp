// The brushing scene plays by itself: rewards at its start and after 10.4 s, back in the bathroom
// after about 13.25 s, with or without sound.

#include "game/rooms/brushing/BrushingTeethRoom.h"
#include "tests/game/rooms/CareRoomFixture.h"

namespace test {
namespace {

class BrushingTeethRoomTest : public CareRoomFixture {};

TEST_F(BrushingTeethRoomTest, PaysOnceAndGoesBackToTheBathroom) {
    struct Case {
        int sound;
        float energy;
    };
    for (const Case& c : {Case{1, 50}, Case{0, 50}, Case{1, 90}}) {
        SCOPED_TRACE(c.sound * 1000 + static_cast<int>(c.energy));
        engine::Prefs::SetInt(C::SOUND, c.sound);
        engine::Prefs::SetInt(C::COINS, 0);
        Load(C::BRUSHING_ROOM, 300, c.energy);
        EXPECT_EQ(Object("Character").GetComponent<game::Character>()->CurrentStateName(0), "BrushingTeeth");
        EXPECT_GE(Energy(), std::min(100.0f, c.energy + 30));
        EXPECT_LE(Energy(), std::min(100.0f, c.energy + 34));
        EXPECT_GE(Xp(), 302);
        EXPECT_LE(Xp(), 303);
        Seconds(1.9f);
        EXPECT_EQ(game::BrushingTeethRoom::instance->audioSource->isPlaying(), c.sound == 1);
        Seconds(8.4f);
        EXPECT_EQ(Coins(), 0);
        Seconds(0.3f);
        EXPECT_GE(Coins(), 2);
        EXPECT_LE(Coins(), 4);
        Seconds(2.4f);
        EXPECT_EQ(Scene(), C::BRUSHING_ROOM);
        Seconds(0.5f);
        EXPECT_EQ(Scene(), C::BATHROOM);
        EXPECT_LE(Coins(), 4) << "paid once";
    }
}

}  // namespace
}  // namespace test
