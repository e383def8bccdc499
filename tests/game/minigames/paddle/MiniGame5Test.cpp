// Paddle ball: the payout by mode and difficulty, six points to win, two fingers for two players, and
// a ball that bounces off the rails.
#include <gtest/gtest.h>

#include <cmath>

#include "game/minigames/paddle/MiniGame5GameManager.h"
#include "game/minigames/paddle/MiniGame5UIManager.h"
#include "tests/game/minigames/MiniGameSceneFixture.h"

namespace test {
namespace {

using game::MiniGame5GameManager;
using game::MiniGame5PlayerController;
using Mode = MiniGame5GameManager::MatchMode;
using Winner = MiniGame5GameManager::GameWinner;

// Plays the paddle game in its real scene: a test presses the menu buttons to start a match, then
// either awards points through the game manager or places fingers and ball and lets time run.
// Results are read back from the manager, the paddles, the game-over panel and the coins,
// experience and energy balances. SetUp stores a living room energy of 20 before it loads the
// scene, and only after the load does it take the manager's instance; if that is null, the fatal
// assertion keeps the test body from running.
struct MiniGame5Test : MiniGameSceneFixture {
    MiniGame5GameManager* game = nullptr;
    void SetUp() override {
        MiniGameSceneFixture::SetUp();
        engine::Prefs::SetFloat(game::Constants::LIVINGROOM_ENERGY, 20);
        Load(game::Constants::MINI_GAME_5);
        game = MiniGame5GameManager::instance;
        ASSERT_NE(game, nullptr);
    }
    std::string Message() { return game::MiniGame5UIManager::instance->gameOverText->text; }
};

TEST_F(MiniGame5Test, EveryMatchPaysByModeAndDifficultyWhoeverWins) {
    struct Case {
        Mode mode;
        int difficulty;
        Winner winner;
        int coins;
        const char* message;
    };
    const Case cases[] = {
        {Mode::singleplayer, 1, Winner::bottom, 2, "Player Won"},
        {Mode::singleplayer, 2, Winner::top, 4, "Computer Won"},
        {Mode::singleplayer, 3, Winner::top, 6, "Computer Won"},
        {Mode::multiplayer, 0, Winner::bottom, 2, "Player 1 Won"},
        {Mode::multiplayer, 0, Winner::top, 2, "Player 2 Won"},
        {Mode::singleplayer, 7, Winner::bottom, 0, "Player Won"},
    };
    for (const Case& c : cases) {
        // The balances are read afresh for each match because the rewards pile up in one scene.
        // From 20 the energy goes to 50 and 80, and the third raise would make 110, so the cap of
        // 100 is reached as well.
        const int coins = Coins(), xp = Xp();
        const float energy = LivingRoomEnergy();
        Press("buttonPlay");
        if (c.mode == Mode::multiplayer) {
            Press("button2Players");
        } else {
            Press("buttonAi");
            Press("buttonEasy");
            // buttonEasy is pressed whatever the case asks for; this call then starts the match
            // with the case's own difficulty. That also admits 7, which pays no coins but still
            // gives experience and energy.
            game->StartNewMatch(c.mode, c.difficulty);
        }
        game->EndGameAndDefineWinner(c.winner);
        EXPECT_EQ(Coins(), coins + c.coins) << c.message << " " << c.difficulty;
        EXPECT_EQ(Xp(), xp + 5);
        EXPECT_NEAR(LivingRoomEnergy(), std::min(100.0f, energy + 30), 1e-3);
        EXPECT_EQ(Message(), c.message);
        EXPECT_TRUE(Object("gameOverPanel").activeInHierarchy());
        Press("buttonHome");
    }
}

TEST_F(MiniGame5Test, SixPointsWinTheMatchAndTheLoserServes) {
    Press("buttonPlay");
    Press("buttonAi");
    Press("buttonHard");
    for (int point = 1; point <= 5; ++point) {
        game->TopWin();
        EXPECT_EQ(game->topPoints, point);
        // The status is checked 0.4 s after the point, when play must be on again with fewer than
        // six points.
        Seconds(0.4f);
        EXPECT_EQ(game->matchStatus, MiniGame5GameManager::MatchStatus::game);
    }
    // The computer scored last: the ball waits on the player's half, at rest.
    EXPECT_NEAR(game->ball->transform().position().y, game->ballBottomStart.y, 1e-3);
    EXPECT_FALSE(Object("gameOverPanel").activeInHierarchy());
    // Read after five points, so the difference below belongs to the sixth alone: 6 coins, the
    // payout of difficulty 3 in the table above.
    const int coins = Coins();
    game->TopWin();
    EXPECT_TRUE(Object("gameOverPanel").activeInHierarchy());
    EXPECT_EQ(Message(), "Computer Won");
    EXPECT_EQ(Coins(), coins + 6);
}

TEST_F(MiniGame5Test, TwoFingersMoveTwoPaddlesAndAnyLiftedFingerReleasesBoth) {
    Press("buttonPlay");
    Press("button2Players");
    Seconds(0.3f);
    MiniGame5PlayerController* bottom = game->bottomPaddle;
    MiniGame5PlayerController* top = game->topPaddle;
    const engine::Vector2 low = OnScreen({1.5f, -3.0f, 0}), high = OnScreen({-1.5f, 3.0f, 0});
    Touch(0, engine::TouchPhase::Began, low);
    Touch(1, engine::TouchPhase::Began, high);
    Seconds(0.5f);
    EXPECT_TRUE(bottom->grabbed);
    EXPECT_EQ(bottom->currentTouchID, 0);
    EXPECT_TRUE(top->grabbed);
    EXPECT_EQ(top->currentTouchID, 1);
    EXPECT_GT(bottom->transform().position().x, 1.0f);
    EXPECT_LT(top->transform().position().x, -1.0f);
    EXPECT_GT(top->transform().position().y, 0.0f);
    EXPECT_LT(bottom->transform().position().y, 0.0f);
    // A finger in the top half does not take the bottom paddle.
    EXPECT_NE(bottom->currentTouchID, 1);
    // Only the top finger ends. The bottom paddle must let go too, although finger 0 has sent no
    // end of its own.
    Touch(1, engine::TouchPhase::Ended, high);
    EXPECT_FALSE(bottom->grabbed);
    EXPECT_FALSE(top->grabbed);
    EXPECT_EQ(bottom->currentTouchID, MiniGame5PlayerController::NO_TOUCH);
}

TEST_F(MiniGame5Test, TheBallBouncesOffTheRailsAndThroughAGoalScores) {
    Press("buttonPlay");
    Press("button2Players");
    Seconds(0.3f);
    auto* ball = game->ball;
    // At 8 units per second the ball would cover 4 units in half a second and be at x = 6 without
    // a rail.
    ball->transform().SetPosition({2.0f, -1.0f, 0});
    ball->rigid->SetVelocity({8.0f, 0.0f});
    Seconds(0.5f);
    EXPECT_LT(ball->rigid->velocity().x, 0.0f);  // came back off the right rail
    EXPECT_LT(std::abs(ball->transform().position().x), 3.2f);
    // Straight at the top goal: it rolls on through and the bottom side scores.
    game->bottomPaddle->GoHome();
    // Moved aside to x = 2.5, because the ball runs up along x = 0 and must not meet the paddle.
    game->topPaddle->transform().SetPosition({2.5f, 1.0f, 0});
    ball->transform().SetPosition({0, 3.5f, 0});
    ball->rigid->SetVelocity({0, 6.0f});
    Seconds(1.0f);
    EXPECT_EQ(game->bottomPoints, 1);
    EXPECT_EQ(game->topPoints, 0);
}

}  // namespace
}  // namespace test
