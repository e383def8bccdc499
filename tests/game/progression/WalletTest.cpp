// The wallet: spending and earning, the counters it refreshes, the flush after a shown reward and the
// capped shower of flying coins.
#include <gtest/gtest.h>

#include <vector>

#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/UIFactory.h"
#include "game/frame/Constants.h"
#include "game/progression/Coin.h"
#include "game/progression/Wallet.h"
#include "tests/support/TestEngine.h"

using engine::Prefs;
using game::Coin;
using game::Constants;
using game::Wallet;

namespace {

// Counts the requests to write the store out. The base class is not called, so a test can tell a
// saved value from a flushed one.
class FlushCountingStore : public engine::MemoryPreferenceStore {
  public:
    int flushes = 0;
    void Flush() override { ++flushes; }
};

// A kitchen with a wallet, both of its counters, a spot for coins to start from and a log of when
// each coin was created. The coins are saved before the scene is built, because the counters show
// the balance from the start. The store is declared before the engine and outlives it, and the
// destructor shuts the engine down before it clears the store pointer.
struct WalletFixture {
    FlushCountingStore store;
    test::TestEngine t;
    Wallet* wallet = nullptr;
    engine::Text* adsText = nullptr;
    engine::Transform* rewardSpot = nullptr;
    std::vector<double> coinTimes;  // when each flying coin was created

    explicit WalletFixture(int coins = 100) {
        Prefs::SetStore(&store);
        Prefs::SetInt(Constants::COINS, coins);
        t.LoadBuilt(Constants::KITCHENROOM, [this](engine::Scene& scene) {
            auto& canvas = engine::ui::CreateCanvas(scene, "HUD");
            wallet = &Wallet::CreateCounter(canvas);
            adsText = &engine::ui::CreateText(canvas, "coinAdsText", "", 40, engine::ui::Anchors::Center(),
                                              {200, 60});
            wallet->coinAdsText = adsText;
            rewardSpot =
                &engine::ui::CreateRect(canvas, "Spot", engine::ui::Anchors::Bottom(), {10, 10}, {0, 300})
                     .transform();
            engine::Prefab coin = Coin::Template();
            // Wraps the real coin template: the coin is built as usual, then its creation time is
            // noted, so the tests can count coins that have already landed.
            wallet->coinPrefab = [this, coin](engine::GameObject& root) {
                coin(root);
                coinTimes.push_back(root.engine().time().time);
            };
        });
        t.Frames(1);
    }
    ~WalletFixture() {
        t.engine.reset();
        Prefs::SetStore(nullptr);
    }
    std::string counter() const { return wallet->coinText->text; }
    size_t coinsInFlight() { return t->FindObjectsOfType<Coin>().size(); }
};

}  // namespace

TEST(Wallet, StartsShowingTheBalanceInBothCounters) {
    WalletFixture f(250);
    EXPECT_EQ(Wallet::instance, f.wallet);
    EXPECT_EQ(f.counter(), "250");
    EXPECT_EQ(f.adsText->text, "250");
}

TEST(Wallet, DecreaseCoinsSpendsOnlyWhatThereIs) {
    struct Case {
        int balance, price;
        bool ok;
        int left;
    };
    // A price equal to the balance is allowed and leaves 0; one coin more is refused and leaves
    // the balance untouched.
    for (const Case& c : {Case{100, 100, true, 0}, Case{100, 101, false, 100}, Case{100, 40, true, 60},
                          Case{0, 1, false, 0}}) {
        SCOPED_TRACE(std::to_string(c.balance) + " - " + std::to_string(c.price));
        WalletFixture f(c.balance);
        // A text the wallet would never write, so any refresh, even to the same number, can be
        // seen.
        f.wallet->coinText->SetText("stale");
        EXPECT_EQ(f.wallet->DecreaseCoins(c.price), c.ok);
        EXPECT_EQ(f.wallet->GetAmount(), c.left);
        EXPECT_EQ(Prefs::GetInt(Constants::COINS), c.left);
        EXPECT_EQ(f.counter(), c.ok ? std::to_string(c.left) : "stale") << "refreshed only when spent";
    }
}

TEST(Wallet, ARewardOfTwentyFiveShowsTwentyCoinsATenthOfASecondApart) {
    WalletFixture f(100);
    // Taken after setting up, so only flushes caused by the reward are counted.
    const int flushesBefore = f.store.flushes;
    const double rewardTime = f.t->time().time;
    f.wallet->IncreaseCoins(25, f.rewardSpot);
    EXPECT_EQ(Prefs::GetInt(Constants::COINS), 125);
    EXPECT_EQ(f.counter(), "125") << "the counter shows the new balance at once";
    EXPECT_EQ(f.adsText->text, "125");
    EXPECT_EQ(f.store.flushes, flushesBefore + 1);
    constexpr float FRAME = 1.0f / 128;  // exact in binary, so the waits end on whole frames
    // 512 frames of 1/128 s are 4 s. A wait of 0.1 s is 12.8 frames and so ends on the 13th;
    // twenty coins need 260 frames, about 2.03 s. The rest of the time would reveal a 21st coin.
    f.t.Frames(512, FRAME);
    ASSERT_EQ(f.coinTimes.size(), 20u) << "at most twenty coins fly";
    // Each coin waits 0.1 s after the one before; a wait ends on the first frame that reaches it.
    double previous = rewardTime;
    for (size_t i = 0; i < f.coinTimes.size(); ++i) {
        EXPECT_GE(f.coinTimes[i] - previous, 0.1) << "coin " << i;
        EXPECT_LT(f.coinTimes[i] - previous, 0.1 + FRAME) << "coin " << i;
        previous = f.coinTimes[i];
    }
    f.t.Frames(128, FRAME);
    EXPECT_EQ(f.coinsInFlight(), 0u) << "every coin has landed in the counter";
}

