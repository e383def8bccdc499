// A scene's pictures are decoded in the background before it is built, with honest progress.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/assets/AssetRegistry.h"
#include "tests/engine/assets/AssetTestSupport.h"
#include "tests/support/TestEngine.h"

using namespace engine;
using engine::test::AssetFolder;
using engine::test::FakeImageCodec;
using engine::test::LogLines;

namespace {

using ScenePreparationTest = engine::test::RegistryTest;

// Checks how picture loading is split between PrepareScene, which decodes a scene's registered
// list and keeps the pixels, and GetSprite, which turns them into sprites on request. The tests
// write small pictures to a folder, register their paths under a scene name, prepare the scene and
// then ask for the sprites. IsPrepared holds between decoding and use: failed entries do not get
// it, and making the sprite or unloading unused pictures ends it. Later tests run the preparation
// through the scene manager and from a second thread.
TEST_F(ScenePreparationTest, DecodesTheSceneListAheadAndReportsRisingProgressToOne) {
    folder.Picture("art/Kitchen/Table.png", 30, 20);
    folder.Picture("art/Kitchen/Fridge.png", 16, 40);
    folder.Picture("art/Textures/Foods/1.png", 8, 8);
    folder.Write("art/Kitchen/Broken.png", "garbage");
    // The two bad entries stand before good ones, so a failure that stopped the run would leave
    // Textures/Foods/1 unprepared.
    registry.RegisterScenePreload("Kitchen", {"Kitchen/Table", "Kitchen/Missing", "Kitchen/Fridge",
                                              "Kitchen/Broken", "Textures/Foods/1"});

    std::vector<float> reports;
    registry.PrepareScene("Kitchen", [&](float f) { reports.push_back(f); });

    ASSERT_FALSE(reports.empty());
    // Failed files count as done too, or two bad entries out of five would keep the progress below
    // 1.
    EXPECT_EQ(reports.back(), 1.0f);
    for (size_t i = 1; i < reports.size(); ++i) EXPECT_GT(reports[i], reports[i - 1]);
    EXPECT_GT(reports.size(), 1u) << "progress comes per file, not only at the end";
    EXPECT_TRUE(registry.IsPrepared("Kitchen/Table"));
    EXPECT_TRUE(registry.IsPrepared("Textures/Foods/1"));
    EXPECT_FALSE(registry.IsPrepared("Kitchen/Missing"));
    EXPECT_FALSE(registry.IsPrepared("Kitchen/Broken"));

    // The sprite comes from the decoded pixels: the file is no longer needed.
    std::filesystem::remove(folder.root / "art/Kitchen/Table.png");
    SpritePtr table = registry.GetSprite("Kitchen/Table");
    EXPECT_FALSE(registry.IsPlaceholder(table));
    EXPECT_EQ(table->rect(), (Rect{0, 0, 30, 20}));
    EXPECT_FALSE(registry.IsPrepared("Kitchen/Table"));

    // Failures wait for the game thread, which logs each once and draws a placeholder.
    LogLines log;
    // The log capture starts after the preparation, so the one line counted here comes from
    // GetSprite.
    EXPECT_TRUE(registry.IsPlaceholder(registry.GetSprite("Kitchen/Missing")));
    EXPECT_EQ(log.Containing("Kitchen/Missing").size(), 1u);

    // Unused decoded pictures can be let go.
    registry.UnloadUnused();
    EXPECT_FALSE(registry.IsPrepared("Kitchen/Fridge"));
}

TEST_F(ScenePreparationTest, ASceneWithNothingToPrepareIsAtOnceComplete) {
    folder.Picture("art/a.png", 2, 2);
    registry.RegisterScenePreload("Loaded", {"a"});
    // Made before the preparation and held through it, so the list of "Loaded" has nothing left to
    // decode.
    SpritePtr alreadyMade = registry.GetSprite("a");
    for (const char* scene : {"Unlisted", "Loaded"}) {
        SCOPED_TRACE(scene);
        std::vector<float> reports;
        registry.PrepareScene(scene, [&](float f) { reports.push_back(f); });
        EXPECT_EQ(reports, std::vector<float>{1.0f});
    }
    EXPECT_FALSE(registry.IsPrepared("a"));
    registry.PrepareScene("Loaded", nullptr);
}

TEST_F(ScenePreparationTest, BackgroundSceneLoadsPrepareThroughTheSceneManager) {
    folder.Picture("art/Bathroom/Shower.png", 50, 60);
    registry.RegisterScenePreload("Bathroom", {"Bathroom/Shower"});
    bool preparedWhenBuilt = false;
    SpritePtr shower;

    ::test::TestEngine t;
    registry.AttachTo(t->scenes());
    t->scenes().Register("Bathroom", [&](Scene&) {
        // The flag must be read first, because GetSprite on the next line uses up the decoded
        // picture.
        preparedWhenBuilt = registry.IsPrepared("Bathroom/Shower");
        shower = registry.GetSprite("Bathroom/Shower");
    });
    auto operation = t->scenes().LoadSceneAsync("Bathroom");
    ASSERT_TRUE(operation);
    // The limit turns a load that hangs into a failed assertion after some seconds, and the sleep
    // gives the background work time between frames.
    for (int frame = 0; frame < 5000 && !operation->isDone(); ++frame) {
        t.Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(operation->isDone());
    EXPECT_EQ(operation->progress(), 1.0f);
    EXPECT_TRUE(preparedWhenBuilt);
    ASSERT_TRUE(shower);
    EXPECT_EQ(shower->texture()->height(), 60);
}

TEST_F(ScenePreparationTest, GameThreadAndPreparationShareOneSpritePerPath) {
    std::vector<std::string> paths;
    for (int i = 0; i < 40; ++i) {
        paths.push_back("Room/Item" + std::to_string(i));
        // Each picture has its own width, 4 for Item0 up to 43 for Item39, so a sprite handed out
        // for the wrong path shows.
        folder.Picture("art/" + paths.back() + ".png", 4 + i, 4);
    }
    registry.RegisterScenePreload("Room", paths);

    // The worker takes the list from the front while this thread asks from the back, so both can
    // want the same picture at once.
    std::thread worker([&] { registry.PrepareScene("Room", [](float) {}); });
    std::vector<SpritePtr> seen;
    for (auto it = paths.rbegin(); it != paths.rend(); ++it) seen.push_back(registry.GetSprite(*it));
    worker.join();

    for (size_t i = 0; i < paths.size(); ++i) {
        // The sprites were collected in reverse: seen[0] belongs to paths[39].
        const std::string& path = paths[paths.size() - 1 - i];
        SCOPED_TRACE(path);
        EXPECT_FALSE(registry.IsPlaceholder(seen[i]));
        EXPECT_EQ(registry.GetSprite(path), seen[i]);
        EXPECT_EQ(seen[i]->texture()->width(), 4 + static_cast<int>(paths.size() - 1 - i));
    }
}

}  // namespace
