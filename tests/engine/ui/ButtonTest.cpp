// Button clicks through the real touch path: routing to the topmost widget, release over it, the
// interactable flag, listeners that are replaced, the pressed look and blocking overlays.
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UIFixture.h"

using namespace engine;

namespace {
// Canvas units are 2 px here; the canvas centre (0, 0) is the screen point (270, 480).
constexpr Vector2 CENTRE{270, 480};
}  // namespace

TEST(Button, ClickGoesOnlyToTheTopmostWidgetUnderTheFinger) {
    int below = 0, above = 0, aside = 0;
    test::UIFixture f;
    f.Load([&](GameObject& canvas) {
        // Sizes and positions are in canvas units, taps in pixels, at half a pixel per unit.
        // Measured from the centre, Below spans -100 to 100 px in x and Above 0 to 100 px, so they
        // overlap only on the right half.
        test::CountingButton(canvas, "Below", {400, 400}, {0, 0}, below);
        test::CountingButton(canvas, "Above", {200, 200}, {100, 0}, above);  // drawn later: on top
        test::CountingButton(canvas, "Aside", {100, 100}, {0, 600}, aside);
    });
    f.Tap(CENTRE + Vector2{50, 0});  // inside both, Above is on top
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 0);
    f.Tap(CENTRE + Vector2{-80, 0});  // only Below
    EXPECT_EQ(below, 1);
    f.Tap(CENTRE + Vector2{0, 300});  // Aside at canvas (0, 600)
    EXPECT_EQ(aside, 1);
    f.Tap({5, 5});  // nothing there
    // The three earlier taps gave one click each; a sum still at 3 shows the tap on empty space
    // reached no button.
    EXPECT_EQ(above + below + aside, 3);
}

TEST(Button, ClickNeedsTheReleaseOverTheSameButton) {
    int a = 0, b = 0;
    test::UIFixture f;
    f.Load([&](GameObject& canvas) {
        test::CountingButton(canvas, "A", {200, 200}, {-200, 0}, a);
        test::CountingButton(canvas, "B", {200, 200}, {200, 0}, b);
    });
    // In pixels from the centre, A spans -150 to -50 in x and B spans 50 to 150, so this presses
    // the middle of A.
    f.Down(CENTRE + Vector2{-100, 0});
    f.Move(CENTRE + Vector2{100, 0});
    f.Up(CENTRE + Vector2{100, 0});
    EXPECT_EQ(a + b, 0) << "pressed A, released over B";
    f.Down(CENTRE + Vector2{-100, 0});
    f.Move(CENTRE + Vector2{0, 300});
    // The way back ends 10 px off the starting point, still inside A, whose half height is 50 px.
    // What counts is the button under the release, not the path taken.
    f.Move(CENTRE + Vector2{-100, 10});
    f.Up(CENTRE + Vector2{-100, 10});
    EXPECT_EQ(a, 1) << "left A and came back before releasing";
    // A cancelled touch never clicks.
    f.Down(CENTRE + Vector2{-100, 0});
    // The cancel lands on A itself, so only its phase, not its position, can prevent the click.
    // The touch is merely queued here and needs the following frame to be handled.
    f.t->input().QueueTouch(0, TouchPhase::Canceled, CENTRE + Vector2{-100, 0});
    f.t.Frames(1);
    EXPECT_EQ(a, 1);
}

TEST(Button, NotInteractableOrHiddenButtonsIgnoreTaps) {
    int clicks = 0;
    Button* button = nullptr;
    GameObject* group = nullptr;
    test::UIFixture f;
    f.Load([&](GameObject& canvas) {
        group = &ui::CreateRect(canvas, "Group", ui::Anchors::Stretch(), {}).gameObject();
        button = &test::CountingButton(*group, "Button", {200, 200}, {0, 0}, clicks);
    });
    button->interactable = false;
    f.Tap(CENTRE);
    std::string why;
    EXPECT_FALSE(button->CanPress(&why));
    EXPECT_NE(why.find("not interactable"), std::string::npos) << why;
    // Press skips the touch path but must still respect the flag, so the count stays 0.
    button->Press();
    EXPECT_EQ(clicks, 0);

    button->interactable = true;
    // The button's own flag is true again, so only the group on its parent can stop this tap.
    group->AddComponent<CanvasGroup>().interactable = false;
    f.Tap(CENTRE);
    EXPECT_EQ(clicks, 0) << "a non-interactable group above";
    // Restored before hiding the button, so that the next refusal can come only from the inactive
    // object.
    group->GetComponent<CanvasGroup>()->interactable = true;

    button->gameObject().SetActive(false);
    f.Tap(CENTRE);
    EXPECT_FALSE(button->CanPress(&why));
    EXPECT_NE(why.find("hidden"), std::string::npos) << why;
    button->gameObject().SetActive(true);
    f.Tap(CENTRE);
    EXPECT_EQ(clicks, 1);
    // The reason is optional: a caller that wants just the answer passes null.
    EXPECT_TRUE(button->CanPress(nullptr));
    button->Press();
    EXPECT_EQ(clicks, 2);
}

