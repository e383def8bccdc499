// The scroll view: normalised position, dragging, spring-back, inertia, and drags that cancel clicks.
#include <gtest/gtest.h>

#include "tests/engine/ui/UIFixture.h"

using namespace engine;

namespace {
constexpr Vector2 CENTRE{270, 480};

// A 600 x 200 strip view with 1800 units of content: 1200 units hidden.
struct Strip {
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    int clicks = 0;
    void Build(GameObject& canvas) {
        scroll =
            &ui::CreateScrollView(canvas, "Strip", ui::Anchors::Center(), {600, 200}, {}, true, {1800, 0});
        content = scroll->content.get();
        Button& b = ui::CreateButton(content->gameObject(), "Room", nullptr, ui::Anchors::Left(), {180, 180},
                                     {10, 0}, [this] { ++clicks; });
        b.gameObject().GetComponent<RectTransform>()->pivot = {0, 0.5f};
    }
    float contentLeft() const { return content->transform().localPosition.x; }
};
}  // namespace

TEST(ScrollRect, NormalizedPositionMapsTheHiddenPartOfTheContent) {
    test::UIFixture f;
    Strip strip;
    f.Load([&](GameObject& canvas) { strip.Build(canvas); });
    EXPECT_NEAR(strip.scroll->horizontalNormalizedPosition(), 0.0f, 1e-4f);
    struct Case {
        float normalized;
        float contentX;  // content's left edge relative to the view's pivot (the view spans -300..300)
    };
    for (const Case& c : {Case{0, -300}, Case{1, -1500}, Case{0.5f, -900}, Case{0.25f, -600}}) {
        strip.scroll->SetHorizontalNormalizedPosition(c.normalized);
        EXPECT_NEAR(strip.contentLeft(), c.contentX, 0.01f) << c.normalized;
        EXPECT_NEAR(strip.scroll->horizontalNormalizedPosition(), c.normalized, 1e-4f);
    }
    // Moving the content directly (a saved strip position) reads back the same way.
    strip.content->transform().localPosition.x = -1200;
    EXPECT_NEAR(strip.scroll->horizontalNormalizedPosition(), 0.75f, 1e-4f);
}

TEST(ScrollRect, DragMovesTheContentAndTakesThePressFromTheButton) {
    test::UIFixture f;
    Strip strip;
    f.Load([&](GameObject& canvas) { strip.Build(canvas); });
    const float start = strip.contentLeft();
    // The finger starts on the room button and moves 100 px (200 canvas units) left.
    const Vector2 onButton = CENTRE + Vector2{-140, 0};
    f.Drag(onButton, onButton + Vector2{-100, 0}, 5, false);
    EXPECT_TRUE(strip.scroll->dragging());
    EXPECT_NEAR(strip.contentLeft(), start - 200, 0.5f);
    f.Up(onButton + Vector2{-100, 0});
    EXPECT_EQ(strip.clicks, 0) << "a drag is not a click";
    // A plain tap on the button still clicks.
    strip.scroll->SetHorizontalNormalizedPosition(0);
    f.Tap(onButton);
    EXPECT_EQ(strip.clicks, 1);
}

TEST(ScrollRect, OverPulledContentSpringsBackAndFlungContentGlides) {
    test::UIFixture f;
    Strip strip;
    f.Load([&](GameObject& canvas) { strip.Build(canvas); });
    const float start = strip.contentLeft();
    // Pull right past the start: elastic, so it moves less than the finger.
    f.Drag(CENTRE, CENTRE + Vector2{100, 0}, 5, false);
    const float pulled = strip.contentLeft() - start;
    EXPECT_GT(pulled, 0.0f);
    EXPECT_LT(pulled, 200.0f);
    f.Up(CENTRE + Vector2{100, 0});
    f.t.Frames(90);
    EXPECT_NEAR(strip.contentLeft(), start, 0.5f) << "springs back to the edge";

    // A quick fling to the left keeps moving after the release and slows down.
    f.Drag(CENTRE, CENTRE + Vector2{-120, 0}, 3, true);
    const float released = strip.contentLeft();
    f.t.Frames(5);
    const float after = strip.contentLeft();
    EXPECT_LT(after, released);
    f.t.Frames(300);
    EXPECT_EQ(strip.scroll->velocity(), Vector2());
    EXPECT_GE(strip.scroll->horizontalNormalizedPosition(), 0.0f);
    EXPECT_LE(strip.scroll->horizontalNormalizedPosition(), 1.0f + 1e-3f);
}

TEST(ScrollRect, ClampedContentNeverLeavesItsRange) {
    test::UIFixture f;
    Strip strip;
    f.Load([&](GameObject& canvas) {
        strip.Build(canvas);
        strip.scroll->movementType = ScrollMovement::Clamped;
    });
    f.Drag(CENTRE, CENTRE + Vector2{150, 0}, 5, false);
    EXPECT_NEAR(strip.scroll->horizontalNormalizedPosition(), 0.0f, 1e-4f);
    f.Up(CENTRE + Vector2{150, 0});
    // Two long drags to the left, 800 units each, push well past the 1200 hidden units.
    f.Drag(CENTRE + Vector2{140, 0}, CENTRE + Vector2{-260, 0}, 4, true);
    f.Drag(CENTRE + Vector2{140, 0}, CENTRE + Vector2{-260, 0}, 4, true);
    f.t.Frames(60);
    EXPECT_NEAR(strip.scroll->horizontalNormalizedPosition(), 1.0f, 1e-3f);
}
