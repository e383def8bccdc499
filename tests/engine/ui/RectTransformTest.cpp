// Rectangle layout: anchors, pivots and sizes, the canvas scale, and keeping positions on resize.
#include <gtest/gtest.h>

#include "tests/engine/ui/UIFixture.h"

using namespace engine;

// Checks where rectangles end up on screen and what happens to them when the screen, the transform
// or the parent changes. Rectangles are created in canvas units inside the load callback, and
// their screen rectangles are then read back in pixels, which ties anchors, pivot, size and canvas
// scale together in one result. Tests that change something afterwards run at least one frame
// before reading, so that layout can respond.
TEST(RectTransform, AnchorsPivotAndSizePlaceTheRectangle) {
    struct Case {
        const char* name;
        ui::Anchors anchors;
        Vector2 size;
        Vector2 position;
        Rect screen;  // expected pixels on the 540 x 960 surface (canvas 1080 x 1920 at scale 0.5)
    };
    // Corner anchors also put the pivot in that corner: at top right the right edge is 540 - 10 =
    // 530 px, and the left edge is 100 px further in, at 430. On a stretched axis the size is
    // added to the parent's, so -100 gives 1080 - 100 = 980 units, or 490 px.
    const Case cases[] = {
        {"centred", ui::Anchors::Center(), {200, 100}, {}, {220, 455, 100, 50}},
        {"centred and moved", ui::Anchors::Center(), {200, 100}, {100, -200}, {270, 355, 100, 50}},
        {"top-right corner", ui::Anchors::TopRight(), {200, 100}, {-20, -40}, {430, 890, 100, 50}},
        {"bottom-left corner", ui::Anchors::BottomLeft(), {200, 100}, {20, 40}, {10, 20, 100, 50}},
        {"stretched with insets", ui::Anchors::Stretch(), {-100, -200}, {}, {25, 50, 490, 860}},
        {"top band", ui::Anchors::StretchTop(), {0, 300}, {}, {0, 810, 540, 150}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::UIFixture f;
        RectTransform* rect = nullptr;
        f.Load(
            [&](GameObject& canvas) { rect = &ui::CreateRect(canvas, "R", c.anchors, c.size, c.position); });
        const Rect r = rect->ScreenRect();
        EXPECT_NEAR(r.x, c.screen.x, 0.01f);
        EXPECT_NEAR(r.y, c.screen.y, 0.01f);
        EXPECT_NEAR(r.width, c.screen.width, 0.01f);
        EXPECT_NEAR(r.height, c.screen.height, 0.01f);
        // The anchored position reads back in canvas units, unaffected by the scale.
        EXPECT_EQ(rect->anchoredPosition(), c.position);
    }
}

TEST(RectTransform, CanvasScaleBlendsWidthAndHeight) {
    struct Case {
        int width, height;
        float scale;
    };
    // Reference 1080 x 1920, matching width and height equally (geometric mean of both ratios).
    const Case cases[] = {{1080, 1920, 1.0f},
                          {540, 960, 0.5f},
                          {2160, 3840, 2.0f},
                          {1536, 2048, std::sqrt(1536.0f / 1080 * 2048.0f / 1920)},
                          {1920, 1080, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        test::UIFixture f(c.width, c.height);
        Canvas* canvas = nullptr;
        f.Load([&](GameObject& root) { canvas = root.GetComponent<Canvas>(); });
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
        // The canvas is the screen divided by the scale, not the reference size: at 1920 x 1080
        // the scale is 1 and the canvas is 1920 units wide.
        EXPECT_NEAR(canvas->canvasSize().x, c.width / c.scale, 0.01f);
    }
}

namespace {
// Counts size notices sent to the object it is attached to. The first layout may already add some,
// so compare against an earlier count instead of zero.
class SizeWatcher : public Component, public IRectSizeHandler {
  public:
    int notices = 0;
    void OnRectSizeChanged() override { ++notices; }
};
}  // namespace

TEST(RectTransform, ResizingTheScreenKeepsAnchoredPositionsAndReportsSizeChanges) {
    test::UIFixture f;
    RectTransform* corner = nullptr;
    SizeWatcher* watcher = nullptr;
    f.Load([&](GameObject& canvas) {
        corner = &ui::CreateRect(canvas, "Corner", ui::Anchors::TopRight(), {100, 100}, {-50, -50});
        RectTransform& band = ui::CreateRect(canvas, "Band", ui::Anchors::StretchTop(), {0, 200});
        watcher = &band.gameObject().AddComponent<SizeWatcher>();
    });
    f.t.Frames(1);
    const int before = watcher->notices;
    f.t.Frames(2);
    EXPECT_EQ(watcher->notices, before) << "no change, no notice";
    // The window turns to landscape.
    f.t->screen() = {960, 540, 160};
    // The screen description and the device surface are set separately, and both must have the new
    // size before the next frame.
    f.device->Resize(960, 540);
    f.t.Frames(1);
    EXPECT_EQ(corner->anchoredPosition(), Vector2(-50, -50));
    const Rect r = corner->ScreenRect();
    const float scale = corner->canvas()->scaleFactor();
    // The scale happens to stay 0.5, so the right edge should be at 960 - 25 = 935 px.
    EXPECT_NEAR(r.x + r.width, 960 - 50 * scale, 0.01f);
    EXPECT_NEAR(r.y + r.height, 540 - 50 * scale, 0.01f);
    // The band's width follows the canvas, which goes from 1080 to 1920 units.
    EXPECT_GT(watcher->notices, before);
}

TEST(RectTransform, TweenedTransformMovesTheWidget) {
    test::UIFixture f;
    RectTransform* panel = nullptr;
    f.Load([&](GameObject& canvas) {
        panel = &ui::CreateRect(canvas, "Panel", ui::Anchors::Center(), {200, 200});
    });
    panel->transform().localPosition.x += 300;  // what a slide tween does
    panel->transform().localScale = {0.5f, 0.5f, 1};
    f.t.Frames(1);
    // The direct move must be taken over into the anchored position; a layout pass that restored
    // the old one would undo the tween.
    EXPECT_EQ(panel->anchoredPosition(), Vector2(300, 0));
    auto centre = panel->ScreenPoint();
    ASSERT_TRUE(centre.has_value());
    EXPECT_NEAR(centre->x, 270 + 150, 0.01f);
    // 200 units at a local scale of 0.5 and a canvas scale of 0.5 make 50 px.
    EXPECT_NEAR(panel->ScreenRect().width, 50, 0.01f);
    // The engine's screen-point hook answers for interface objects too.
    auto hooked = f.t->worldToScreenPoint(panel->gameObject());
    ASSERT_TRUE(hooked.has_value());
    EXPECT_NEAR(hooked->x, 420, 0.01f);
}

TEST(RectTransform, MovingUnderAnotherParentKeepsTheScreenPlace) {
    test::UIFixture f;
    RectTransform* badge = nullptr;
    RectTransform* corner = nullptr;
    f.Load([&](GameObject& canvas) {
        badge = &ui::CreateRect(canvas, "Badge", ui::Anchors::Center(), {80, 80}, {100, 200});
        corner = &ui::CreateRect(canvas, "Corner", ui::Anchors::TopRight(), {300, 300}, {-150, -150});
    });
    f.t.Frames(1);
    const Rect before = badge->ScreenRect();
    // Passing true keeps the place on screen, so the offset has to be worked out anew: the badge
    // was (100, 200) from the canvas centre and is (-140, -460) from the middle of its new parent.
    badge->transform().SetParent(&corner->transform(), true);
    f.t.Frames(2);  // layout passes must not move it against the old parent's anchor point
    const Rect after = badge->ScreenRect();
    EXPECT_NEAR(after.x, before.x, 0.01f);
    EXPECT_NEAR(after.y, before.y, 0.01f);
}
