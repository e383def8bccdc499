// Submarine runner: the payout table, the world's speed and distance, pools that never run dry, the
// shield and the revive, and missions that survive a restart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/storage/Prefs.h"
#include "game/minigames/runner/MiniGame1CoinMission.h"
#include "game/minigames/runner/MiniGame1CrashMission.h"
#include "game/minigames/runner/MiniGame1DistanceMission.h"
#include "game/minigames/runner/MiniGame1GUIManager.h"
#include "game/minigames/runner/MiniGame1LevelGenerator.h"
#include "game/minigames/runner/MiniGame1LevelManager.h"
#include "game/minigames/runner/MiniGame1MissionManager.h"
#include "game/minigames/runner/MiniGame1MovingLayer.h"
#include "game/minigames/runner/MiniGame1PlayerManager.h"
#include "game/minigames/runner/MiniGame1SaveManager.h"
#include "game/minigames/runner/MiniGame1TorpedoLayer.h"
#include "tests/game/minigames/MiniGameSceneFixture.h"

namespace test {
namespace {

using game::MiniGame1GUIManager;
using game::MiniGame1LevelGenerator;
using game::MiniGame1PlayerManager;
using game::MiniGame1SaveManager;
using game::PlayerStatus;

// Runs the submarine game in its scene: a test starts a run with Play, lets frames pass, forces a
// crash or sets a value directly, and then reads the level generator, the player, the panels and
// the stored preferences. The save manager keeps its values in statics that outlive a scene, so
// they are dropped before the scene loads and again after the fixture is torn down. The pointers
// taken in SetUp belong to the loaded scene; a test that loads it again must fetch the ones it
// goes on using. The payout and mission kind tests need no scene.
struct MiniGame1Test : MiniGameSceneFixture {
    MiniGame1LevelGenerator* world = nullptr;
    MiniGame1PlayerManager* sub = nullptr;
    MiniGame1GUIManager* gui = nullptr;
    void SetUp() override {
        MiniGameSceneFixture::SetUp();
        MiniGame1SaveManager::Forget();
        Load(game::Constants::MINI_GAME_1);
        world = MiniGame1LevelGenerator::instance;
        sub = MiniGame1PlayerManager::instance;
        gui = MiniGame1GUIManager::instance;
        ASSERT_TRUE(world && sub && gui);
    }
    void TearDown() override {
        MiniGameSceneFixture::TearDown();
        MiniGame1SaveManager::Forget();
    }
    void Play() {
        Press("buttonPlay");
        t->Frames(1);
    }
    // Sinks the submarine as an obstacle would.
    void Crash() {
        // Hit is called directly, so no obstacle has to be in reach and the moment of the crash is
        // exact.
        sub->Hit();
        t->Frames(1);
    }
};

TEST(MiniGame1Payout, PaysOneCoinPer150Metres) {
    struct Case {
        int metres, coins;
    };
    // Only full steps of 150 m count: 1234 / 150 is 8.2 and pays 8, and 299 still pays 1.
    for (const Case c : {Case{0, 0}, Case{149, 0}, Case{150, 1}, Case{299, 1}, Case{300, 2}, Case{1234, 8}})
        EXPECT_EQ(MiniGame1GUIManager::Payout(c.metres), c.coins) << c.metres;
}

TEST_F(MiniGame1Test, CrashWithoutReviveOpensFinishAndPaysThePet) {
    const int coins = Coins();
    Play();
    // The fraction is cut off for the payout: 300.5 m count as 300, two steps of 150.
    world->distance = 300.5f;
    Crash();
    EXPECT_EQ(Coins(), coins + 2);
    EXPECT_FALSE(Object("pausePanel").activeSelf());
    // The coins are already paid one frame after the crash, while the panel opens later, within
    // these 2.2 s.
    Seconds(2.2f);
    EXPECT_TRUE(Object("pausePanel").activeSelf());
    EXPECT_FALSE(gui->resumeButton->interactable);
    EXPECT_GE(engine::Prefs::GetInt(MiniGame1SaveManager::BEST_DISTANCE, 0), 300);
}

TEST_F(MiniGame1Test, SpeedGrowsLinearlyAndDistanceIsItsIntegral) {
    Play();
    Seconds(10.0f);
    // The rate is read from the world, so the expectations follow when it is tuned. With a rate of
    // 0.01, for example, ten seconds would give a multiplier of 1.1 and 105 m instead of the 100 m
    // of a constant speed.
    const float r = world->speedIncreaseRate;
    EXPECT_NEAR(world->speedMultiplier, 1.0f + r * 10.0f, 0.01f);
    // 10 m/s at 1, growing: the integral of 1 + r t over 10 s.
    EXPECT_NEAR(world->distance, 10.0f * (10.0f + r * 50.0f), 1.5f);
    // Paused: nothing moves or grows.
    Press("buttonPause");
    const float distance = world->distance;
    const float speed = world->speedMultiplier;
    Seconds(3.0f);
    EXPECT_EQ(world->distance, distance);
    EXPECT_EQ(world->speedMultiplier, speed);
}

TEST_F(MiniGame1Test, AppPauseMidRunPausesTheRunAndBackKeyResumes) {
    Play();
    Seconds(1.0f);
    (*t)->SetApplicationPaused(true);
    (*t)->SetApplicationPaused(false);
    // The application is active again by now, but the run must stay paused until the player
    // resumes it.
    t->Frames(1);
    EXPECT_TRUE(Object("pausePanel").activeSelf());
    const float distance = world->distance;
    Seconds(2.0f);
    EXPECT_EQ(world->distance, distance);
    (*t)->input().QueueKey(engine::Key::Escape, true);
    t->Frames(1);
    (*t)->input().QueueKey(engine::Key::Escape, false);
    Seconds(0.5f);
    EXPECT_FALSE(Object("pausePanel").activeSelf());
    EXPECT_GT(world->distance, distance);
}

TEST_F(MiniGame1Test, TheSameSeedReplaysTheSameWorld) {
    auto run = [&] {
        // The seed has to be set before Play, so that what the run draws from this generator
        // starts from the same state both times.
        world->random.Seed(7);
        sub->playerVulnerability = game::PlayerVulnerability::Disabled;
        Play();
        std::vector<std::string> seen;
        for (int i = 0; i < 40; ++i) {
            // Set again every second, so that if the run makes the submarine vulnerable again,
            // this lasts until the next pass at the longest; a crash would cut the recording
            // short.
            sub->playerVulnerability = game::PlayerVulnerability::Disabled;
            Seconds(1.0f);
            // Whatever is active at each full second is recorded, so an element that stays longer
            // appears several times. Names, heights and their order all have to match in the
            // second run.
            for (auto* element : world->movingLayers.front()->activeElements)
                seen.push_back(element->gameObject().name);
            for (auto* element : world->torpedoLayer->activeElements)
                seen.push_back(std::to_string(element->position().y));
        }
        return seen;
    };
    const auto first = run();
    Load(game::Constants::MINI_GAME_1);
    // The lambda captures by reference, so it uses the new scene's objects once these two are
    // replaced.
    world = MiniGame1LevelGenerator::instance;
    sub = MiniGame1PlayerManager::instance;
    EXPECT_EQ(run(), first);
    // Two empty recordings would be equal too; this makes sure that there was something to
    // compare.
    EXPECT_GT(first.size(), 40u);
}

TEST_F(MiniGame1Test, PoolsNeverRunDryInALongFastRun) {
    sub->playerVulnerability = game::PlayerVulnerability::Disabled;
    Play();
    world->speedMultiplier = 3.0f;  // far past the two-minute speed
    for (int second = 0; second < 90; ++second) {
        sub->playerVulnerability = game::PlayerVulnerability::Disabled;
        Seconds(1.0f);
        for (auto* layer : world->movingLayers) ASSERT_FALSE(layer->inactive.empty()) << second;
        ASSERT_FALSE(world->torpedoLayer->inactive.empty()) << second;
        ASSERT_FALSE(world->torpedoLayer->inactiveIndicators.empty()) << second;
    }
    // At 10 m/s times 3, ninety seconds make 2700 m even without growth, so falling below 1000
    // would mean that the run had stopped or slowed and the pools were hardly tried.
    EXPECT_GT(world->distance, 1000.0f);
}

TEST_F(MiniGame1Test, ShieldTakesExactlyOneHit) {
    Play();
    sub->RaiseShield();
    auto mines = (*t)->FindAll("Mine", true);
    ASSERT_GE(mines.size(), 3u);
    // Feeds the collider of a mine straight to the trigger handler, so the test decides the time
    // between hits instead of waiting for mines to drift in.
    auto hit = [&](size_t i) { sub->OnTriggerEnter2D(*mines[i]->GetComponent<engine::Collider2D>()); };
    hit(0);
    EXPECT_EQ(sub->playerStatus, PlayerStatus::Idle);
    EXPECT_FALSE(Object("shield").activeSelf());
    hit(1);  // within 0.3 s: harmless
    EXPECT_EQ(sub->playerStatus, PlayerStatus::Idle);
    // Moves past the 0.3 s of grace after the lost shield, so the third mine sinks the submarine.
    Seconds(0.4f);
    hit(2);
    EXPECT_EQ(sub->playerStatus, PlayerStatus::Sinking);
}

TEST_F(MiniGame1Test, ReviveRestoresHeightAndSpeedOneSecondLater) {
    MiniGame1SaveManager::revive = 2;
    Play();
    Seconds(5.0f);
    Crash();
    Seconds(1.6f);
    ASSERT_TRUE(Object("powerupIcons4").activeSelf());
    Seconds(2.5f);  // the wreck reaches the floor and the world stops
    ASSERT_EQ(sub->playerStatus, PlayerStatus::Crashed);
    // The speed the world had when the wreck reached the floor and the world began to stop.
    const float speed = world->lastSpeedMultiplier;
    // Clearly above the starting 1, so that the check after the revive can tell a restored speed
    // from a fresh start.
    EXPECT_GT(speed, 1.03f);
    const float height = sub->transform().position().y;
    Press("powerupIcons4");
    EXPECT_EQ(MiniGame1SaveManager::revive, 1);
    // The world still stands 0.9 s after the press; 0.8 s later it must be back at the full former
    // speed.
    Seconds(0.9f);
    EXPECT_LT(world->speedMultiplier, 0.01f);
    Seconds(0.8f);
    EXPECT_NEAR(world->speedMultiplier, speed, 0.01f);
    EXPECT_EQ(sub->playerStatus, PlayerStatus::Idle);
    EXPECT_NEAR(sub->transform().position().y, height, 0.01f);
    Seconds(3.0f);
    EXPECT_NEAR(world->speedMultiplier, speed, 0.01f);  // no growth after a revive
}

TEST_F(MiniGame1Test, UnusedReviveOfferEndsWithoutPayout) {
    MiniGame1SaveManager::revive = 2;
    const int coins = Coins();
    Play();
    // Without an offer 600 m would pay 4 coins, so an unchanged balance really shows that nothing
    // was paid.
    world->distance = 600.0f;
    Crash();
    Seconds(gui->reviveCountdown + 0.3f);
    EXPECT_FALSE(Object("powerupIcons4").activeSelf());
    EXPECT_TRUE(Object("pausePanel").activeSelf());
    EXPECT_EQ(Coins(), coins);
}

TEST_F(MiniGame1Test, RetryThenTapStartsAFreshRun) {
    Play();
    Seconds(3.0f);
    Crash();
    Seconds(2.5f);
    Press("buttonRetry");
    Seconds(0.5f);
    // Retry only resets the run: the distance stays at zero until the tap below sets the world
    // moving.
    EXPECT_EQ(world->distance, 0.0f);
    Tap({900, 500});
    Seconds(0.6f);
    EXPECT_NEAR(world->speedMultiplier, 1.0f, 0.02f);
    EXPECT_GT(world->distance, 0.0f);
}

TEST_F(MiniGame1Test, ShopSpendsRunnerCoinsOnlyWhenEnough) {
    MiniGame1SaveManager::coinAmmount = 49;
    Press("buttonMenu");
    Press("buttonShop");
    // Prices are kept as text. With 50 set here, 49 coins buy nothing and change nothing, while
    // exactly 50 are enough and leave 0.
    gui->shopPrices[0] = "50";
    Press("buttonBuyPowerUp1");
    EXPECT_EQ(MiniGame1SaveManager::coinAmmount, 49);
    EXPECT_EQ(MiniGame1SaveManager::extraSpeed, 0);
    MiniGame1SaveManager::coinAmmount = 50;
    Press("buttonBuyPowerUp1");
    EXPECT_EQ(MiniGame1SaveManager::extraSpeed, 1);
    // The default of -1 tells a balance that was never stored from a stored 0.
    EXPECT_EQ(engine::Prefs::GetInt(MiniGame1SaveManager::COINS, -1), 0);
    Press("buttonBuyPowerUp6");  // the second submarine costs more than nothing
    EXPECT_EQ(MiniGame1SaveManager::currentSkinID, 0);
}

TEST(MiniGame1Missions, TemplatesCompleteAsTheirKindSays) {
    using game::MiniGame1CoinMission;
    using game::MiniGame1CrashMission;
    using game::MiniGame1DistanceMission;
    MiniGame1CoinMission coins;
    coins.requiredCoins = 100;
    // Stored progress counts along: 60 + 40 is exactly the required 100 and not yet enough, so the
    // number must be exceeded.
    coins.SetStoredValue(60);
    coins.UpdateMission(40);
    EXPECT_FALSE(coins.IsCompleted());
    coins.UpdateMission(41);
    EXPECT_TRUE(coins.IsCompleted());
    struct CrashCase {
        int d;
        bool done;
    };
    for (const CrashCase c :
         {CrashCase{99, false}, CrashCase{100, true}, CrashCase{200, true}, CrashCase{201, false}}) {
        // A new mission for each distance, so a completed one cannot pass its state on. Both
        // limits, 100 and 200, belong to the range.
        MiniGame1CrashMission crash;
        crash.missionType = MiniGame1CrashMission::MissionType::CrashBetween;
        crash.minDistance = 100;
        crash.maxDistance = 200;
        crash.UpdateMission(c.d);
        EXPECT_EQ(crash.IsCompleted(), c.done) << c.d;
    }
    MiniGame1DistanceMission noCoin;
    noCoin.requiredDistance = 500;
    noCoin.missionType = MiniGame1DistanceMission::MissionType::NoCoin;
    // Far enough, but with one coin taken. This must not spoil the mission for good, since 501 m
    // without a coin complete it next.
    noCoin.UpdateMission(5000, 1, false);
    EXPECT_FALSE(noCoin.IsCompleted());
    noCoin.UpdateMission(501, 0, false);
    EXPECT_TRUE(noCoin.IsCompleted());
}

TEST_F(MiniGame1Test, MissionsFillSlotsInOrderAndSurviveRestart) {
    EXPECT_EQ(MiniGame1SaveManager::missionID, (std::array<int, 3>{0, 1, 2}));
    Play();
    // The first mission: more than ten coins in a run.
    auto* level = world->missionManager;
    ASSERT_NE(level, nullptr);
    for (int i = 0; i < 11; ++i) gui->levelManager->CoinCollected({0, 0});
    // The first character of the stored text belongs to mission 0 and turns to 1 on completion,
    // while the run is still going.
    EXPECT_EQ(engine::Prefs::GetString(MiniGame1SaveManager::MISSIONS, "").substr(0, 1), "1");
    EXPECT_TRUE(Object("missionController").activeSelf());
    Seconds(2.2f);
    EXPECT_FALSE(Object("missionController").activeSelf());
    // A fresh visit of the scene: the completed one is replaced by the lowest free mission.
    MiniGame1SaveManager::Forget();
    Load(game::Constants::MINI_GAME_1);
    // Only the slot of the completed mission changes: 1 and 2 are taken, so it gets 3. The other
    // two keep their places.
    EXPECT_EQ(MiniGame1SaveManager::missionID, (std::array<int, 3>{3, 1, 2}));
}

}  // namespace
}  // namespace test
