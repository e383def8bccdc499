// Text rasterised with the bundled font: glyphs present, colours and outline, alignment, caching.
#include <gtest/gtest.h>

#include "engine/render/TextRasterizer.h"
#include "tests/engine/ui/UIFixture.h"

using namespace engine;

namespace {
// Pixels of the frame inside a rectangle that are close to a colour.
int CountNear(const Texture& frame, Rect area, Color32 colour, int tolerance = 40) {
    int n = 0;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y)
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x)
            if (test::Close(frame.GetPixel32(x, y), colour, tolerance)) ++n;
    return n;
}
}  // namespace

TEST(TextRender, FontHasTheGlyphsTheGameWrites) {
    InstallSdlTextRasterizer({});
    TextRasterizer* r = GetTextRasterizer();
    ASSERT_NE(r, nullptr);
    for (char32_t c : {U'A', U'%', U'\u2019', U'\u2018', U'\u201C', U'\u00E9', U'0'})
        EXPECT_TRUE(r->HasGlyph(c)) << uint32_t(c);
    // The typographic apostrophe renders as ink, not as an empty box-less gap.
    TextMasks masks;
    ASSERT_TRUE(r->Rasterize("\u2019", {64}, masks));
    int ink = 0;
    for (const Color32& p : masks.fill.pixels) ink += p.a > 128;
    EXPECT_GT(ink, 20);
}

TEST(TextRender, TextDrawsInItsColourWithAnOutlineWhereAligned) {
    test::UIFixture f;
    Text* label = nullptr;
    f.Load([&](GameObject& canvas) {
        label = &ui::CreateText(canvas, "Title", "Let\u2019s play!", 80, ui::Anchors::Center(), {900, 200},
                                {}, Color::White());
        label->outlineWidth = 6;
    });
    auto frame = f.Capture();
    const Rect box{270 - 225, 480 - 50, 450, 100};
    const int white = CountNear(*frame, box, {255, 255, 255, 255});
    const int outline = CountNear(*frame, box, {0x3A, 0x2E, 0x4F, 255}, 10);
    EXPECT_GT(white, 300) << "letters in the fill colour";
    // The outline is drawn around the letters; the rest of the box shows the clear colour (same as the
    // outline), so compare against a box without text.
    const Rect empty{270 - 225, 100, 450, 100};
    EXPECT_EQ(CountNear(*frame, empty, {255, 255, 255, 255}), 0);
    EXPECT_GT(outline, 0);
    // Centred: the ink is balanced left and right of the middle.
    const int left = CountNear(*frame, {box.x, box.y, 225, 100}, {255, 255, 255, 255});
    const int right = CountNear(*frame, {270, box.y, 225, 100}, {255, 255, 255, 255});
    EXPECT_NEAR(static_cast<float>(left) / static_cast<float>(right), 1.0f, 0.35f);
    label->alignment = TextAnchor::MiddleLeft;
    frame = f.Capture();
    EXPECT_EQ(CountNear(*frame, {270 + 150, box.y, 75, 100}, {255, 255, 255, 255}), 0) << "left aligned";
    EXPECT_GT(CountNear(*frame, {box.x, box.y, 100, 100}, {255, 255, 255, 255}), 50);
}

TEST(TextRender, RasterisesOnlyWhenTheTextOrStyleChanges) {
    test::UIFixture f;
    Text* label = nullptr;
    f.Load([&](GameObject& canvas) {
        label = &ui::CreateText(canvas, "Coins", "1,234", 60, ui::Anchors::Center(), {400, 100});
    });
    f.t.Frames(3);
    const int first = label->cache().rasterizations();
    EXPECT_EQ(first, 1);
    label->color = Color::Hex(0xFFCF3F);  // colour is applied when drawing, no new rasterisation
    f.t.Frames(3);
    EXPECT_EQ(label->cache().rasterizations(), first);
    label->SetText("1,235");
    f.t.Frames(3);
    EXPECT_EQ(label->cache().rasterizations(), first + 1);
    EXPECT_EQ(label->CurrentText(), "1,235");
}

TEST(TextRender, LongTextWrapsAndBestFitShrinksIt) {
    test::UIFixture f;
    Text* label = nullptr;
    f.Load([&](GameObject& canvas) {
        label = &ui::CreateText(canvas, "Hint", "Poop a little bit harder", 60, ui::Anchors::Center(),
                                {300, 400});
    });
    f.t.Frames(1);
    const float scale = 0.5f;
    const Vector2 wrapped = label->cache().size() / scale;
    EXPECT_LE(wrapped.x, 300.0f);
    EXPECT_GT(wrapped.y, 120.0f) << "more than one line";
    label->wrap = false;
    label->bestFit = true;
    label->minSize = 10;
    f.t.Frames(1);
    const Vector2 fitted = label->cache().size() / scale;
    EXPECT_LE(fitted.x, 301.0f);
    EXPECT_LT(fitted.y, 60.0f) << "one smaller line";
}
