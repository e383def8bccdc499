// The registry finds sprites, sounds, prefabs and data by resource path and never fails the caller.
#include "engine/assets/AssetRegistry.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/assets/AssetTestSupport.h"
#include "tests/support/TestEngine.h"

using namespace engine;
using engine::test::AssetFolder;
using engine::test::FakeImageCodec;
using engine::test::LogLines;

namespace {

using AssetRegistryTest = engine::test::RegistryTest;

// Drives a registry over a scratch folder: each test writes small files or registers entries, asks
// for assets by resource path, then checks the result and what was logged. Pictures are short text
// files read by the fake codec, so sizes can be chosen freely without real images. Repeated
// requests are compared by pointer, which shows that the registry shares what it loaded. Failed
// requests must still return something usable and log their reason once.
TEST_F(AssetRegistryTest, SpritesLoadFromTheirPathsAndAreShared) {
    folder.Picture("art/Clothes/Hats/None.png", 40, 30);
    folder.Picture("art/Clothes/Hair/Brown Bob Hairstyle.png", 12, 16);

    SpritePtr hat = registry.GetSprite("Clothes/Hats/None");
    ASSERT_TRUE(hat);
    EXPECT_FALSE(registry.IsPlaceholder(hat));
    EXPECT_EQ(hat->name, "Clothes/Hats/None");
    EXPECT_EQ(hat->rect(), (Rect{0, 0, 40, 30}));
    // No settings file was written for this picture, so 100 is the default scale.
    EXPECT_EQ(hat->pixelsPerUnit(), 100.0f);
    // Pixel (39, 29) is the last one of a 40 by 30 picture, so reading it also shows that the
    // whole area was filled.
    EXPECT_EQ(hat->texture()->GetPixel32(39, 29), FakeImageCodec::PIXEL);
    // Pointer equality, not equal content: a second request must return the same object, and the
    // texture lookup must reach the one the sprite already uses.
    EXPECT_EQ(registry.GetSprite("Clothes/Hats/None"), hat);
    EXPECT_EQ(registry.GetTexture("Clothes/Hats/None"), hat->texture());
    EXPECT_EQ(registry.GetSprite("Clothes/Hair/Brown Bob Hairstyle")->texture()->width(), 12);
    EXPECT_TRUE(registry.HasSprite("Clothes/Hats/None"));
    EXPECT_FALSE(registry.HasSprite("Clothes/Hats/Crown"));
}

TEST_F(AssetRegistryTest, RegistrationsAndSettingsFilesShapeTheSprite) {
    folder.Picture("art/ui/panel.png", 256, 128);
    // The settings file shares the picture's name, with ".png" replaced by ".sprite.json", and is
    // picked up without any registration.
    folder.Write("art/ui/panel.sprite.json",
                 R"({"border": [72, 10, 72, 20], "pixelsPerUnit": 50, "pivot": [0, 1]})");
    folder.Picture("art/shared/round.png", 64, 64);
    folder.Picture("art/atlas.png", 100, 100);

    SpritePtr panel = registry.GetSprite("ui/panel");
    EXPECT_EQ(panel->border(), (SpriteBorder{72, 10, 72, 20}));
    EXPECT_EQ(panel->pixelsPerUnit(), 50.0f);
    EXPECT_EQ(panel->pivot().x, 0.0f);
    EXPECT_EQ(panel->pivot().y, 1.0f);

    // An alias points a resource path at another picture, with settings of its own.
    registry.RegisterSprite("Clothes/Glasses/None",
                            SpriteSource{.file = "shared/round.png", .pixelsPerUnit = 200});
    // The rectangle cuts a 30 by 40 piece at (10, 20) out of the 100 by 100 picture, so several
    // sprites can share one file.
    registry.RegisterSprite("atlas/star", SpriteSource{.file = "atlas.png", .rect = Rect{10, 20, 30, 40}});
    // No picture exists at the path asked for; the width of 64 can only come from
    // shared/round.png.
    EXPECT_EQ(registry.GetSprite("Clothes/Glasses/None")->texture()->width(), 64);
    EXPECT_EQ(registry.GetSprite("Clothes/Glasses/None")->pixelsPerUnit(), 200.0f);
    EXPECT_EQ(registry.GetSprite("atlas/star")->rect(), (Rect{10, 20, 30, 40}));
    EXPECT_EQ(registry.SpriteFile("Clothes/Glasses/None"), folder.root / "art/shared/round.png");

    // A sprite made in code is handed out as it is.
    SpritePtr made = Sprite::Create(Texture::Create(3, 3));
    registry.RegisterSprite("generated/dot", made);
    EXPECT_EQ(registry.GetSprite("generated/dot"), made);
    EXPECT_TRUE(registry.HasSprite("generated/dot"));
}

TEST_F(AssetRegistryTest, MissingSpritesDrawALabelledPlaceholderAndLogOnce) {
    folder.Picture("art/placeholder.png", 24, 24);
    folder.Write("art/broken.png", "not a picture");
    // The picture itself is valid, but its settings give two border numbers where the panel's
    // settings above give four, so only the settings can fail.
    folder.Write("art/ui/bad.png", "FAKEIMG 4 4");
    folder.Write("art/ui/bad.sprite.json", "{\"border\": [1, 2]}");
    struct Case {
        const char* path;
        const char* reason;
    };
    // Three different ways to fail: no file, a file the codec rejects, and a path refused by the
    // path rules. The reasons differ so that the log tells them apart.
    const Case cases[] = {
        {"Clothes/Hats/Crown", "has no picture"},
        {"broken", "cannot decode"},
        {"../secret", "not a valid resource path"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // A new recorder for each case starts with no lines, so the count below covers this path's
        // two requests and nothing from earlier cases.
        LogLines log;
        SpritePtr first = registry.GetSprite(c.path);
        SpritePtr again = registry.GetSprite(c.path);
        ASSERT_TRUE(first);
        EXPECT_EQ(first, again);
        EXPECT_TRUE(registry.IsPlaceholder(first));
        // The placeholder carries the path that was asked for, so each missing sprite can be
        // recognised and needs an object of its own.
        EXPECT_EQ(first->name, c.path);
        // The width of 24 shows that art/placeholder.png from this folder was used as the picture.
        EXPECT_EQ(first->texture()->width(), 24);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].find(c.path), std::string::npos);
        EXPECT_NE(log.lines()[0].find(c.reason), std::string::npos) << log.lines()[0];
    }
    // A broken settings file is reported and the picture still loads with default settings.
    LogLines log;
    SpritePtr bad = registry.GetSprite("ui/bad");
    EXPECT_FALSE(registry.IsPlaceholder(bad));
    EXPECT_TRUE(bad->border().IsZero());
    ASSERT_EQ(log.Containing("bad.sprite.json").size(), 1u);
    EXPECT_NE(log.lines()[0].find("border"), std::string::npos);
}

