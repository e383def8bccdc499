// Saved values read back inside their ranges, whatever an edited or damaged store holds.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "engine/scene/Transform.h"
#include "game/progression/EnergyHandler.h"
#include "game/progression/Wallet.h"
#include "game/progression/XpLevel.h"
#include "tests/game/GameFixture.h"

namespace {

using engine::Prefs;
using game::Constants;

// Adds nothing to GameFixture but a name for the suite. The tests write raw values straight into
// the preferences and read them back through the game's own accessors, where the limits are
// applied.
struct SavedValueClampTest : test::GameFixture {};

TEST_F(SavedValueClampTest, ExperienceCoinsAndEnergiesReadInsideTheirRanges) {
    struct IntCase {
        int saved;
        int points;
        int coins;
    };
    // The same number is saved as points and as coins, because their ranges differ: both stop at 0
    // below, but only points have a cap of their own. 6001 is cut for points and kept for coins.
    const IntCase ints[] = {
        {INT_MAX, Constants::MAX_XP_LEVEL, INT_MAX}, {INT_MIN, 0, 0}, {-1, 0, 0},
        {6001, Constants::MAX_XP_LEVEL, 6001},       {250, 250, 250},
    };
    for (const IntCase& c : ints) {
        SCOPED_TRACE(c.saved);
        Prefs::SetInt(Constants::XP_LEVEL, c.saved);
        Prefs::SetInt(Constants::COINS, c.saved);
        EXPECT_EQ(game::XpLevel::Points(), c.points);
        EXPECT_EQ(game::Wallet::Balance(), c.coins);
    }
    // NaN fails every comparison, so a clamp built from comparisons alone can let it through; it
    // has to read as 0.
    const float energies[][2] = {
        {1e30f, 100.0f},
        {-3.0f, 0.0f},
        {std::numeric_limits<float>::quiet_NaN(), 0.0f},
        {std::numeric_limits<float>::infinity(), 100.0f},
        {37.5f, 37.5f},
    };
    for (const auto& [saved, read] : energies) {
        SCOPED_TRACE(saved);
        Prefs::SetFloat(Constants::KITCHENROOM_ENERGY, saved);
        EXPECT_EQ(game::EnergyHandler::StoredEnergy(Constants::KITCHENROOM_ENERGY), read);
    }
}

// A reward on top of the largest balance must not wrap round to a debt.
TEST_F(SavedValueClampTest, CoinsAddedWithoutAWalletNeverWrapRound) {
    // INT_MAX - 10 + 100 does not fit an int, so the balance must stop at INT_MAX.
    Prefs::SetInt(Constants::COINS, INT_MAX - 10);
    game::Wallet::Deposit(100);
    EXPECT_EQ(Prefs::GetInt(Constants::COINS), INT_MAX);
    // A negative balance counts as 0 before the deposit: the result is 100, not 50.
    Prefs::SetInt(Constants::COINS, -50);
    game::Wallet::Deposit(100);
    EXPECT_EQ(Prefs::GetInt(Constants::COINS), 100);
}

// Points far past the cap once made the levels map build millions of blocks.
TEST_F(SavedValueClampTest, TheLevelsMapForHugeSavedPointsIsTheMapOfTheCap) {
    auto objectsAt = [this](int points) {
        Prefs::SetInt(Constants::XP_LEVEL, points);
        StartGame();
        (*t)->scenes().LoadScene(Constants::LEVELS_ROOM);
        t->Frames(3);
        const std::size_t count = (*t)->FindObjectsOfType<engine::Transform>(true).size();
        // Ends this game, so the next call starts anew with its own points.
        t.reset();
        return count;
    };
    // Comparing two counts keeps the test valid when the map's layout changes.
    const std::size_t atCap = objectsAt(Constants::MAX_XP_LEVEL);
    EXPECT_EQ(objectsAt(INT_MAX), atCap);
}

}  // namespace
