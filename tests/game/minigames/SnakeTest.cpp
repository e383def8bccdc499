// The snake played through the real input path: it starts on a press, steers by keys, buttons and
// swipes, grows on food, ends at the hedge with one payout and keeps the best score.
#include <gtest/gtest.h>

#include "engine/storage/Prefs.h"
#include "game/frame/Constants.h"
#include "game/minigames/snake/MiniGame2Constants.h"
#include "game/minigames/snake/MiniGame2GameManager.h"
#include "game/minigames/snake/MiniGame2Player.h"
#include "game/minigames/snake/MiniGame2SnakeObject.h"
#include "game/minigames/snake/MiniGame2UIManager.h"
#include "tests/game/minigames/MiniGameFixture.h"

namespace {

using engine::Prefs;
using game::Constants;
using game::MiniGame2Constants;
using game::MiniGame2GameManager;
using game::MiniGame2Player;

// Drives the snake scene in the whole game through keys, buttons and touches, then reads the
// result from the game's singletons, the scene objects and the saved values. Most tests enter
// through StartRunning, which needs its order: the scene must be loaded before the screen is
// landscape, play must be pressed before a tap counts as the start, and the food is moved away
// last. Tests that check saved values destroy the engine with t.reset() and start it again, so
// only what was stored survives.
struct SnakeTest : test::MiniGameFixture {
    // The fixture starts at 1080 by 1920 and swaps the sides when the scene asks for landscape, so
    // this is the centre only once the snake scene is loaded.
    const engine::Vector2 middle{960, 540};  // of the landscape screen

    // Looked up on every call rather than kept, because a test that restarts the game gets a new
    // instance. Valid only while the snake scene is loaded.
    MiniGame2GameManager& Game() { return *MiniGame2GameManager::instance; }
    MiniGame2Player& Head() { return *MiniGame2Player::instance; }
    engine::Vector3 HeadAt() { return Head().transform().position(); }
    // Counts everything under the head's parent, the head included, so compare two counts instead
    // of relying on the absolute number.
    int Parts() { return Head().transform().parent()->childCount(); }

