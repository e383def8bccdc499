// Interface images drawn to the offscreen surface: fill amounts (gauges), slicing, override sprites.
#include <gtest/gtest.h>

#include "tests/engine/ui/UIFixture.h"

using namespace engine;

namespace {
// Draws one image at the middle of the screen, captures the frame and compares chosen pixels with
// the colours expected there. Expected edges are worked out by hand from the canvas size, at two
// canvas units per pixel, and probes are placed on both sides of them. Pixel rows count upwards
// from the bottom of the screen, so a positive y offset lies above the centre. Changes to an image
// show up in the next capture, which lets one test compare several states.
constexpr Color32 GREEN{0x7E, 0xD9, 0x57, 255};
constexpr Color32 CLEAR_COLOUR{0x3A, 0x2E, 0x4F, 255};  // the frame's clear colour without a camera
constexpr Vector2 CENTRE{270, 480};

// One gauge setup with its probe points. A probe marked true must show the fill colour and one
// marked false the clear colour, so a case can catch filling too much as well as too little.
struct FillCase {
    const char* name;
    FillMethod method;
    FillOrigin origin;
    bool clockwise;
    float amount;
    std::vector<std::pair<Vector2, bool>> probes;  // offsets in pixels from the image centre; filled?
};
}  // namespace

// The image spans -100 to 100 px around its centre. A 30% fill from the left is 60 px wide and
// ends at -40, between the probes at -50 and -30; 75% from the bottom ends at +50, between 40 and
// 60. Radial fills are measured as an angle from the top: 60% is 216 degrees, so clockwise the
// probe (-20, -60) at about 198 degrees is filled and (-60, -20) at about 252 is not.
TEST(ImageFill, GaugeFillsFromItsOrigin) {
    // A 400 x 400 canvas-unit image = 200 x 200 px; probes sit 60 px from the centre.
    const std::vector<FillCase> cases = {
        {"horizontal from the left, 30%",
         FillMethod::Horizontal,
         FillOrigin::Left,
         true,
         0.3f,
         {{{-90, 0}, true}, {{-50, 0}, true}, {{-30, 0}, false}, {{60, 0}, false}}},
        {"horizontal from the right, 30%",
         FillMethod::Horizontal,
         FillOrigin::Right,
         true,
         0.3f,
         {{{90, 0}, true}, {{50, 0}, true}, {{30, 0}, false}, {{-60, 0}, false}}},
        {"vertical from the bottom, 75%",
         FillMethod::Vertical,
         FillOrigin::Bottom,
         true,
         0.75f,
         {{{0, -90}, true}, {{0, 40}, true}, {{0, 60}, false}}},
        {"radial from the top clockwise, 25%",
         FillMethod::Radial360,
         FillOrigin::Top,
         true,
         0.25f,
         {{{30, 60}, true}, {{60, 30}, true}, {{-30, 60}, false}, {{60, -30}, false}, {{-60, -60}, false}}},
        {"radial from the top clockwise, 60%",
         FillMethod::Radial360,
         FillOrigin::Top,
         true,
         0.6f,
         {{{60, 60}, true}, {{60, -60}, true}, {{-20, -60}, true}, {{-60, -20}, false}, {{-60, 60}, false}}},
        {"radial from the top anticlockwise, 25%",
         FillMethod::Radial360,
         FillOrigin::Top,
         false,
         0.25f,
         {{{-30, 60}, true}, {{-60, 30}, true}, {{30, 60}, false}}},
        {"radial full",
         FillMethod::Radial360,
         FillOrigin::Top,
         true,
         1.0f,
         {{{-60, 60}, true}, {{60, -60}, true}, {{-60, -60}, true}}},
        {"empty", FillMethod::Horizontal, FillOrigin::Left, true, 0.0f, {{{-90, 0}, false}, {{0, 0}, false}}},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture per case keeps one gauge from being drawn over the next.
        test::UIFixture f;
        f.Load([&](GameObject& canvas) {
            Image& gauge = ui::CreateImage(canvas, "Gauge", nullptr, ui::Anchors::Center(), {400, 400}, {},
                                           Color32(GREEN).ToColor());
            gauge.type = ImageType::Filled;
            gauge.fillMethod = c.method;
            gauge.fillOrigin = c.origin;
            gauge.fillClockwise = c.clockwise;
            gauge.fillAmount = c.amount;
        });
        auto frame = f.Capture();
        for (const auto& [offset, filled] : c.probes) {
            // The centre and the offsets are whole numbers, so the casts below lose nothing.
            const Vector2 p = CENTRE + offset;
            const Color32 got = frame->GetPixel32(static_cast<int>(p.x), static_cast<int>(p.y));
            EXPECT_TRUE(test::Near(got, filled ? GREEN : CLEAR_COLOUR))
                << "at " << offset.x << "," << offset.y;
        }
    }
}

