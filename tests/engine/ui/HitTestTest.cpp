// Which widget a point hits: transparent pixels, canvas sorting, masks and groups.
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "tests/engine/ui/UIFixture.h"

using namespace engine;

namespace {
// Probes decide which widget receives a screen point, either by tapping and counting button clicks
// or by asking the fixture's UI for a raycast and comparing the hit object's name. Widgets are
// built inside the load callback, and pointers kept from there let a test change them and probe
// again. Probe offsets are screen pixels, while widget sizes are canvas units at two units per
// pixel, so a 200-unit image reaches 50 px from its centre.
constexpr Vector2 CENTRE{270, 480};

// A 100 x 100 picture whose left half is opaque and right half fully transparent.
SpritePtr HalfOpaqueSprite() {
    // The loops write columns 0 to 49 and leave the rest alone, so the right half depends on a new
    // texture starting transparent.
    auto t = Texture::Create(100, 100);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 50; ++x) t->SetPixel32(x, y, {255, 255, 255, 255});
    return Sprite::Create(t, 100.0f);
}

// The returned pointer belongs to the hit object's name, so use it before that object is renamed
// or destroyed. A miss gives a literal instead of null.
const char* NameAt(test::UIFixture& f, Vector2 p) {
    GameObject* hit = f.ui().Raycast(p);
    return hit ? hit->name.c_str() : "";
}
}  // namespace

TEST(HitTest, ButtonCanIgnoreItsTransparentPixels) {
    // The counters are declared before the fixture and so outlive the widgets whose callbacks
    // refer to them.
    int behind = 0, shaped = 0;
    Image* image = nullptr;
    test::UIFixture f;
    f.Load([&](GameObject& canvas) {
        test::CountingButton(canvas, "Behind", {400, 400}, {}, behind);
        // Created after "Behind", so it lies on top where they overlap. It covers 100 px across,
        // and a probe 25 px right of the centre lands three quarters of the way over the picture,
        // in the transparent half.
        Button& b = ui::CreateButton(canvas, "Shaped", HalfOpaqueSprite(), ui::Anchors::Center(), {200, 200},
                                     {}, [&] { ++shaped; });
        image = b.gameObject().GetComponent<Image>();
    });
    // Without a threshold the whole rectangle counts.
    f.Tap(CENTRE + Vector2{25, 0});
    EXPECT_EQ(shaped, 1);
    image->alphaHitTestMinimumThreshold = 0.5f;
    f.Tap(CENTRE + Vector2{25, 0});  // transparent half: falls through to the button behind
    EXPECT_EQ(shaped, 1);
    EXPECT_EQ(behind, 1);
    f.Tap(CENTRE + Vector2{-25, 0});  // opaque half
    EXPECT_EQ(shaped, 2);
}

TEST(HitTest, CanvasesHitInSortingOrderAndNestedCanvasesCanOverride) {
    test::UIFixture f;
    Canvas* low = nullptr;
    Canvas* nested = nullptr;
    f.t.LoadBuilt("UI", [&](Scene& s) {
        GameObject& top = ui::CreateCanvas(s, "Top", 5);
        ui::CreateImage(top, "TopImage", nullptr, ui::Anchors::Center(), {200, 200});
        GameObject& bottom = ui::CreateCanvas(s, "Bottom", 1);  // created later, sorts lower
        ui::CreateImage(bottom, "BottomImage", nullptr, ui::Anchors::Center(), {400, 400});
        GameObject& popup = ui::CreateNestedCanvas(bottom, "Popup", 9);
        ui::CreateImage(popup, "PopupImage", nullptr, ui::Anchors::Center(), {100, 100}, {0, 0});
        low = bottom.GetComponent<Canvas>();
        nested = popup.GetComponent<Canvas>();
    });
    // From the centre the popup reaches 25 px, the top image 50 px and the bottom image 100 px, so
    // offsets 0, 40 and 80 peel off one canvas at a time.
    EXPECT_STREQ(NameAt(f, CENTRE), "PopupImage");
    EXPECT_STREQ(NameAt(f, CENTRE + Vector2{40, 0}), "TopImage");
    EXPECT_STREQ(NameAt(f, CENTRE + Vector2{80, 0}), "BottomImage");
    nested->sortingOrder = 3;  // now between the two root canvases
    EXPECT_STREQ(NameAt(f, CENTRE), "TopImage");
    nested->overrideSorting = false;  // draws inline with its parent canvas again
    // Raises the parent above the top canvas's 5. The popup's own order of 3 would still lose, so
    // hitting it next proves that it now follows its parent.
    low->sortingOrder = 6;
    EXPECT_STREQ(NameAt(f, CENTRE), "PopupImage");
    nested->SetEnabled(false);  // a disabled canvas hides its subtree
    EXPECT_STREQ(NameAt(f, CENTRE), "BottomImage");
}

