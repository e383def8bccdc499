// World sprites drawn through the camera into the offscreen surface, read back pixel by pixel.
#include <gtest/gtest.h>

#include "engine/render/SortingLayers.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;

namespace {
// Each test builds a small scene, captures a frame with the software device and samples pixels at
// positions worked out from world units. Solid colours far apart from each other make a sample
// unambiguous, and samples are kept some pixels away from sprite edges so that edge rounding
// cannot decide the result. AddCamera must be part of the scene, because its view and background
// colour are what the expected positions and empty areas rely on.
constexpr Color32 RED{255, 0, 0, 255};
constexpr Color32 BLUE{0, 0, 255, 255};
constexpr Color32 GREEN{0, 255, 0, 255};
constexpr Color32 BACKGROUND{10, 20, 30, 255};
// The default camera (size 5 on a 960 px tall surface) shows 96 px per world unit; the centre is (270, 480).
constexpr int CX = 270, CY = 480;

// Leaves the orthographic size at its default, on which the 96 px per unit used throughout
// depends.
void AddCamera(Scene& s) {
    GameObject& cam = s.CreateObject("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().localPosition = {0, 0, -10};
    cam.AddComponent<Camera>().backgroundColor = Color32(BACKGROUND).ToColor();
}

// Returns the renderer so that a test can go on to set its layer, order, colour or flip. The
// reference belongs to a component owned by the scene.
SpriteRenderer& AddSprite(Scene& s, const char* name, SpritePtr sprite, Vector3 at = {}) {
    GameObject& o = s.CreateObject(name);
    o.transform().localPosition = at;
    return o.AddComponent<SpriteRenderer>(std::move(sprite));
}

// A 2 x 1 texture, left pixel red and right pixel blue, shown as a 1 x 0.5 unit sprite.
SpritePtr TwoColourSprite() {
    auto t = Texture::Create(2, 1);
    t->SetPixel32(0, 0, RED);
    t->SetPixel32(1, 0, BLUE);
    // Point filtering keeps the two colours from blending into each other when the two pixels are
    // stretched over many screen pixels.
    t->filterMode = FilterMode::Point;
    return Sprite::Create(t, 2.0f);
}
}  // namespace

TEST(SpriteRender, SpriteCoversItsWorldRectangleThroughTheCamera) {
    test::RenderFixture f;
    f.t.LoadBuilt("Room", [](Scene& s) {
        AddCamera(s);
        AddSprite(s, "Red", test::RenderFixture::SolidSprite(RED), {1, 1, 0});  // 1 x 1 unit at (1, 1)
    });
    auto frame = f.Capture();
    ASSERT_EQ(frame->width(), 540);
    ASSERT_EQ(frame->height(), 960);
    EXPECT_TRUE(test::Near(frame->GetPixel32(CX + 96, CY + 96), RED));
    // The sprite reaches 48 px from its centre, so 45 px is just inside and the 52 px used next is
    // just outside.
    EXPECT_TRUE(test::Near(frame->GetPixel32(CX + 96 - 45, CY + 96 + 45), RED));
    EXPECT_TRUE(test::Near(frame->GetPixel32(CX + 96 - 52, CY + 96), BACKGROUND));
    EXPECT_TRUE(test::Near(frame->GetPixel32(CX + 96, CY + 96 + 52), BACKGROUND));
    EXPECT_TRUE(test::Near(frame->GetPixel32(CX, CY), BACKGROUND));
}

TEST(SpriteRender, DrawOrderFollowsLayerThenOrderThenDepth) {
    struct Case {
        const char* name;
        const char* redLayer;
        int redOrder;
        float redZ;
        const char* blueLayer;
        int blueOrder;
        float blueZ;
        Color32 expectedOnTop;
    };
    // A lower z is nearer, since the camera stands at z = -10 and looks along +z: red at -1 is 9
    // units away and blue at 1 is 11. The two equal-sorting cases put first red and then blue
    // nearer, although red is created first in both, so creation order cannot pass them.
    const Case cases[] = {
        {"higher order draws on top", "Default", 2, 0, "Default", 1, 0, RED},
        {"lower order draws below", "Default", -1, 0, "Default", 0, 0, BLUE},
        {"layer beats order", "Foreground", -50, 0, "Default", 50, 0, RED},
        {"background layer stays behind", "Background", 99, 0, "Default", 0, 0, BLUE},
        {"equal sorting: nearer the camera on top", "Default", 0, -1, "Default", 0, 1, RED},
        {"equal sorting: farther one below", "Default", 0, 2, "Default", 0, 1, BLUE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::RenderFixture f;
        f.t.LoadBuilt("Room", [&](Scene& s) {
            AddCamera(s);
            auto& red = AddSprite(s, "Red", test::RenderFixture::SolidSprite(RED), {0, 0, c.redZ});
            red.SetSortingLayer(c.redLayer);
            red.sortingOrder = c.redOrder;
            // Half a unit to the right makes the sprites overlap by half, so both can also be seen
            // alone.
            auto& blue = AddSprite(s, "Blue", test::RenderFixture::SolidSprite(BLUE), {0.5f, 0, c.blueZ});
            blue.SetSortingLayer(c.blueLayer);
            blue.sortingOrder = c.blueOrder;
        });
        auto frame = f.Capture();
        // Red covers CX - 48 to CX + 48 and blue CX to CX + 96. So CX + 24 lies in the overlap, CX
        // - 30 in red alone and CX + 80 in blue alone.
        EXPECT_TRUE(test::Near(frame->GetPixel32(CX + 24, CY), c.expectedOnTop)) << "overlap";
        EXPECT_TRUE(test::Near(frame->GetPixel32(CX - 30, CY), RED)) << "red alone";
        EXPECT_TRUE(test::Near(frame->GetPixel32(CX + 80, CY), BLUE)) << "blue alone";
    }
}

TEST(SpriteRender, ColourAlphaFlipAndHiddenObjects) {
    test::RenderFixture f;
    SpriteRenderer* half = nullptr;
    SpriteRenderer* flipped = nullptr;
    GameObject* hidden = nullptr;
    f.t.LoadBuilt("Room", [&](Scene& s) {
        AddCamera(s);
        half = &AddSprite(s, "Half", test::RenderFixture::SolidSprite({255, 255, 255, 255}), {-1.5f, 0, 0});
        // The tint multiplies the texture, so a white texture shows the tint itself.
        half->color = Color(1, 0, 0, 0.5f);
        flipped = &AddSprite(s, "Flipped", TwoColourSprite(), {1.5f, 0, 0});
        flipped->flipX = true;
        hidden = &s.CreateObject("Hidden");
        hidden->AddComponent<SpriteRenderer>(test::RenderFixture::SolidSprite(GREEN));
        // The hidden sprite sits at the origin, so a background pixel at the centre proves that it
        // was not drawn.
        hidden->SetActive(false);
    });
    auto frame = f.Capture();
    // Half-transparent red over the background.
    const Color32 blended{static_cast<uint8_t>((255 + 10) / 2), 10, 15, 255};
    // Half of red plus half of the background gives (132, 10, 15). The tolerance is a little wider
    // to allow for rounding in the blend.
    EXPECT_TRUE(test::Near(frame->GetPixel32(CX - 144, CY), blended, 4));
    // Mirrored: blue on the left half, red on the right.
    EXPECT_TRUE(test::Near(frame->GetPixel32(CX + 144 - 20, CY), BLUE));
    EXPECT_TRUE(test::Near(frame->GetPixel32(CX + 144 + 20, CY), RED));
    EXPECT_TRUE(test::Near(frame->GetPixel32(CX, CY), BACKGROUND));
    // Turning the object by 180 degrees about y mirrors it the same way.
    flipped->flipX = false;
    // The flip is switched off first, because two mirrorings would cancel out. The turned sprite
    // shows its back, so this also needs back faces to be drawn.
    flipped->transform().localEulerAngles = {0, 180, 0};
    frame = f.Capture();
    EXPECT_TRUE(test::Near(frame->GetPixel32(CX + 144 - 20, CY), BLUE));
    EXPECT_TRUE(test::Near(frame->GetPixel32(CX + 144 + 20, CY), RED));
}

TEST(SpriteRender, TextureOffsetScrollsARepeatingBackground) {
    test::RenderFixture f;
    SpriteRenderer* strip = nullptr;
    f.t.LoadBuilt("Room", [&](Scene& s) {
        AddCamera(s);
        strip = &AddSprite(s, "Strip", TwoColourSprite());
        strip->transform().localScale = {4, 4, 1};  // 4 x 2 units, two pixels of 2 units each
    });
    struct Case {
        float offset;
        Color32 left, right;  // at x = -1 and x = +1 units
    };
    // An offset of 1 is one whole texture width, so 0.5 moves by one of the two pixels and swaps
    // the colours. Whole parts drop out, so 2.5 looks like 0.5, and negative offsets wrap too.
    const Case cases[] = {
        {0.0f, RED, BLUE}, {0.5f, BLUE, RED}, {1.0f, RED, BLUE}, {-0.5f, BLUE, RED}, {2.5f, BLUE, RED}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        strip->textureOffset = {c.offset, 0};
        auto frame = f.Capture();
        // The strip is 384 px wide and each colour fills 192 px, so 96 px either side of the
        // middle is the centre of a colour.
        EXPECT_TRUE(test::Near(frame->GetPixel32(CX - 96, CY), c.left));
        EXPECT_TRUE(test::Near(frame->GetPixel32(CX + 96, CY), c.right));
    }
    // Tiling twice shows the two colours twice across the same quad.
    strip->textureOffset = {0, 0};
    // The offset is reset first, since the last case left it at 2.5. Two tiles make four bands of
    // 96 px, with centres at -144, -48, 48 and 144 px from the middle.
    strip->textureScale = {2, 1};
    auto frame = f.Capture();
    EXPECT_TRUE(test::Near(frame->GetPixel32(CX - 144, CY), RED));
    EXPECT_TRUE(test::Near(frame->GetPixel32(CX - 48, CY), BLUE));
    EXPECT_TRUE(test::Near(frame->GetPixel32(CX + 48, CY), RED));
    EXPECT_TRUE(test::Near(frame->GetPixel32(CX + 144, CY), BLUE));
}

TEST(SpriteRender, RotatedSpriteTurnsAboutItsPivot) {
    test::RenderFixture f;
    f.t.LoadBuilt("Room", [](Scene& s) {
        AddCamera(s);
        // A 2 x 0.5 unit bar turned upright.
        auto t = Texture::Create(200, 50, RED);
        auto& bar = AddSprite(s, "Bar", Sprite::Create(t, 100.0f));
        bar.transform().localEulerAngles = {0, 0, 90};
    });
    auto frame = f.Capture();
    // The bar is 192 x 48 px. Upright it reaches 96 px up and down but only 24 px sideways, so
    // each of these three samples would give the opposite colour if the rotation were ignored.
    EXPECT_TRUE(test::Near(frame->GetPixel32(CX, CY + 80), RED));
    EXPECT_TRUE(test::Near(frame->GetPixel32(CX, CY - 80), RED));
    EXPECT_TRUE(test::Near(frame->GetPixel32(CX + 80, CY), BACKGROUND));
}
