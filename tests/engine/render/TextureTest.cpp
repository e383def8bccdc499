// Texture pixels in memory, PNG encoding and decoding, and reading rendered pixels back.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/ImageCodec.h"
#include "engine/render/RenderTexture.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;

// Follows texture pixels from memory to PNG and back, from a render target back to memory, and
// from memory to the screen. Pixel edits change the memory copy, and Apply raises the version and
// makes the next draw show them. Tests that use no RenderFixture install the image codec
// themselves before they encode or decode.
TEST(Texture, PixelsReadBackWhatWasWrittenAndIgnoreOutOfRange) {
    auto t = Texture::Create(4, 3, {1, 2, 3, 4});
    EXPECT_EQ(t->GetPixel32(3, 2), Color32(1, 2, 3, 4));
    t->SetPixel32(0, 0, {255, 0, 0, 255});
    t->SetPixel(3, 2, Color(0, 1, 0, 0.5f));
    // The next three writes lie just past the left, right and top edges. In a flat array (4, 0)
    // would be index 4, which is pixel (0, 1), so a range check on the index alone would not catch
    // it.
    t->SetPixel32(-1, 0, {9, 9, 9, 9});
    t->SetPixel32(4, 0, {9, 9, 9, 9});
    t->SetPixel32(0, 3, {9, 9, 9, 9});
    EXPECT_EQ(t->GetPixel32(0, 0), Color32(255, 0, 0, 255));
    // An alpha of 0.5 is 127.5 in bytes and is rounded up to 128.
    EXPECT_EQ(t->GetPixel32(3, 2), Color32(0, 255, 0, 128));
    // Reading outside the texture gives a default Color32 rather than failing.
    EXPECT_EQ(t->GetPixel32(-1, 0), Color32());
    EXPECT_EQ(t->GetPixel32(0, 3), Color32());
    // Row-major, bottom row first: pixel (x, y) is at x + y * width.
    EXPECT_EQ(t->GetPixels32()[3 + 2 * 4], Color32(0, 255, 0, 128));
    const uint64_t version = t->version();
    t->Apply();
    EXPECT_GT(t->version(), version);
    // A pixel array of the wrong size is refused whole.
    t->SetPixels32(std::vector<Color32>(5, {7, 7, 7, 7}));
    EXPECT_EQ(t->GetPixel32(0, 0), Color32(255, 0, 0, 255));
    // Twelve is 4 * 3, the exact pixel count, so this array is accepted and replaces the whole
    // content.
    t->SetPixels32(std::vector<Color32>(12, {7, 7, 7, 7}));
    EXPECT_EQ(t->GetPixel32(2, 1), Color32(7, 7, 7, 7));
}

TEST(Texture, PngRoundTripKeepsEveryPixelAndItsOrientation) {
    InstallSdlImageCodec();
    auto t = Texture::Create(5, 3);
    // Red rises with x and green with y, so every pixel differs and a mirrored or upside-down
    // image would not compare equal. The largest values are 200 and the lowest alpha is 255 - 160
    // = 95, so no byte wraps.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            t->SetPixel32(x, y,
                          {static_cast<uint8_t>(x * 50), static_cast<uint8_t>(y * 100), 7,
                           static_cast<uint8_t>(255 - x * 40)});
    const std::vector<uint8_t> png = t->EncodePNG();
    // Must be an ASSERT, because the lines below index into the data.
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');
    EXPECT_EQ(png[2], 'N');
    EXPECT_EQ(png[3], 'G');
    auto back = Texture::LoadPNG(png);
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->width(), 5);
    ASSERT_EQ(back->height(), 3);
    EXPECT_EQ(back->GetPixels32(), t->GetPixels32());

    const std::string path = std::string(LUMI_BUILD_DIR) + "/texture-roundtrip.png";
    ASSERT_TRUE(t->SavePNG(path));
    auto loaded = Texture::LoadFromFile(path);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->GetPixels32(), t->GetPixels32());
    auto sprite = Sprite::LoadFromFile(path, 50.0f);
    ASSERT_NE(sprite, nullptr);
    // 5 x 3 pixels at 50 pixels per unit make 0.1 x 0.06 units.
    EXPECT_EQ(sprite->size(), Vector2(0.1f, 0.06f));
    std::filesystem::remove(path);
}

