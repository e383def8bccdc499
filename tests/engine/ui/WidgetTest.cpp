// Toggles, sliders and long presses through the real touch path.
#include <gtest/gtest.h>

#include "engine/ui/LongPress.h"
#include "tests/engine/ui/UIFixture.h"

using namespace engine;

namespace {
// The middle of the default 540 x 960 surface in pixels, so it hits a widget anchored at the
// centre without an offset.
constexpr Vector2 CENTRE{270, 480};
}  // namespace

TEST(Widget, ToggleFlipsOnClickAndShowsItsCheckmark) {
    test::UIFixture f;
    Toggle* toggle = nullptr;
    std::vector<bool> changes;
    f.Load([&](GameObject& canvas) {
        toggle =
            &ui::CreateToggle(canvas, "Music", nullptr, nullptr, ui::Anchors::Center(), {160, 160}, {}, true);
        toggle->onValueChanged.AddListener([&](bool on) { changes.push_back(on); });
    });
    Graphic* check = toggle->graphic.get();
    ASSERT_NE(check, nullptr);
    EXPECT_TRUE(check->enabled());
    f.Tap(CENTRE);
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(check->enabled());
    // No finger is involved here, yet the listener hears the change just as it does for the tap.
    toggle->Press();
    EXPECT_TRUE(toggle->isOn());
    // Changes the state silently, so the list below holds two entries: false from the tap and true
    // from Press.
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
}

TEST(Widget, SliderFollowsTheFingerAndMovesItsFillAndHandle) {
    test::UIFixture f;
    Slider* slider = nullptr;
    std::vector<float> values;
    f.Load([&](GameObject& canvas) {
        // 800 x 80 units = 400 x 40 px; the fill area is inset by half the height on each side.
        slider =
            &ui::CreateSlider(canvas, "Volume", nullptr, nullptr, nullptr, ui::Anchors::Center(), {800, 80});
        slider->minValue = 0;
        slider->maxValue = 10;
        slider->wholeNumbers = true;
        slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });
    });
    // The track runs from 270 - 180 to 270 + 180 px.
    f.Down(CENTRE);
    EXPECT_EQ(slider->value(), 5);
    // 144 px right of the centre is x = 414, and (414 - 90) / 360 = 0.9 of the track, hence 9 of
    // 10.
    f.Move(CENTRE + Vector2{144, 0});
    EXPECT_EQ(slider->value(), 9);
    f.Move(CENTRE + Vector2{400, 0});
    EXPECT_EQ(slider->value(), 10) << "clamped at the end";
    f.Up(CENTRE + Vector2{400, 0});
    // The release repeats the clamped 10 and adds no entry: listeners hear changes, not touches.
    EXPECT_EQ(values, (std::vector<float>{5, 9, 10}));
    EXPECT_FLOAT_EQ(slider->fillRect->anchorMax.x, 1.0f);
    slider->SetValue(2);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.2f);
    EXPECT_FLOAT_EQ(slider->handleRect->anchorMin.x, 0.2f);
    EXPECT_NEAR(slider->handleRect->ScreenPoint()->x, 90.0f + 0.2f * 360.0f, 1.0f) << "the handle moves too";
    // A tap at the centre would give 5, so a value still at 2 shows that the touch was ignored.
    slider->interactable = false;
    f.Tap(CENTRE);
    EXPECT_EQ(slider->value(), 2);
}

TEST(Widget, LongPressFiresOnceAfterTheHoldTimeUnlessReleasedOrLeft) {
    test::UIFixture f;
    int fired = 0, clicks = 0;
    f.Load([&](GameObject& canvas) {
        Button& b = test::CountingButton(canvas, "Hold", {200, 200}, {}, clicks);
        auto& hold = b.gameObject().AddComponent<LongPress>();
        hold.holdTime = 0.5f;
        hold.onLongPress.AddListener([&] { ++fired; });
    });
    f.Down(CENTRE);
    f.t.Frames(20);  // about 0.33 s
    EXPECT_EQ(fired, 0);
    // Brings the hold to 41 frames, about 0.68 s, past the hold time of 0.5 s.
    f.t.Frames(20);
    EXPECT_EQ(fired, 1);
    f.t.Frames(60);
    EXPECT_EQ(fired, 1) << "once per press";
    f.Up(CENTRE);
    // Released early: nothing.
    f.Down(CENTRE);
    f.t.Frames(10);
    f.Up(CENTRE);
    // Runs a second past the release, so a timer left going by the short press would show up as
    // another firing.
    f.t.Frames(60);
    EXPECT_EQ(fired, 1);
    // Left the widget: nothing.
    f.Down(CENTRE);
    // The button is 200 units, or 100 px, across, so 300 px from the centre is well outside it
    // while the finger stays down.
    f.Move(CENTRE + Vector2{0, 300});
    f.t.Frames(60);
    EXPECT_EQ(fired, 1);
    f.Up(CENTRE + Vector2{0, 300});
}