TEST(HitTest, MasksAndGroupsLimitWhatCanBeHit) {
    test::UIFixture f;
    GameObject* strip = nullptr;
    f.Load([&](GameObject& canvas) {
        Image& window = ui::CreateImage(canvas, "Window", nullptr, ui::Anchors::Center(), {200, 200});
        window.gameObject().AddComponent<RectMask>();
        // The window stops being a target itself but still clips its child.
        window.raycastTarget = false;
        // Content reaching far past the window.
        ui::CreateImage(window.gameObject(), "Content", nullptr, ui::Anchors::Center(), {1000, 100});
        strip = &ui::CreateImage(canvas, "Strip", nullptr, ui::Anchors::Center(), {100, 100}, {0, 500})
                     .gameObject();
    });
    EXPECT_STREQ(NameAt(f, CENTRE + Vector2{40, 0}), "Content");
    EXPECT_STREQ(NameAt(f, CENTRE + Vector2{120, 0}), "") << "outside the mask";
    EXPECT_STREQ(NameAt(f, CENTRE + Vector2{0, 250}), "Strip");
    strip->AddComponent<CanvasGroup>().blocksRaycasts = false;
    EXPECT_STREQ(NameAt(f, CENTRE + Vector2{0, 250}), "");
    // Both switches are on again before the image is disabled, which leaves the disabled image as
    // the sole cause of the miss.
    strip->GetComponent<Image>()->raycastTarget = true;
    strip->GetComponent<CanvasGroup>()->blocksRaycasts = true;
    strip->GetComponent<Image>()->SetEnabled(false);
    EXPECT_STREQ(NameAt(f, CENTRE + Vector2{0, 250}), "") << "a disabled image";
}

TEST(HitTest, RotatedAndScaledWidgetsHitWhereTheyAreDrawn) {
    test::UIFixture f;
    RectTransform* bar = nullptr;
    f.Load([&](GameObject& canvas) {
        bar = ui::CreateImage(canvas, "Bar", nullptr, ui::Anchors::Center(), {400, 40}).rectTransform();
    });
    EXPECT_STREQ(NameAt(f, CENTRE + Vector2{90, 0}), "Bar");
    bar->transform().localEulerAngles = {0, 0, 90};
    EXPECT_STREQ(NameAt(f, CENTRE + Vector2{90, 0}), "");
    EXPECT_STREQ(NameAt(f, CENTRE + Vector2{0, 90}), "Bar");
    bar->transform().localScale = {0.25f, 1, 1};  // scale applies before the turn: the bar is now 100 long
    EXPECT_STREQ(NameAt(f, CENTRE + Vector2{0, 90}), "");
    // The bar now reaches 25 px up from the centre, so 20 hits and 90 misses. Scaling after the
    // turn would have left it 100 px tall each way.
    EXPECT_STREQ(NameAt(f, CENTRE + Vector2{0, 20}), "Bar");
}