TEST(Texture, BadInputLoadsAsNothing) {
    // With a codec in place, the null results come from the bad input and not from a lack of a
    // decoder.
    InstallSdlImageCodec();
    EXPECT_EQ(Texture::LoadPNG({}), nullptr);
    EXPECT_EQ(Texture::LoadPNG({1, 2, 3, 4, 5}), nullptr);
    EXPECT_EQ(Texture::LoadFromFile("/nonexistent/picture.png"), nullptr);
    EXPECT_EQ(Sprite::LoadFromFile("/nonexistent/picture.png"), nullptr);
}

TEST(Texture, CameraRendersIntoATextureThatReadsBack) {
    test::RenderFixture f;
    auto target = RenderTexture::Create(72, 120);
    Camera* textureCamera = nullptr;
    f.t.LoadBuilt("Paint", [&](Scene& s) {
        GameObject& cam = s.CreateObject("TextureCamera");
        cam.transform().localPosition = {0, 0, -10};
        textureCamera = &cam.AddComponent<Camera>();
        textureCamera->orthographicSize = 6;  // 120 px for 12 units: 10 px per unit
        textureCamera->targetTexture = target;
        textureCamera->backgroundColor = Color::White();
        GameObject& stamp = s.CreateObject("Stamp");
        stamp.transform().localPosition = {-2, 3, 0};
        stamp.AddComponent<SpriteRenderer>(
            test::RenderFixture::SolidSprite({255, 0, 0, 255}, 100));  // 1 unit
    });
    // The texture camera is rendered by an explicit call, with no frame run beforehand.
    textureCamera->Render();
    auto pixels = Texture::Create(1, 1);
    // The destination starts as 1 x 1 and is resized to the area read, as the size checks below
    // confirm.
    ASSERT_TRUE(f.render().ReadPixels(*target, 0, 0, 72, 120, *pixels));
    ASSERT_EQ(pixels->width(), 72);
    ASSERT_EQ(pixels->height(), 120);
    // The stamp's centre: 36 - 20 = 16 across, 60 + 30 = 90 up.
    EXPECT_TRUE(test::Near(pixels->GetPixel32(16, 90), {255, 0, 0, 255}));
    // The stamp is 10 px square and covers about 85 to 95 in height, so 100 is already above it.
    EXPECT_TRUE(test::Near(pixels->GetPixel32(16, 100), {255, 255, 255, 255}));
    EXPECT_TRUE(test::Near(pixels->GetPixel32(60, 10), {255, 255, 255, 255}));
    // A part of the target reads back on its own, counted from the bottom-left.
    auto part = Texture::Create(1, 1);
    ASSERT_TRUE(f.render().ReadPixels(*target, 10, 85, 10, 10, *part));
    // Pixel (6, 5) of a part that starts at (10, 85) is (16, 90) of the target, the stamp's centre
    // again.
    EXPECT_TRUE(test::Near(part->GetPixel32(6, 5), {255, 0, 0, 255}));
    // The screen camera list does not include the texture camera.
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST(Texture, ChangedPixelsAreUploadedAgainBeforeTheNextDraw) {
    test::RenderFixture f;
    auto t = Texture::Create(10, 10, {255, 0, 0, 255});
    f.t.LoadBuilt("Room", [&](Scene& s) {
        GameObject& cam = s.CreateObject("Camera");
        cam.transform().localPosition = {0, 0, -10};
        cam.AddComponent<Camera>();
        s.CreateObject("Picture").AddComponent<SpriteRenderer>(Sprite::Create(t, 10.0f));
    });
    // This first capture puts the red pixels on the device, so the next one can show that Fill
    // alone leaves that copy unchanged.
    EXPECT_TRUE(test::Near(f.Capture()->GetPixel32(270, 480), {255, 0, 0, 255}));
    t->Fill({0, 0, 255, 255});
    EXPECT_TRUE(test::Near(f.Capture()->GetPixel32(270, 480), {255, 0, 0, 255})) << "not applied yet";
    t->Apply();
    EXPECT_TRUE(test::Near(f.Capture()->GetPixel32(270, 480), {0, 0, 255, 255}));
}