// The scratch folder holds no art/placeholder.png here, so the fallback itself is missing. The
// registry must then supply a texture without any file, and still log the missing sprite once.
TEST_F(AssetRegistryTest, WithoutThePlaceholderPictureAPlainOneIsDrawn) {
    LogLines log;
    SpritePtr missing = registry.GetSprite("nowhere");
    ASSERT_TRUE(missing && missing->texture());
    EXPECT_TRUE(registry.IsPlaceholder(missing));
    EXPECT_GT(missing->texture()->width(), 0);
    EXPECT_EQ(log.Containing("nowhere").size(), 1u);
}

TEST_F(AssetRegistryTest, PrefabsAreRegisteredByPathAndFallBackToTheirPicture) {
    folder.Picture("art/Textures/Furnitures/BedRoom/Object03/Prefabs/Bed.png", 20, 10);
    // The registered function fills in the root object it is given; the "Brim" child checked later
    // shows that it ran for the instantiated hat.
    registry.RegisterPrefab("Clothes/Hats/Piratehat", [](GameObject& root) { root.CreateChild("Brim"); });
    EXPECT_TRUE(registry.HasPrefab("Clothes/Hats/Piratehat"));
    // Having a picture does not count as having a prefab, even though GetPrefab still returns
    // something that can be instantiated for that path.
    EXPECT_FALSE(registry.HasPrefab("Textures/Furnitures/BedRoom/Object03/Prefabs/Bed"));

    // Declared before the engine so that it is destroyed after it, and recording starts before any
    // prefab is requested.
    LogLines log;
    ::test::TestEngine t;
    // The pointers are filled inside the scene builder and read after LoadBuilt returns, while the
    // engine object is still alive.
    GameObject* hat = nullptr;
    GameObject* bed = nullptr;
    GameObject* lamp = nullptr;
    t.LoadBuilt("Room", [&](Scene&) {
        hat = &t->Instantiate(registry.GetPrefab("Clothes/Hats/Piratehat"), nullptr, "Hat");
        bed = &t->Instantiate(registry.GetPrefab("Textures/Furnitures/BedRoom/Object03/Prefabs/Bed"), nullptr,
                              "Bed");
        lamp = &t->Instantiate(registry.GetPrefab("Textures/Furnitures/BedRoom/Object04/Prefabs/Lamp"),
                               nullptr, "Lamp");
    });

    EXPECT_NE(hat->transform().Find("Brim"), nullptr);
    // A picture-only object needs no code: it shows the sprite of the same path.
    ASSERT_NE(bed->GetComponent<SpriteRenderer>(), nullptr);
    EXPECT_EQ(bed->GetComponent<SpriteRenderer>()->sprite,
              registry.GetSprite("Textures/Furnitures/BedRoom/Object03/Prefabs/Bed"));
    // Neither prefab nor picture: a placeholder on screen and one warning naming the prefab.
    ASSERT_NE(lamp->GetComponent<SpriteRenderer>(), nullptr);
    EXPECT_TRUE(registry.IsPlaceholder(lamp->GetComponent<SpriteRenderer>()->sprite));
    EXPECT_EQ(log.Containing("prefab 'Textures/Furnitures/BedRoom/Object04/Prefabs/Lamp'").size(), 1u);
    // The bed fell back to its picture, which is a normal case and must not be logged as a missing
    // prefab.
    EXPECT_EQ(log.Containing("Object03").size(), 0u);
}