TEST(Wallet, CoinsScatterAroundTheStartThenFlyIntoTheCounter) {
    WalletFixture f;
    f.wallet->IncreaseCoins(1, f.rewardSpot);
    f.t.Frames(12, 0.01f);  // the coin appears after 0.1 s
    std::vector<Coin*> coins = f.t->FindObjectsOfType<Coin>();
    ASSERT_EQ(coins.size(), 1u);
    engine::Transform& coin = coins[0]->transform();
    // Both ends are converted into the space of the coin's parent, because they are compared with
    // the coin's localPosition.
    auto* layer = coin.parent()->gameObject().GetComponent<engine::RectTransform>();
    const engine::Vector3 start = *Coin::PointIn(*layer, f.rewardSpot->gameObject());
    const engine::Vector3 end = *Coin::PointIn(*layer, f.wallet->coinEndPosition->gameObject());
    f.t.Frames(30, 0.01f);
    EXPECT_LE(engine::Vector3::Distance(coin.localPosition, start), 1.2f * Coin::UNIT)
        << "still scattering near the start";
    // Measured at about 0.42 s, before the flight begins, as the distance the coin has to shorten.
    const float before = engine::Vector3::Distance(coin.localPosition, end);
    f.t.Frames(25, 0.01f);  // past the half second, on the way to the counter
    // A coin that had already landed would leave the reference above dangling, so the test stops
    // unless it is still in flight.
    ASSERT_EQ(f.coinsInFlight(), 1u);
    EXPECT_LT(engine::Vector3::Distance(coin.localPosition, end), before);
    f.t.Frames(100, 0.01f);
    EXPECT_EQ(f.coinsInFlight(), 0u);
}

TEST(Wallet, EarningsWithoutAStartOrWithoutRefreshOnlyChangeTheBalance) {
    {
        WalletFixture f(10);
        const int flushes = f.store.flushes;
        // Without a start argument the balance alone changes: no refresh, no flush and no coins.
        // The counter catches up at the next UpdateUI().
        f.wallet->IncreaseCoins(100);  // mini-games and rewarded videos
        EXPECT_EQ(Prefs::GetInt(Constants::COINS), 110);
        EXPECT_EQ(f.counter(), "10");
        EXPECT_EQ(f.store.flushes, flushes);
        f.t.Frames(50, 0.01f);
        EXPECT_TRUE(f.coinTimes.empty());
        f.wallet->UpdateUI();
        EXPECT_EQ(f.counter(), "110");
    }
    {
        WalletFixture f(10);
        // The opposite mix: five coins fly and the balance is saved, but the counter keeps its old
        // number.
        f.wallet->IncreaseCoinsDontUpdateUI(5, f.rewardSpot);  // the scene is left right after
        EXPECT_EQ(Prefs::GetInt(Constants::COINS), 15);
        EXPECT_EQ(f.counter(), "10");
        f.t.Frames(60, 0.01f);
        EXPECT_EQ(f.coinTimes.size(), 5u);
    }
    {
        WalletFixture f(10);
        // Passing nullptr is not the same as leaving the argument out: the counter is refreshed
        // here, and only the coins are missing.
        f.wallet->IncreaseCoins(5, nullptr);  // a reward with no place to fly from still saves and shows
        EXPECT_EQ(f.counter(), "15");
        f.t.Frames(60, 0.01f);
        EXPECT_TRUE(f.coinTimes.empty());
    }
}

// The refresh writes coinText first and gives up if it is missing, so the second counter keeps the
// 10 from the start although the balance is 20. Spending does not depend on the counters: 20 - 5 =
// 15.
TEST(Wallet, ARefreshStopsAtTheFirstMissingCounter) {
    WalletFixture f(10);
    Prefs::SetInt(Constants::COINS, 20);
    f.wallet->coinText = nullptr;
    f.wallet->UpdateUI();
    EXPECT_EQ(f.adsText->text, "10");
    EXPECT_TRUE(f.wallet->DecreaseCoins(5));
    EXPECT_EQ(f.wallet->GetAmount(), 15) << "no counter, still a balance";
}

TEST(Wallet, TheShowerFollowsAStartThatVanishes) {
    WalletFixture f;
    f.wallet->IncreaseCoins(6, f.rewardSpot);
    // After 0.25 s some of the six coins are still to come, so the spot is destroyed in the middle
    // of the shower.
    f.t.Frames(25, 0.01f);
    f.t->Destroy(&f.rewardSpot->gameObject());
    f.t.Frames(100, 0.01f);
    EXPECT_EQ(f.coinTimes.size(), 6u) << "the remaining coins start where the spot was";
}