TEST(Button, ListenersCanBeReplaced) {
    std::vector<std::string> calls;
    Button* button = nullptr;
    test::UIFixture f;
    f.Load([&](GameObject& canvas) {
        button = &ui::CreateButton(canvas, "Room", nullptr, ui::Anchors::Center(), {200, 200}, {},
                                   [&] { calls.push_back("first"); });
        // Joins the listener given to CreateButton in the same list; they run in the order they
        // were added, and RemoveAllListeners drops both.
        button->onClick.AddListener([&] { calls.push_back("second"); });
    });
    f.Tap(CENTRE);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    calls.clear();
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([&] {
        calls.push_back("rebound");
        button->onClick.RemoveAllListeners();  // a listener may change the list while it runs
    });
    f.Tap(CENTRE);
    f.Tap(CENTRE);
    // The first tap runs the listener, which empties the list, so the second tap finds nothing to
    // call.
    EXPECT_EQ(calls, (std::vector<std::string>{"rebound"}));
}

TEST(Button, PressedButtonShrinksWhileTheFingerIsOnIt) {
    int clicks = 0;
    Button* button = nullptr;
    test::UIFixture f;
    f.Load([&](GameObject& canvas) { button = &test::CountingButton(canvas, "B", {200, 200}, {}, clicks); });
    auto* rect = button->gameObject().GetComponent<RectTransform>();
    f.Down(CENTRE);
    EXPECT_TRUE(button->isPressed());
    EXPECT_FLOAT_EQ(rect->visualScale, 0.92f);
    // 200 units are 100 px on screen, and the pressed scale makes that 92 px. The screen rectangle
    // follows visualScale, while size() does not.
    EXPECT_NEAR(rect->ScreenRect().width, 200 * 0.5f * 0.92f, 0.01f);
    f.Move(CENTRE + Vector2{0, 200});  // off the button
    EXPECT_FLOAT_EQ(rect->visualScale, 1.0f);
    // The press still belongs to this button after the finger leaves, so coming back shrinks it
    // again and the release counts as one click.
    f.Move(CENTRE);
    EXPECT_FLOAT_EQ(rect->visualScale, 0.92f);
    f.Up(CENTRE);
    EXPECT_FLOAT_EQ(rect->visualScale, 1.0f);
    EXPECT_EQ(clicks, 1);
    // The layout itself never changed.
    EXPECT_EQ(rect->size(), Vector2(200, 200));
}

TEST(Button, EnabledOverlayCanvasSwallowsTapsAndReportsTheBlock) {
    int clicks = 0, overlayTaps = 0;
    Button* button = nullptr;
    Canvas* overlay = nullptr;
    test::UIFixture f;
    // Two canvases are needed, so the scene is built directly instead of through the fixture's
    // single-canvas Load.
    f.t.LoadBuilt("UI", [&](Scene& s) {
        GameObject& hud = ui::CreateCanvas(s, "HUD", 0);
        button = &test::CountingButton(hud, "Room", {200, 200}, {}, clicks);
        // The higher order, 10 against 0, puts this canvas above the HUD for touches.
        GameObject& loading = ui::CreateCanvas(s, "Loading", 10);
        // A full-screen picture: the overlay covers the screen.
        ui::CreateImage(loading, "Blocker", nullptr, ui::Anchors::Stretch(), {}, {},
                        Color::Hex(0x3A2E4F, 0.6f));
        overlay = loading.GetComponent<Canvas>();
        // While its canvas is disabled, the full-screen image must not take taps; the first tap
        // below checks this.
        overlay->SetEnabled(false);
        (void)overlayTaps;
    });
    f.Tap(CENTRE);
    EXPECT_EQ(clicks, 1);
    overlay->SetEnabled(true);
    f.Tap(CENTRE);
    EXPECT_EQ(clicks, 1) << "the overlay takes the tap";
    std::string why;
    EXPECT_FALSE(button->CanPress(&why));
    // The refusal names the widget in the way, not the canvas it belongs to.
    EXPECT_NE(why.find("covered by Blocker"), std::string::npos) << why;
    // The raw touch is still there for everyone, marked as begun over the interface.
    f.Down(CENTRE);
    // Asserted rather than expected, because GetTouch(0) on the next line needs a touch to exist.
    ASSERT_EQ(f.t->input().touchCount(), 1);
    EXPECT_TRUE(f.t->input().GetTouch(0).beganOverUI);
    f.Up(CENTRE);
    // A group that lets touches through makes the overlay transparent to them.
    overlay->gameObject().AddComponent<CanvasGroup>().blocksRaycasts = false;
    f.Tap(CENTRE);
    EXPECT_EQ(clicks, 2);
}

TEST(Button, TouchesBeganOverTheInterfaceAreMarked) {
    int clicks = 0;
    test::UIFixture f;
    f.Load([&](GameObject& canvas) {
        test::CountingButton(canvas, "B", {200, 200}, {}, clicks);
        auto& label = ui::CreateText(canvas, "Label", "Hi", 40, ui::Anchors::Center(), {200, 100}, {0, 400});
        // With this off the label does not count as interface. It sits 400 units, or 200 px, from
        // the centre, exactly where the third case touches, so that case expects false despite the
        // visible text.
        label.raycastTarget = false;
    });
    struct Case {
        Vector2 at;
        bool overUI;
    };
    for (const Case& c : {Case{CENTRE, true}, Case{{10, 10}, false}, Case{CENTRE + Vector2{0, 200}, false}}) {
        f.Down(c.at);
        ASSERT_EQ(f.t->input().touchCount(), 1);
        EXPECT_EQ(f.t->input().GetTouch(0).beganOverUI, c.overUI) << c.at.x << "," << c.at.y;
        // Ends each touch before the next case, which expects to find exactly one.
        f.Up(c.at);
    }
}
