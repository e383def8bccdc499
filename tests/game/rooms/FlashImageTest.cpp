// The rooms' hint flashes: a highlight blinks twice, soft in the living room, then stays hidden; in the
// shower only the soap's blinks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/rooms/bathroom/BathRoom.h"
#include "game/ui/FlashImage.h"
#include "tests/game/rooms/RoomFixture.h"

namespace {

using game::Constants;
using game::FlashImage;

class FlashImageTest : public test::RoomFixture {
  protected:
    struct Watch {
        FlashImage* flash;
        float peak = 0.0f;
        int flashes = 0;  // fades that rose from clear
        bool rising = false;
    };
    static float Alpha(const FlashImage& flash) {
        if (flash.imageFlash) return flash.imageFlash->color.a;
        return flash.spriteFlash ? flash.spriteFlash->color.a : 0.0f;
    }
    // Watches the highlights for the seconds given, frame by frame.
    void Observe(std::vector<Watch>& watches, double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            Frames(1);
            for (Watch& w : watches) {
                const float alpha = w.flash->gameObject().activeInHierarchy() ? Alpha(*w.flash) : 0.0f;
                w.peak = std::max(w.peak, alpha);
                if (alpha > 0.05f && !w.rising) ++w.flashes;
                w.rising = alpha > 0.05f;
            }
        }
    }
    FlashImage* FlashOf(const std::string& piece) {
        engine::GameObject* object = Object(piece + "Flash");
        return object ? object->GetComponent<FlashImage>() : nullptr;
    }
};

TEST_F(FlashImageTest, EachHighlightBlinksTwiceAtItsRoomsStrengthThenHides) {
    struct Case {
        const char* scene;
        std::vector<const char*> pieces;
        float peak;
    };
    const std::vector<Case> cases = {
        // The furniture pieces that are the rooms' buttons, by their slot.
        {Constants::LIVINGROOM, {"Object03", "Object04"}, FlashImage::LIVING_ROOM_PEAK},
        {Constants::BATHROOM, {"Object03", "Object04", "Object05"}, FlashImage::PEAK},
        {Constants::BEDROOM, {"Object03"}, FlashImage::PEAK},
        {Constants::TOILETROOM, {"ToiletSeat"}, FlashImage::PEAK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        Enter(c.scene, GROWN_UP);
        std::vector<Watch> watches;
        for (const char* piece : c.pieces) {
            FlashImage* flash = FlashOf(piece);
            ASSERT_NE(flash, nullptr) << piece;
            EXPECT_FLOAT_EQ(flash->flashValue, c.peak) << piece;
            watches.push_back({flash});
        }
        Observe(watches, 7.0 + 4 * (0.45 + 0.35) + 0.5);
        for (const Watch& w : watches) {
            SCOPED_TRACE(w.flash->gameObject().name);
            EXPECT_EQ(w.flashes, 2);
            EXPECT_NEAR(w.peak, c.peak, 0.02f);
            EXPECT_FALSE(w.flash->gameObject().activeSelf()) << "hidden for the rest of the visit";
        }
    }
}

TEST_F(FlashImageTest, InTheShowerOnlyTheSoapBlinks) {
    Enter(Constants::BATHROOM, GROWN_UP);
    Tap("buttonShower");
    Seconds(0.8);  // before any first flash (at least 1 s): the corner closes and opens on the shower
    ASSERT_TRUE(game::BathRoom::instance->isInShower);
    std::vector<Watch> watches = {{FlashOf("Object03")}, {FlashOf("Object04")}, {FlashOf("Sponge")}};
    for (const Watch& w : watches) ASSERT_NE(w.flash, nullptr);
    Observe(watches, 7.0 + 4 * (0.45 + 0.35) + 0.5);
    EXPECT_EQ(watches[0].flashes, 0) << "the sink waits";
    EXPECT_EQ(watches[1].flashes, 0) << "the shower waits";
    EXPECT_EQ(watches[2].flashes, 2) << "the soap shows what to do";
}

}  // namespace
