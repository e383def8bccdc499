// The small interface helpers in the rooms: the gauge percentages' colours, the room strip's padding on
// tall screens, the bedroom's clock, the backdrops stretched to the camera and the round buttons that
// let touches through their clear corners.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/assets/AssetRegistry.h"
#include "engine/platform/sdl/SdlImageCodec.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/TextColor.h"
#include "tests/game/rooms/RoomFixture.h"

namespace {

using game::TextColor;

// Adds to the shared room fixture what these tests read and change: the colour of a button's
// percentage and the size of the screen.
struct UiHelpersTest : test::RoomFixture {
    // Each lookup is guarded, so a missing button or label gives a failure that names the button
    // and then a default colour, and the remaining checks still run.
    engine::Color PercentColour(const std::string& button) {
        engine::GameObject* object = Object(button);
        engine::Transform* percent = object ? object->transform().Find("Percent") : nullptr;
        auto* text = percent ? percent->gameObject().GetComponent<engine::Text>() : nullptr;
        if (!text) ADD_FAILURE() << "no percent text on " << button;
        return text ? text->color : engine::Color{};
    }
    // Call this before entering a room, because the layout and the camera view under test are read
    // from the room entered afterwards.
    void UseScreen(int width, int height) { t->screen() = {width, height, 400.0f}; }
};

// Compares red, green and blue with a tolerance of 0.03 and leaves alpha out.
void ExpectColour(engine::Color got, engine::Color want, const std::string& what) {
    EXPECT_NEAR(got.r, want.r, 0.03f) << what;
    EXPECT_NEAR(got.g, want.g, 0.03f) << what;
    EXPECT_NEAR(got.b, want.b, 0.03f) << what;
}

constexpr engine::Color RED{1, 0, 0, 1}, YELLOW{1, 1, 0, 1}, GREEN{0, 1, 0, 1};

// Three buttons cover both ends and the middle of the scale in one room. The energies are stored
// before entering, so the labels are built from them.
TEST_F(UiHelpersTest, GaugePercentagesTurnFromRedThroughYellowToGreen) {
    engine::Prefs::SetFloat(game::Constants::LIVINGROOM_ENERGY, 0);
    engine::Prefs::SetFloat(game::Constants::KITCHENROOM_ENERGY, 50);
    engine::Prefs::SetFloat(game::Constants::BATHROOM_ENERGY, 100);
    Enter(game::Constants::LIVINGROOM, BABY);
    Frames(2);
    ExpectColour(PercentColour("livingRoomButton"), RED, "0%");
    ExpectColour(PercentColour("kitchenRoomButton"), YELLOW, "50%");
    ExpectColour(PercentColour("bathRoomButton"), GREEN, "100%");
}

TEST(TextColorTest, ReadsThePercentageAndClampsItsShare) {
    struct Case {
        const char* text;
        bool number;
        engine::Color colour;
    };
    // Green rises over the first half and red falls over the second: 25% gives (1, 0.5, 0) and 75%
    // gives (0.5, 1, 0). Values outside the range are held at its ends, so -20% is red and 150 %
    // is green. A leading percent sign or a space before it does no harm, but text without digits
    // is reported as no number.
    const Case cases[] = {
        {"0%", true, RED},
        {"25%", true, {1, 0.5f, 0, 1}},
        {"50%", true, YELLOW},
        {"100%", true, GREEN},
        {"-20%", true, RED},
        {"150 %", true, GREEN},
        {"%75%", true, {0.5f, 1, 0, 1}},
        {"abc", false, RED},
        {"%", false, RED},
        {"", false, RED},
    };
    for (const Case& c : cases) {
        float share = -1.0f;
        EXPECT_EQ(TextColor::ShareOf(c.text, share), c.number) << c.text;
        // The colour column counts only for rows that hold a number; in the others it is a filler.
        if (c.number) ExpectColour(TextColor::ColorFor(share), c.colour, c.text);
    }
}

TEST_F(UiHelpersTest, TheRoomStripsBottomPaddingFollowsTheScreensShape) {
    struct Case {
        int width, height;
        float padding;
    };
    // Height divided by width is 1.78 and 2.17 for the two phone shapes, which get 5, and 1.33 for
    // the squarer one, which gets 2.
    for (const Case& c : {Case{1080, 1920, 5}, Case{1080, 2340, 5}, Case{1536, 2048, 2}}) {
        UseScreen(c.width, c.height);
        Enter(game::Constants::LIVINGROOM, BABY);
        engine::GameObject* row = Object("scrollRectContent");
        ASSERT_NE(row, nullptr);
        auto* layout = row->GetComponent<engine::HorizontalLayoutGroup>();
        ASSERT_NE(layout, nullptr);
        EXPECT_EQ(layout->padding.bottom, c.padding) << c.width << "x" << c.height;
        // The row keeps its buttons one step apart.
        auto* first = Object("livingRoomButton")->GetComponent<engine::RectTransform>();
        auto* second = Object("kitchenRoomButton")->GetComponent<engine::RectTransform>();
        // Checked for each screen, because a change of padding must not alter the 230 units from
        // one button to the next.
        EXPECT_NEAR(second->anchoredPosition().x - first->anchoredPosition().x, 230.0f, 0.01f);
    }
}

TEST_F(UiHelpersTest, TheBedroomClockShowsTheLocalTimeAndKeepsIt) {
    t.clock.Set(engine::DateTime::FromCivil(2027, 3, 4, 9, 5, 30));
    Enter(game::Constants::BEDROOM, BABY);
    auto* time = Object("textTime")->GetComponent<engine::Text>();
    EXPECT_EQ(time->text, "09:05");
    // 09:05:30 plus 40 s is 09:06:10, so the minute changes. The wait of 1.1 s that follows gives
    // the label time to be written again.
    t.clock.AdvanceSeconds(40);
    Seconds(1.1);
    EXPECT_EQ(time->text, "09:06");
    t.clock.Set(engine::DateTime::FromCivil(2027, 3, 4, 23, 59, 59));
    Seconds(1.1);
    EXPECT_EQ(time->text, "23:59");
    // Steps from 23:59:59 over midnight, where the label must start again at 00:00 and not show
    // 24:00.
    t.clock.AdvanceSeconds(1);
    Seconds(1.1);
    EXPECT_EQ(time->text, "00:00");
}

// The picture has to match the camera's rectangle in position as well as size, so no edge is left
// bare on narrow or wide screens.
TEST_F(UiHelpersTest, RoomBackdropsCoverExactlyTheCamerasView) {
    for (auto [width, height] : {std::pair{1080, 1920}, std::pair{1080, 2340}, std::pair{1536, 2048}}) {
        UseScreen(width, height);
        Enter(game::Constants::KITCHENROOM, BABY);
        auto* backdrop = Object("Background")->GetComponent<engine::SpriteRenderer>();
        // Read after entering the room, since the view depends on the screen set just before.
        const engine::Rect view = engine::Camera::main()->worldRect();
        const engine::Rect drawn = backdrop->bounds();
        for (auto [got, want] : {std::pair{drawn.x, view.x}, std::pair{drawn.y, view.y},
                                 std::pair{drawn.width, view.width}, std::pair{drawn.height, view.height}})
            EXPECT_NEAR(got, want, 1e-3f) << width << "x" << height;
        Frames(3);  // and stays so
        EXPECT_NEAR(backdrop->bounds().width, view.width, 1e-3f);
    }
}

TEST_F(UiHelpersTest, ARoundHudButtonTakesTouchesOnItsPictureOnly) {
    // The button's real picture, not a placeholder: its clear corners are what is tested.
    engine::InstallSdlImageCodec();
    auto& assets = engine::AssetRegistry::Get();
    assets.SetRoot(assets.root());  // forgets the placeholders drawn before the codec was there
    Enter(game::Constants::LIVINGROOM, BABY);
    auto* image = Object("buttonSettings")->GetComponent<engine::Image>();
    // Stops here if the real picture did not load. A placeholder says nothing about clear corners,
    // so the touches below would prove nothing.
    ASSERT_FALSE(assets.IsPlaceholder(image->sprite));
    auto* rect = Object("buttonSettings")->GetComponent<engine::RectTransform>();
    const engine::Vector2 centre = *rect->ScreenPoint();
    // A corner of the button's square, inside the rectangle but outside its round picture.
    const engine::Rect box = rect->ScreenRect();
    // 6% in from both edges. That is 0.44 of a side from the centre each way, or 0.62 along the
    // diagonal, beyond a round picture's radius of 0.5.
    const engine::Vector2 corner{box.x + box.width * 0.06f, box.y + box.height * 0.06f};
    // A full tap: the finger stays down for two frames, then lifts, and one more frame lets the
    // button react.
    auto touch = [&](engine::Vector2 at) {
        t->input().QueueTouch(0, engine::TouchPhase::Began, at);
        Frames(2);
        t->input().QueueTouch(0, engine::TouchPhase::Ended, at);
        Frames(1);
    };
    // The corner goes first, while the settings are closed: a touch wrongly accepted there would
    // open them and show at once. The centre then proves that the same kind of tap does work.
    touch(corner);
    EXPECT_FALSE(game::UIButtonHandler::instance->isSettingsOpen);
    touch(centre);
    EXPECT_TRUE(game::UIButtonHandler::instance->isSettingsOpen);
}

}  // namespace