TEST(ImageFill, SlicedPanelKeepsRoundCornersAtAnySize) {
    test::UIFixture f;
    f.Load([&](GameObject& canvas) {
        ShapeStyle style;
        style.fill = {255, 255, 255, 255};
        // A 64 px picture with 24 px corners stretched to a 500 x 200 px panel; at this screen's canvas
        // scale (0.5) a border pixel takes half a screen pixel, so the corners are 12 px round.
        ui::CreateImage(canvas, "Panel", MakeRoundedRectSprite(64, 64, 24, style), ui::Anchors::Center(),
                        {1000, 400});
    });
    auto frame = f.Capture();
    // Half of 500 x 200 px on either side of the centre (270, 480) gives these edges.
    const int left = 20, right = 520, bottom = 380, top = 580;
    const Color32 white{255, 255, 255, 255};
    // The round corner's circle is centred 12 px in from both sides. This pixel is about 15 px
    // from that centre, beyond the 12 px radius, so the background shows.
    EXPECT_TRUE(test::Near(frame->GetPixel32(left + 1, bottom + 1), CLEAR_COLOUR))
        << "the corner is cut round";
    EXPECT_TRUE(test::Near(frame->GetPixel32(right - 2, top - 2), CLEAR_COLOUR));
    // This point is the centre of the corner circle. Stretching the whole picture instead of
    // slicing it would make the corner 187.5 px wide and 75 px tall, and this pixel would then be
    // cut away.
    EXPECT_TRUE(test::Near(frame->GetPixel32(left + 12, bottom + 12), white));
    EXPECT_TRUE(test::Near(frame->GetPixel32(left + 1, 480), white)) << "the straight edge reaches the side";
    EXPECT_TRUE(test::Near(frame->GetPixel32(270, bottom + 1), white));
    EXPECT_TRUE(test::Near(frame->GetPixel32(left - 2, 480), CLEAR_COLOUR));
}

TEST(ImageFill, OverrideSpriteReplacesWhatIsShownUntilCleared) {
    test::UIFixture f;
    Image* image = nullptr;
    const SpritePtr red = test::RenderFixture::SolidSprite({255, 0, 0, 255});
    const SpritePtr blue = test::RenderFixture::SolidSprite({0, 0, 255, 255});
    f.Load([&](GameObject& canvas) {
        image = &ui::CreateImage(canvas, "Icon", red, ui::Anchors::Center(), {200, 200});
    });
    EXPECT_TRUE(test::Near(f.Capture()->GetPixel32(270, 480), {255, 0, 0, 255}));
    image->overrideSprite = blue;
    EXPECT_TRUE(test::Near(f.Capture()->GetPixel32(270, 480), {0, 0, 255, 255}));
    // The override changes what is drawn but leaves the assigned sprite in place, which is what
    // clearing it falls back to.
    EXPECT_EQ(image->sprite, red);
    image->overrideSprite = nullptr;
    EXPECT_TRUE(test::Near(f.Capture()->GetPixel32(270, 480), {255, 0, 0, 255}));
}

TEST(ImageFill, PreserveAspectFitsTheSpriteInsideItsRectangle) {
    test::UIFixture f;
    f.Load([&](GameObject& canvas) {
        auto wide = Sprite::Create(Texture::Create(200, 100, {255, 0, 0, 255}), 100.0f);
        Image& image = ui::CreateImage(canvas, "Wide", wide, ui::Anchors::Center(), {400, 400});
        image.preserveAspect = true;  // 200 x 200 px box, the picture 200 x 100 px in its middle
    });
    auto frame = f.Capture();
    EXPECT_TRUE(test::Near(frame->GetPixel32(270, 480 + 45), {255, 0, 0, 255}));
    // The picture reaches 50 px above the centre, so 45 is red and 60 is background. Stretched
    // over the whole box, it would reach 100 px and cover this probe too.
    EXPECT_TRUE(test::Near(frame->GetPixel32(270, 480 + 60), CLEAR_COLOUR));
    // The width is the limiting side and is used in full, out to 100 px.
    EXPECT_TRUE(test::Near(frame->GetPixel32(270 + 95, 480), {255, 0, 0, 255}));
}
