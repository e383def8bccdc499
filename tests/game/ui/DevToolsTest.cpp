// The developer keys through the engine's keyboard input: each does its one thing when the host enabled
// them, and nothing at all in a player's run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/services/fake/FakeDeviceService.h"
#include "game/frame/Rooms.h"
#include "game/progression/Wallet.h"
#include "game/progression/XpLevel.h"
#include "game/ui/DevTools.h"
#include "tests/game/rooms/RoomFixture.h"
#include "tests/support/TempDir.h"

namespace {

using game::DevTools;

// Runs a room with a fake device, a screenshot handler that records paths and a restart callback
// that counts, so what a key does shows up in the fields here or in the saved values.
struct DevToolsTest : test::RoomFixture {
    engine::FakeDeviceService* device = nullptr;
    engine::test::TempDir folder;
    int restarts = 0;
    std::vector<std::string> captures;

    void Start(bool dev) {
        auto fake = std::make_unique<engine::FakeDeviceService>();
        // The raw pointer is taken before the move, which leaves fake empty. The services own the
        // device from then on; this pointer just looks at it.
        device = fake.get();
        services.device = std::move(fake);
        // No file is written here, yet returning true reports a capture as done. Two presses in a
        // row must still get different numbers.
        t->screenshotHandler = [this](const std::string& path) {
            captures.push_back(path);
            return true;
        };
        if (dev) DevTools::Enable(*t.engine, {folder.path / "shots", [this] { ++restarts; }});
        // Saved before the room is entered. The expected values build on them: 40 coins become 140
        // and 120 experience becomes 220, one step of 100 each.
        engine::Prefs::SetInt(game::Constants::COINS, 40);
        engine::Prefs::SetInt(game::Constants::XP_LEVEL, 120);
        Enter(game::Constants::LIVINGROOM);
    }
    // Press and release each get a frame of their own. Without the released frame, a second press
    // of the same key would look like one key held down, and the repeated screenshots and speed
    // changes would not register.
    void Key(engine::Key key) {
        t->input().QueueKey(key, true);
        Frames(1);
        t->input().QueueKey(key, false);
        Frames(1);
    }
    static float Energy(const char* name) { return game::EnergyHandler::StoredEnergy(name); }
};

TEST_F(DevToolsTest, EachKeyDoesItsThing) {
    Start(true);
    Key(DevTools::COINS);
    EXPECT_EQ(engine::Prefs::GetInt(game::Constants::COINS), 140);
    Key(DevTools::EXPERIENCE);
    EXPECT_EQ(engine::Prefs::GetInt(game::Constants::XP_LEVEL), 220);
    // Emptying comes before filling, so the 100 checked afterwards must come from the second key
    // and not from energies that were full already.
    Key(DevTools::EMPTY_ENERGIES);
    for (const std::string& energy : game::Rooms::Energies())
        EXPECT_EQ(Energy(energy.c_str()), 0.0f) << energy;
    Key(DevTools::FILL_ENERGIES);
    for (const std::string& energy : game::Rooms::Energies())
        EXPECT_EQ(Energy(energy.c_str()), 100.0f) << energy;
    Key(DevTools::VIBRATE);
    EXPECT_EQ(device->Vibrations(), 1);
    // Three speeds in a ring: 1 goes to 4, then 0.25, then 1 again. The fourth press shows that
    // the ring starts over.
    for (float scale : {4.0f, 0.25f, 1.0f, 4.0f}) {  // from the normal speed
        Key(DevTools::TIME_SCALE);
        EXPECT_EQ(t->time().timeScale, scale);
    }
    Key(DevTools::SCREENSHOT);
    Key(DevTools::SCREENSHOT);
    ASSERT_EQ(captures.size(), 2u);
    EXPECT_EQ(std::filesystem::path(captures[0]).filename(), "screenshot_0001.png");
    EXPECT_EQ(std::filesystem::path(captures[1]).filename(), "screenshot_0002.png");
    EXPECT_EQ(std::filesystem::path(captures[0]).parent_path(), folder.path / "shots");
    // Pressed last because it removes the saved values that the earlier checks read.
    Key(DevTools::WIPE);
    EXPECT_FALSE(engine::Prefs::HasKey(game::Constants::COINS));
    EXPECT_FALSE(engine::Prefs::HasKey(game::Constants::XP_LEVEL));
    EXPECT_EQ(restarts, 1);
}

TEST_F(DevToolsTest, NumberedCapturesNeverWriteOverOldOnes) {
    Start(true);
    std::filesystem::create_directories(folder.path / "shots");
    // With 1 and 2 taken on disk before the first press, the next free number is 3, although this
    // run has captured nothing yet.
    for (const char* old : {"screenshot_0001.png", "screenshot_0002.png"})
        std::ofstream(folder.path / "shots" / old) << "old";
    Key(DevTools::SCREENSHOT);
    ASSERT_EQ(captures.size(), 1u);
    EXPECT_EQ(std::filesystem::path(captures[0]).filename(), "screenshot_0003.png");
}

TEST_F(DevToolsTest, APlayersRunIgnoresEveryKey) {
    Start(false);
    for (engine::Key key : {DevTools::COINS, DevTools::EXPERIENCE, DevTools::EMPTY_ENERGIES,
                            DevTools::VIBRATE, DevTools::TIME_SCALE, DevTools::SCREENSHOT, DevTools::WIPE})
        Key(key);
    EXPECT_EQ(engine::Prefs::GetInt(game::Constants::COINS), 40);
    EXPECT_EQ(engine::Prefs::GetInt(game::Constants::XP_LEVEL), 120);
    // 50 is neither the 0 that the emptying key leaves nor the 100 of the filling key.
    EXPECT_EQ(Energy(game::Constants::LIVINGROOM_ENERGY), 50.0f);
    EXPECT_EQ(device->Vibrations(), 0);
    EXPECT_EQ(t->time().timeScale, 1.0f);
    EXPECT_TRUE(captures.empty());
    EXPECT_EQ(restarts, 0);
    // Without Enable the scene has no object of the tools at all, rather than one that ignores its
    // input.
    EXPECT_EQ(t->scenes().activeScene()->Find(DevTools::OBJECT_NAME), nullptr);
}

}  // namespace