TEST_F(AssetRegistryTest, DataAssetsLoadFromJson) {
    folder.Write("data/catalogues/food.json", R"({"rows": [{"itemName": "Apple", "price": 5}]})");
    nlohmann::json food = registry.LoadJson("catalogues/food");
    EXPECT_EQ(food["rows"][0]["itemName"], "Apple");
    // The ".json" ending is optional: both spellings lead to the same file and give equal data.
    EXPECT_EQ(registry.LoadJson("catalogues/food.json"), food);

    // Registered data takes precedence even though the same path was already loaded from disk, so
    // the one row read above gives way to an empty list.
    registry.RegisterData("catalogues/food", {{"rows", nlohmann::json::array()}});
    EXPECT_TRUE(registry.LoadJson("catalogues/food")["rows"].empty());
}

TEST_F(AssetRegistryTest, DataAssetErrorsNameTheFile) {
    folder.Write("data/broken.json", "{\n  \"rows\": [1, 2,\n}\n");
    struct Case {
        const char* path;
        std::vector<std::string> mentions;
    };
    const Case cases[] = {
        {"broken", {"data/broken.json", "'broken'", "line 3"}},
        {"catalogues/none", {"data/catalogues/none.json", "'catalogues/none'", "cannot open"}},
        {"../../etc/passwd", {"'../../etc/passwd'", "not a valid resource path"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        nlohmann::json out;
        std::string error;
        // This form returns false and hands the message to the caller, so the caller decides what
        // to do with it.
        EXPECT_FALSE(registry.TryLoadJson(c.path, out, error));
        for (const std::string& mention : c.mentions)
            EXPECT_NE(error.find(mention), std::string::npos) << error;

        // The logging form reports once and hands back an object whose lookups keep their defaults.
        LogLines log;
        nlohmann::json first = registry.LoadJson(c.path);
        nlohmann::json second = registry.LoadJson(c.path);
        EXPECT_TRUE(first.is_object() && first.empty());
        // An empty object is needed for this to work: value() on a null JSON value throws, while
        // on an object without the key it returns the given default, here 7.
        EXPECT_EQ(first.value("price", 7), 7);
        ASSERT_EQ(log.lines().size(), 1u);
        // Both forms must produce the same text, so the logged line is compared with the message
        // that TryLoadJson gave.
        EXPECT_EQ(log.lines()[0], error);
    }
}

TEST_F(AssetRegistryTest, SoundsLoadByPathAndMissingOnesAreSilent) {
    // copy_file does not create parent folders, so the folder has to exist before the real click
    // sound is copied in.
    std::filesystem::create_directories(folder.root / "sounds/ui");
    std::filesystem::copy_file(engine::test::BuiltAssets() / "sounds/ui/click.wav",
                               folder.root / "sounds/ui/click.wav");
    // These 12 bytes look like the start of a WAVE file but hold no format or data chunk, so the
    // file exists and still cannot be loaded.
    folder.Write("sounds/ui/broken.wav", "RIFF....WAVE");

    auto click = registry.GetAudioClip("ui/click");
    ASSERT_TRUE(click);
    EXPECT_EQ(click->frequency(), 44100);
    EXPECT_GT(click->sampleCount(), 0u);
    EXPECT_EQ(registry.GetAudioClip("ui/click"), click);

    for (const char* path : {"ui/missing", "ui/broken"}) {
        SCOPED_TRACE(path);
        LogLines log;
        auto silent = registry.GetAudioClip(path);
        // The second request is there for its log output only: the count below must stay at one.
        registry.GetAudioClip(path);
        ASSERT_TRUE(silent);
        // Silence must still have samples, so a clip that is merely empty does not pass; the loop
        // then checks that each one is zero.
        EXPECT_GT(silent->sampleCount(), 0u);
        for (float sample : silent->data()) ASSERT_EQ(sample, 0.0f);
        EXPECT_EQ(log.Containing(path).size(), 1u);
    }
}

TEST_F(AssetRegistryTest, UnusedAssetsAreReleasedAndHeldOnesKept) {
    folder.Picture("art/a.png", 2, 2);
    folder.Picture("art/b.png", 2, 2);
    SpritePtr held = registry.GetSprite("a");
    // A weak pointer does not keep the sprite alive. The shared pointer returned by GetSprite is
    // gone at the end of this statement, which leaves no owner in the test.
    std::weak_ptr<Sprite> dropped = registry.GetSprite("b");
    registry.UnloadUnused();
    EXPECT_TRUE(dropped.expired());
    // The test still holds the first sprite, so a reloaded copy would have a different address and
    // this comparison would fail.
    EXPECT_EQ(registry.GetSprite("a"), held);
}

}  // namespace
