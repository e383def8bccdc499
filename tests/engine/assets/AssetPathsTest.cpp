// Resource paths map to files inside the asset folder, and nothing else.
#include "engine/assets/AssetPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/engine/assets/AssetTestSupport.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Pins down how resource paths turn into file paths, which paths are refused and where the asset
// root is found. One table row carries a resource path through the sprite, sound and data mappings
// together, so a change to one kind shows up beside the other two. The root test changes the
// environment of the whole process, so it works through a guard object that puts the old value
// back.
struct Mapping {
    const char* resourcePath;
    const char* sprite;
    const char* sound;
    const char* data;
};

TEST(AssetPaths, ResourcePathsMapToFilesByKind) {
    const Mapping table[] = {
        {"Clothes/Hats/None", "art/Clothes/Hats/None.png", "sounds/Clothes/Hats/None.wav",
         "data/Clothes/Hats/None.json"},
        {"Clothes/Hair/Brown Bob Hairstyle", "art/Clothes/Hair/Brown Bob Hairstyle.png",
         "sounds/Clothes/Hair/Brown Bob Hairstyle.wav", "data/Clothes/Hair/Brown Bob Hairstyle.json"},
        {"Textures/Furnitures/BedRoom/Object03/Prefabs/Bed",
         "art/Textures/Furnitures/BedRoom/Object03/Prefabs/Bed.png",
         "sounds/Textures/Furnitures/BedRoom/Object03/Prefabs/Bed.wav",
         "data/Textures/Furnitures/BedRoom/Object03/Prefabs/Bed.json"},
        {"Textures/Foods/12", "art/Textures/Foods/12.png", "sounds/Textures/Foods/12.wav",
         "data/Textures/Foods/12.json"},
        // A path naming its own extension keeps it; any other dot is part of the name.
        {"ui/coin.png", "art/ui/coin.png", "sounds/ui/coin.png.wav", "data/ui/coin.png.json"},
        {"ui/click.wav", "art/ui/click.wav.png", "sounds/ui/click.wav", "data/ui/click.wav.json"},
        {"catalogues/food.json", "art/catalogues/food.json.png", "sounds/catalogues/food.json.wav",
         "data/catalogues/food.json"},
        {"items/v1.2", "art/items/v1.2.png", "sounds/items/v1.2.wav", "data/items/v1.2.json"},
    };
    for (const Mapping& m : table) {
        SCOPED_TRACE(m.resourcePath);
        EXPECT_EQ(AssetPaths::SpriteFile(m.resourcePath), fs::path(m.sprite));
        EXPECT_EQ(AssetPaths::SoundFile(m.resourcePath), fs::path(m.sound));
        EXPECT_EQ(AssetPaths::DataFile(m.resourcePath), fs::path(m.data));
    }
}

TEST(AssetPaths, PathsThatCouldLeaveTheAssetFolderAreRefused) {
    const char* unsafe[] = {"",   "/etc/passwd", "../settings", "art/../../x", "a/./b",    "a//b",
                            "a/", "..",          "a\\..\\b",    "bad\nname",   "tab\there"};
    for (const char* path : unsafe) {
        SCOPED_TRACE(path);
        // The check and the three mappings must agree: a refused path gives an empty optional, not
        // a path that the caller would still have to inspect.
        EXPECT_FALSE(AssetPaths::IsSafe(path));
        EXPECT_EQ(AssetPaths::SpriteFile(path), std::nullopt);
        EXPECT_EQ(AssetPaths::SoundFile(path), std::nullopt);
        EXPECT_EQ(AssetPaths::DataFile(path), std::nullopt);
    }
    // Dots are refused only when they make up a whole segment, as in "a/./b" or "..". Inside a
    // longer name such as "a..b" they are ordinary characters.
    EXPECT_TRUE(AssetPaths::IsSafe("a..b/c...d"));
}

TEST(AssetPaths, SpriteSettingsSitBesideThePicture) {
    EXPECT_EQ(AssetPaths::SpriteSettingsFile("/x/art/ui/panel.png"), fs::path("/x/art/ui/panel.sprite.json"));
}

// Restores an environment variable when the test ends.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied into a string before the change below, because setenv or
        // unsetenv may invalidate the pointer that getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

  private:
    // Only the pointer is kept, so the name must outlive this object; the string literals used
    // here do.
    const char* name_;
    // Empty when the variable was not set at all, which differs from being set to an empty string:
    // the destructor unsets in the first case and sets in the second.
    std::optional<std::string> old_;
};

TEST(AssetPaths, RootComesFromTheEnvironmentOrBesideTheExecutable) {
    {
        // The inner block ends this override before the next guard is made, so that one saves the
        // original value and not "/somewhere/else".
        ScopedEnv env("LUMI_ASSETS", "/somewhere/else");
        EXPECT_EQ(AssetPaths::FindRoot(), fs::path("/somewhere/else"));
    }
    ScopedEnv env("LUMI_ASSETS", nullptr);
    // The tests binary lives in <build>/tests, so the build's asset folder is found one level up.
    EXPECT_EQ(fs::weakly_canonical(AssetPaths::FindRoot()), fs::weakly_canonical(test::BuiltAssets()));
}

}  // namespace