    // Opens the snake, presses play and touches the screen: the snake runs.
    void StartRunning() {
        StartGame();
        Load(Constants::MINI_GAME_2);
        Press("buttonPlay");
        Frames(2);
        // A failed ASSERT only leaves this helper; the calling test carries on.
        ASSERT_FALSE(Game().isGameRunning) << "the snake waits for a press";
        Tap(middle);
        ASSERT_TRUE(Game().isGameRunning);
        ClearFood();
    }
    // Keeps food out of the way so only the test's own piece is eaten.
    void ClearFood() {
        // The pieces are moved, not destroyed, so the list keeps its size and the food test can
        // still take the front one.
        for (engine::GameObject* food : Game().generateSnakeFood)
            food->transform().localPosition = {-7, -3, 0};
    }
    // Down and up get a frame each, so the game sees the press and the next press starts from a
    // released key.
    void PressKey(engine::Key key) {
        (*t)->input().QueueKey(key, true);
        Frames(1);
        (*t)->input().QueueKey(key, false);
        Frames(1);
    }
};

TEST_F(SnakeTest, TheScreenTurnsForTheSnakeAndBackForTheHub) {
    StartGame();
    Load(Constants::MINI_GAME_2);
    EXPECT_EQ(fakes.device->CurrentOrientation(), engine::Orientation::LandscapeLeft);
    // Width exceeds height only if the orientation handler has swapped the portrait sides.
    EXPECT_GT((*t)->screen().width, (*t)->screen().height);
    Press("buttonExit");
    Frames(2);
    EXPECT_EQ((*t)->scenes().activeSceneName(), Constants::MINIGAMES);
    EXPECT_EQ(fakes.device->CurrentOrientation(), engine::Orientation::Portrait);
}

// Each step starts from the heading the one before it left: right, up, left, down, right, up.
// Reordering the steps changes which turns count as a reverse.
TEST_F(SnakeTest, KeysButtonsAndSwipesSteerButNeverStraightBack) {
    StartRunning();
    EXPECT_EQ(Head().Heading(), MiniGame2Player::RIGHT_DEGREES);
    PressKey(engine::Key::Left);
    EXPECT_EQ(Head().Heading(), MiniGame2Player::RIGHT_DEGREES) << "the direct reverse is refused";
    PressKey(engine::Key::Up);
    EXPECT_EQ(Head().Heading(), MiniGame2Player::UP_DEGREES);
    Press("buttonLeft");
    EXPECT_EQ(Head().Heading(), MiniGame2Player::LEFT_DEGREES);
    // Screen y grows upwards, so -300 is a swipe down.
    Swipe(middle, middle + engine::Vector2{0, -300});
    EXPECT_EQ(Head().Heading(), MiniGame2Player::DOWN_DEGREES);
    // 8 / 160 inch * 2.54 is about 0.13 cm; the 0.5 cm limit lies near 31.5 pixels at this
    // density.
    Swipe(middle, middle + engine::Vector2{8, 0});  // 0.13 cm at 160 dpi
    EXPECT_EQ(Head().Heading(), MiniGame2Player::DOWN_DEGREES)
        << "a swipe shorter than 0.5 cm does not steer";
    // 40 degrees above the horizontal: up is tested before right.
    Swipe(middle, middle + engine::Vector2{230, 193});
    EXPECT_EQ(Head().Heading(), MiniGame2Player::DOWN_DEGREES) << "up is the reverse of down";
    // Right is a quarter turn from down and so allowed; it also makes the same diagonal swipe
    // valid next, since up no longer reverses the heading.
    Swipe(middle, middle + engine::Vector2{300, 0});
    EXPECT_EQ(Head().Heading(), MiniGame2Player::RIGHT_DEGREES);
    Swipe(middle, middle + engine::Vector2{230, 193});
    EXPECT_EQ(Head().Heading(), MiniGame2Player::UP_DEGREES);
}

TEST_F(SnakeTest, AHeldFingerSpeedsTheSnakeUp) {
    StartRunning();
    auto& input = (*t)->input();
    input.QueueTouch(0, engine::TouchPhase::Began, middle);
    // The hold gets a few frames to take effect before the distance is measured.
    Frames(3);
    const float before = HeadAt().x;
    Frames(10);
    EXPECT_FLOAT_EQ(Head().variableSpeed, MiniGame2Player::HOLD_SPEED);
    // snakeSpeed is a distance per frame, not per second, hence the plain factor of 10 frames.
    EXPECT_NEAR(HeadAt().x - before, 10 * Head().snakeSpeed * MiniGame2Player::HOLD_SPEED, 1e-3);
    // A single pixel of movement is enough to end the hold and return to normal speed.
    input.QueueTouch(0, engine::TouchPhase::Moved, middle + engine::Vector2{1, 0});
    Frames(1);
    EXPECT_FLOAT_EQ(Head().variableSpeed, 1.0f);
    input.QueueTouch(0, engine::TouchPhase::Ended, middle);
    Frames(1);
}

TEST_F(SnakeTest, EachSegmentRetracesThePathOfTheOneInFront) {
    EXPECT_EQ(game::MiniGame2SnakeObject::DelayFrames(0.05f), 5);
    StartRunning();
    auto* first = (*t)->Find("Segment1")->GetComponent<game::MiniGame2SnakeObject>();
    const int lag = game::MiniGame2SnakeObject::DelayFrames(Head().snakeSpeed);
    std::vector<engine::Vector3> headPath;
    // Positions are recorded before each of the 20 frames and once after the last, which makes 21
    // entries. A lag of 5 picks entry 15, well past the corner at entry 4, so the segment must
    // have turned it too. The lag must stay at 20 or below, or the index underflows.
    for (int i = 0; i < 20; ++i) {
        if (i == 4) Head().OnMoveUp();  // a corner in the path
        headPath.push_back(HeadAt());
        Frames(1);
    }
    headPath.push_back(HeadAt());
    const engine::Vector3 at = first->transform().position();
    const engine::Vector3 expected = headPath[headPath.size() - 1 - static_cast<size_t>(lag)];
    EXPECT_NEAR(at.x, expected.x, 1e-4);
    EXPECT_NEAR(at.y, expected.y, 1e-4);
}

TEST_F(SnakeTest, FoodGrowsTheSnakeAndScoresTen) {
    StartRunning();
    const int parts = Parts();
    engine::GameObject* food = Game().generateSnakeFood.front();
    const engine::Vector3 head = HeadAt();
    // A world position is written as a local one, which lines up as long as the food's parent adds
    // no offset. The piece lies straight ahead of a snake that is heading right.
    food->transform().localPosition = {head.x + 0.8f, head.y, 0};
    Frames(30);
    EXPECT_EQ(Game().Score(), 10);
    EXPECT_EQ(Parts(), parts + 1) << "one new segment";
    EXPECT_EQ(Game().generateSnakeFood.size(), 2u) << "a new piece replaces the one eaten";
    EXPECT_EQ(Object("scoreText").GetComponent<engine::Text>()->text, "10");
    // The new segment is chained behind Segment3, not behind the head, so it follows the end of
    // the body.
    EXPECT_EQ(Head().linkObj->GetComponent<game::MiniGame2SnakeObject>()->targetObj->name, "Segment3");
}

TEST_F(SnakeTest, TheHedgeEndsTheGameWithOnePayoutAndTheBestScore) {
    Prefs::SetInt(Constants::COINS, 7);
    Prefs::SetInt(Constants::XP_LEVEL, 40);
    Prefs::SetFloat(Constants::LIVINGROOM_ENERGY, 95.0f);
    StartRunning();
    // Set after the start and with the food cleared away, so the final score is exactly 190.
    Game().SetScore(190);  // 19 pieces of food would take a long test
    Frames(60 * 8);        // into the right-hand hedge, then three seconds of flashing
    ASSERT_TRUE(Object("gameOverPanel").activeInHierarchy());
    EXPECT_EQ(Prefs::GetInt(Constants::COINS), 8) << "190 points pay one coin";
    EXPECT_EQ(Prefs::GetInt(Constants::XP_LEVEL), 45);
    EXPECT_FLOAT_EQ(Prefs::GetFloat(Constants::LIVINGROOM_ENERGY), 100.0f) << "95 + 30, clamped";
    EXPECT_EQ(Prefs::GetInt(MiniGame2Constants::HIGH_SCORE), 190);
    EXPECT_EQ(Object("gameOverHighScoreText").GetComponent<engine::Text>()->text, "190");
    // Four more seconds on the game over panel would expose a payout that is repeated every frame
    // or after a delay.
    Frames(60 * 4);
    EXPECT_EQ(Prefs::GetInt(Constants::XP_LEVEL), 45) << "a finished game pays once";

    // A lower score keeps the best one, also after the game has been closed and opened again.
    t.reset();
    StartGame();
    Load(Constants::MINI_GAME_2);
    Press("buttonPlay");
    Tap(middle);
    // Without this a piece on the way to the hedge would add 10 and the score would not be 0.
    ClearFood();
    Frames(60 * 8);
    ASSERT_TRUE(Object("gameOverPanel").activeInHierarchy());
    EXPECT_EQ(Prefs::GetInt(MiniGame2Constants::HIGH_SCORE), 190);
    EXPECT_EQ(Object("gameoverScoreText").GetComponent<engine::Text>()->text, "0");
    EXPECT_EQ(Prefs::GetInt(Constants::COINS), 8) << "0 points pay no coins";
    EXPECT_EQ(Prefs::GetInt(Constants::XP_LEVEL), 50) << "but still experience";
}

TEST_F(SnakeTest, PauseStopsTheSnakeAndTheClock) {
    StartRunning();
    // At 60 frames a second, 70 frames are past the first second and well short of the next, so
    // the few frames around the pause cannot change the clock's text.
    Frames(70);
    Press("buttonPause");
    const engine::Vector3 stopped = HeadAt();
    const std::string clock = Object("timeText").GetComponent<engine::Text>()->text;
    EXPECT_EQ(clock, "Time: 1");
    Frames(120);
    // Exact equality is meant: a paused snake does not move at all.
    EXPECT_EQ(HeadAt().x, stopped.x);
    Press("buttonContinue");
    Frames(5);
    EXPECT_GT(HeadAt().x, stopped.x);
    EXPECT_EQ(Object("timeText").GetComponent<engine::Text>()->text, clock) << "the clock is not restarted";
    (*t)->SetApplicationPaused(true);
    (*t)->SetApplicationPaused(false);
    // The app has already come back by this frame, so the panel must stay until the player
    // continues.
    Frames(1);
    EXPECT_TRUE(Object("pausePanel").activeInHierarchy()) << "leaving the app pauses the game";
}

TEST_F(SnakeTest, ABoardWithoutRoomForFoodEndsTheGame) {
    StartRunning();
    Game().leftBorder.x = 0;
    Game().rightBorder.x = 0;  // every attempt lands on x = 0
    // Fills every whole y of the food range at x = 0, upper end excluded. The blocks hang under
    // the snake's parent, so they take up room as body parts do.
    for (int y = MiniGame2GameManager::FOOD_MIN_Y; y < MiniGame2GameManager::FOOD_MAX_Y; ++y)
        Head().transform().parent()->gameObject().CreateChild("Block").transform().localPosition = {
            0, static_cast<float>(y), 0};
    Game().GenerateRandomSnakeFood();
    EXPECT_FALSE(Game().isFoodSpawn);
    EXPECT_FALSE(Game().isGameRunning);
    // The panel comes only after the three seconds of flashing, so four are waited.
    Frames(60 * 4);
    EXPECT_TRUE(Object("gameOverPanel").activeInHierarchy());
}

TEST_F(SnakeTest, SwitchesStartOnAndAreKept) {
    StartGame();
    Load(Constants::MINI_GAME_2);
    // The default of -1 tells a stored 1 from a key that was never written.
    EXPECT_EQ(Prefs::GetInt(MiniGame2Constants::SOUND, -1), 1);
    EXPECT_EQ(Prefs::GetInt(MiniGame2Constants::MUSIC, -1), 1);
    Object("toggleMusic").GetComponent<engine::Toggle>()->Press();
    Frames(1);
    EXPECT_EQ(Prefs::GetInt(MiniGame2Constants::MUSIC, -1), 0);
    // The search includes inactive objects because switching the music off deactivates its object.
    EXPECT_FALSE((*t)->FindAll("backgroundMusic", true).front()->activeSelf());
    t.reset();
    StartGame();
    Load(Constants::MINI_GAME_2);
    // A new engine has only the stored 0 to go by, so this shows the switch is read back and
    // applied to the object as well as to the toggle.
    EXPECT_FALSE((*t)->FindAll("backgroundMusic", true).front()->activeSelf());
    EXPECT_FALSE(Object("toggleMusic").GetComponent<engine::Toggle>()->isOn());
}

}  // namespace
