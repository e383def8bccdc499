// Memory squares: the three boards, two squares at a time through real taps, points by time, and a
// payout only for a cleared board.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "game/minigames/memory/MiniGame4GameManager.h"
#include "game/minigames/memory/MiniGame4UIManager.h"
#include "tests/game/minigames/MiniGameSceneFixture.h"

namespace test {
namespace {

using game::MiniGame4GameManager;
using game::MiniGame4SquareScript;
using Mode = MiniGame4GameManager::GAMEMODE;

// Loads the memory scene for each test and plays it with real taps on the squares. StartMode picks
// a board and waits out the preview; after that ByPicture and Mismatch read the hidden pictures
// from the manager's list, so a test knows which squares match. Two tapped squares are judged for
// about a second, and the tests wait that long before the next pair. The square pointers belong to
// the current deal and must be fetched again after another mode is started.
struct MiniGame4Test : MiniGameSceneFixture {
    MiniGame4GameManager* game = nullptr;
    void SetUp() override {
        MiniGameSceneFixture::SetUp();
        Load(game::Constants::MINI_GAME_4);
        game = MiniGame4GameManager::instance;
        ASSERT_NE(game, nullptr);
    }
    // Chooses a mode and waits until the pictures are hidden and touches count.
    void StartMode(const char* button, float preview) {
        // Needs the main panel on show, so a test that plays several modes must return to it
        // first. The preview lasts longer on larger boards, and the extra 0.2 seconds carry the
        // wait past its end.
        Press("buttonPlay");
        Press(button);
        Seconds(preview + 0.2f);
        ASSERT_FALSE(game->isAnimationSart);
    }
    // The square's place in the world goes through the main camera, so the tap has to hit the
    // square as a finger would.
    void TapSquare(MiniGame4SquareScript* square) { Tap(OnScreen(square->transform().position())); }
    // The squares grouped by picture, in deal order.
    std::map<int, std::vector<MiniGame4SquareScript*>> ByPicture() {
        std::map<int, std::vector<MiniGame4SquareScript*>> pictures;
        for (auto* square : game->squaresList) pictures[static_cast<int>(square->ImageId)].push_back(square);
        return pictures;
    }
    // Two squares with different pictures.
    std::pair<MiniGame4SquareScript*, MiniGame4SquareScript*> Mismatch() {
        // Returns the first differing pair in deal order, or two nulls if all pictures are the
        // same.
        for (auto* a : game->squaresList)
            for (auto* b : game->squaresList)
                if (a->ImageId != b->ImageId) return {a, b};
        return {nullptr, nullptr};
    }
};

TEST_F(MiniGame4Test, EachModeDealsFiveRowsOfPairs) {
    struct Case {
        const char* button;
        float preview;
        size_t squares;
    };
    // Five rows of 4, 6 and 8 squares.
    for (const Case c :
         {Case{"buttonEasy", 3.0f, 20}, Case{"buttonMedium", 4.5f, 30}, Case{"buttonHard", 6.0f, 40}}) {
        StartMode(c.button, c.preview);
        ASSERT_EQ(game->squaresList.size(), c.squares) << c.button;
        for (const auto& [picture, squares] : ByPicture()) {
            // Picture 0 is not dealt: images[0] is what a hidden square shows.
            EXPECT_GE(picture, 1) << c.button;
            EXPECT_LE(picture, 7) << c.button;
            // A picture may appear in more than one pair, so the count is only required to be
            // even.
            EXPECT_EQ(squares.size() % 2, 0u) << c.button << " picture " << picture;
        }
        for (size_t i = 0; i < game->squaresList.size(); ++i)
            EXPECT_EQ(game->squaresList[i]->SquareId, static_cast<int>(i + 1));
        // Quitting brings the main panel back for the next mode.
        Press("buttonQuit");
        Press("buttonQuitYes");
    }
}

TEST_F(MiniGame4Test, PointsFallWithTimeAndComeBackAfter330Seconds) {
    // The upper end of each step still belongs to it: 30 gives 100 and 31 gives 90. The 80 step
    // runs from 61 to 120, twice as long as the others, and past 330 the value is 100 again.
    const std::pair<int, int> table[] = {{0, 100},  {30, 100}, {31, 90},  {60, 90},   {61, 80},
                                         {120, 80}, {150, 70}, {180, 60}, {210, 50},  {240, 40},
                                         {270, 30}, {300, 20}, {330, 10}, {331, 100}, {5000, 100}};
    for (const auto& [seconds, points] : table)
        EXPECT_EQ(MiniGame4GameManager::getScoreCofactor(seconds), points) << seconds;
}

TEST_F(MiniGame4Test, APairStaysFoundAndTwoDifferentPicturesTurnBackAfterASecond) {
    StartMode("buttonEasy", 3.0f);
    auto [a, b] = Mismatch();
    ASSERT_NE(a, nullptr);
    TapSquare(a);
    TapSquare(b);
    EXPECT_EQ(b->view->sprite, b->images[static_cast<size_t>(b->ImageId)]);
    // A third square while the two are judged does nothing.
    MiniGame4SquareScript* third = nullptr;
    for (auto* square : game->squaresList)
        if (square != a && square != b) third = square;
    TapSquare(third);
    EXPECT_EQ(third->view->sprite, third->images[0]);
    // The ignored tap has not replaced the first square of the pair being judged.
    EXPECT_EQ(game->FirstSquare, a);
    Seconds(1.0f);
    EXPECT_EQ(a->view->sprite, a->images[0]);
    EXPECT_EQ(b->view->sprite, b->images[0]);
    EXPECT_FALSE(a->isDisplayed);

    // Copied by value on purpose: the map is a temporary, and a reference into it would dangle
    // after this line.
    const auto pair = ByPicture().begin()->second;
    TapSquare(pair[0]);
    TapSquare(pair[1]);
    Seconds(1.0f);
    EXPECT_TRUE(pair[0]->isDisplayed);
    EXPECT_TRUE(pair[1]->isDisplayed);
    // The pair was found within the first 30 seconds, so it earns the full 100.
    EXPECT_EQ(game->score, 100);
    // A found pair shows its pictures a little longer before the slots go blank.
    Seconds(0.6f);
    EXPECT_EQ(pair[0]->view->sprite, game->spriteBlank);
    // A found slot ignores touches.
    TapSquare(pair[0]);
    EXPECT_EQ(game->FirstSquare, nullptr);
    // The same square twice is no pair.
    MiniGame4SquareScript* lone = Mismatch().first;
    TapSquare(lone);
    TapSquare(lone);
    Seconds(1.0f);
    EXPECT_FALSE(lone->isDisplayed);
}

TEST_F(MiniGame4Test, ClearingTheBoardWinsAndPaysByScore) {
    struct Case {
        const char* button;
        float preview;
        Mode mode;
        int score;
        int coins;
        bool next;
    };
    // 10 pairs at 100 points make 1000 and 20 pairs make 2000. This relies on speed: with little
    // over a second for each pair, even the hard board is done in about 23 seconds, inside the
    // first 30.
    for (const Case c : {Case{"buttonEasy", 3.0f, Mode::EASY, 1000, 5, true},
                         Case{"buttonHard", 6.0f, Mode::HARD, 2000, 11, false}}) {
        const int coins = Coins(), xp = Xp();
        StartMode(c.button, c.preview);
        for (const auto& [picture, squares] : ByPicture())
            for (size_t i = 0; i + 1 < squares.size(); i += 2) {
                // Squares of one picture are taken two by two, as a picture can have several
                // pairs.
                TapSquare(squares[i]);
                TapSquare(squares[i + 1]);
                // A tap during the judging is ignored, so a shorter wait would lose the next
                // pair's first square.
                Seconds(1.05f);
            }
        t->Frames(2);
        EXPECT_TRUE(Object("gameWonPanel").activeInHierarchy()) << c.button;
        EXPECT_EQ(game::MiniGame4UIManager::instance->highScoreText->text, std::to_string(c.score));
        // Compared with the coins at the start of this case, since the first win's payout is still
        // in the wallet.
        EXPECT_EQ(Coins(), coins + c.coins) << c.button;
        EXPECT_EQ(Xp(), xp + 5);
        EXPECT_EQ(engine::Prefs::GetInt(MiniGame4GameManager::HighScoreKey(c.mode)), c.score);
        // Next is offered after the easy board but not after the hard one.
        EXPECT_EQ(game::MiniGame4UIManager::instance->buttonNext->activeSelf(), c.next) << c.button;
        Press("buttonHome");
    }
}

TEST_F(MiniGame4Test, LeavingThroughTheQuitDialogPaysNothing) {
    // One pair is found first, so there is a score that could wrongly be paid out.
    StartMode("buttonEasy", 3.0f);
    const auto pair = ByPicture().begin()->second;
    TapSquare(pair[0]);
    TapSquare(pair[1]);
    Seconds(1.1f);
    const int coins = Coins(), xp = Xp();
    Press("buttonQuit");
    // The dialog stops game time. Quitting must set it back to 1, or later waits and animations
    // would stand still.
    EXPECT_EQ((*t)->time().timeScale, 0.0f);
    Press("buttonQuitYes");
    EXPECT_EQ((*t)->time().timeScale, 1.0f);
    EXPECT_TRUE(Object("mainPanel").activeInHierarchy());
    Seconds(2);
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Xp(), xp);
    // The key is written out in full, so a change to the saved name fails here. It exists although
    // no board was cleared.
    EXPECT_TRUE(engine::Prefs::HasKey("MiniGame4HighScoreForEASY"));
}

}  // namespace
}  // namespace test
