// Falling blocks: turning at the walls, clearing rows, levels and the one payout at game over.
#include <gtest/gtest.h>

#include <vector>

#include "game/minigames/blocks/MiniGame3GameScene.h"
#include "game/minigames/blocks/MiniGame3UIManager.h"
#include "tests/game/minigames/MiniGameSceneFixture.h"

namespace test {
namespace {

using engine::Vector2;
using game::MiniGame3Box;
using game::MiniGame3GameScene;
using game::MiniGame3Shape;

// Loads the falling blocks scene and presses play for each test, then mostly sets up the board by
// hand instead of playing to a position. FillRow settles blocks, Falling swaps the moving shape,
// and Rotate or ShapeStep is called directly to see the result at once. A settled block is
// recorded twice, as an object in gridObjects and as a bit in rowValues, and the two must agree
// for rows to clear properly. Time is run with Seconds where an animation, a new shape or a
// repeating button is involved.
struct MiniGame3Test : MiniGameSceneFixture {
    MiniGame3GameScene* board = nullptr;
    void SetUp() override {
        MiniGameSceneFixture::SetUp();
        Load(game::Constants::MINI_GAME_3);
        Press("buttonPlay");
        board = MiniGame3GameScene::instance;
        ASSERT_NE(board, nullptr);
        ASSERT_NE(board->shape, nullptr);
    }
    // Only creates the block at its cell. The caller must add it to gridObjects or to
    // shapeObjects, otherwise the board does not know about it.
    MiniGame3Box& Block(Vector2 cell) {
        auto& object = board->generatedObjects->CreateChild("box");
        auto& block = object.AddComponent<MiniGame3Box>();
        block.SetIndex(cell);
        return block;
    }
    // A settled block in every cell of the row except the given columns.
    void FillRow(int row, std::vector<int> gaps = {}) {
        for (int x = 0; x < MiniGame3Shape::COLUMNS; ++x) {
            if (std::find(gaps.begin(), gaps.end(), x) != gaps.end()) continue;
            board->shape->gridObjects.push_back(&Block({static_cast<float>(x), static_cast<float>(row)}));
            // Bit x stands for column x: with column 0 as the gap, bits 1 to 11 are set and the
            // row holds 4094; filling the gap makes it 4095.
            board->shape->rowValues[static_cast<size_t>(row)] |= 1 << x;
        }
    }
    // Replaces the falling shape by one of this type at these cells.
    void Falling(int type, std::vector<Vector2> cells) {
        // The old blocks are destroyed and the list cleared before the new ones go in, so no
        // pointer to a destroyed block stays behind. The order of cells matters, as a bar turns
        // about its second cell. isRotated is reset so that the first turn has a known direction.
        auto& shape = *board->shape;
        for (MiniGame3Box* block : shape.shapeObjects) (*t)->Destroy(&block->gameObject());
        shape.shapeObjects.clear();
        for (Vector2 cell : cells) shape.shapeObjects.push_back(&Block(cell));
        shape.shapeType = type;
        shape.isRotated = false;
    }
    std::vector<Vector2> Cells() { return board->shape->ShapeCells(); }
};

TEST_F(MiniGame3Test, TurnsStayInsideTheGridOrAreRefused) {
    struct Case {
        const char* what;
        int type;
        std::vector<Vector2> cells;
        bool turns;
    };
    // For the bar on the left wall the pivot is (0, 11). Its neighbours lie 1 above and 1 and 2
    // below, so a turn puts them at x = 1, -1 and -2, or mirrored at -1, 1 and 2: one cell leaves
    // the grid either way. The right wall mirrors this.
    const Case cases[] = {
        {"a standing bar against the left wall would stick out",
         4,
         {{0, 12}, {0, 11}, {0, 10}, {0, 9}},
         false},
        {"a standing bar against the right wall would stick out",
         4,
         {{11, 12}, {11, 11}, {11, 10}, {11, 9}},
         false},
        {"a lying bar just under the top would poke above row 22",
         4,
         {{3, 22}, {4, 22}, {5, 22}, {6, 22}},
         false},
        {"a lying bar lower down turns upright", 4, {{3, 10}, {4, 10}, {5, 10}, {6, 10}}, true},
        {"an L at the left wall would leave the grid", 6, {{0, 6}, {0, 5}, {1, 5}, {2, 5}}, true},
        {"a T on the floor would dig below row 0", 5, {{5, 0}, {4, 1}, {5, 1}, {6, 1}}, true},
        {"the square never turns", 3, {{4, 5}, {5, 5}, {5, 6}, {4, 6}}, false},
    };
    for (const Case& c : cases) {
        Falling(c.type, c.cells);
        const auto before = Cells();
        const bool turned = board->shape->Rotate();
        for (Vector2 cell : Cells()) {
            EXPECT_GE(cell.x, 0) << c.what;
            EXPECT_LE(cell.x, 11) << c.what;
            EXPECT_GE(cell.y, 0) << c.what;
            EXPECT_LE(cell.y, 22) << c.what;
        }
        // A refused turn must leave every cell where it was, with no half-turned shape.
        if (!turned) {
            EXPECT_EQ(Cells(), before) << c.what;
        }
        // For types 5 and 6 only the grid limits count here, whether or not the turn goes through.
        if (c.type != 5 && c.type != 6) {
            EXPECT_EQ(turned, c.turns) << c.what;
        }
    }
}

TEST_F(MiniGame3Test, ARefusedTurnStillFlipsTheDirectionOfTwoPositionShapes) {
    Falling(4, {{3, 22}, {4, 22}, {5, 22}, {6, 22}});
    // Clockwise about (4, 22) the cell (3, 22) would go to (4, 23), above the top row.
    EXPECT_FALSE(board->shape->Rotate());
    EXPECT_TRUE(board->shape->isRotated);
    // The next attempt turns the other way: anticlockwise about point 1 (4, 22) pokes up as well.
    EXPECT_FALSE(board->shape->Rotate());
    // The second refusal flips the direction back, so the flag changes with each attempt and not
    // with each successful turn.
    EXPECT_FALSE(board->shape->isRotated);
}

TEST_F(MiniGame3Test, FourRowsAtLevelThreeScore120AndTheRowsAboveMoveDown) {
    for (int row = 0; row < 4; ++row) FillRow(row, {0});
    MiniGame3Box& above = Block({5, 4});
    // Both records are written by hand, because FillRow would fill the whole row.
    board->shape->gridObjects.push_back(&above);
    board->shape->rowValues[4] |= 1 << 5;
    board->currentLevel = 3;
    Falling(4, {{0, 3}, {0, 2}, {0, 1}, {0, 0}});  // the standing bar fills the gap column
    EXPECT_FALSE(board->ShapeStep());              // it cannot fall: it settles
    EXPECT_EQ(board->currentScore, 120);
    EXPECT_EQ(board->linesDeleted, 4);
    // The block falls from row 4 to row 0, one row for each cleared row beneath it, and its bit
    // moves along: only 1 << 5 is left in the masks. This already holds while the blink is still
    // running.
    EXPECT_EQ(above.index().y, 0);
    EXPECT_EQ(board->shape->rowValues[0], 1 << 5);
    for (int row = 1; row < MiniGame3Shape::ROWS; ++row)
        EXPECT_EQ(board->shape->rowValues[static_cast<size_t>(row)], 0);
    EXPECT_TRUE(board->shouldWaitToCompleteAnimation);
    Seconds(1.0f);  // the blink ends, the settled blocks take their new places
    EXPECT_FALSE(board->shouldWaitToCompleteAnimation);
    // 44 filled cells, the block above and the bar's 4 make 49; four rows of 12 take away 48.
    EXPECT_EQ(board->shape->gridObjects.size(), 1u);
}

TEST_F(MiniGame3Test, EveryTenthRowRaisesTheLevelAndSpeedsTheFall) {
    struct Case {
        int counterBefore;
        int rows;
        int levelAfter;
    };
    // Crossing a multiple of ten counts, not landing on it: 9 + 2 = 11 raises the level and 8 + 1
    // = 9 does not. In the last case the level is set to 1 with 19 rows done, and 20 gives level
    // 2, so the level goes up by one step and is not worked out from the total.
    for (const Case c : {Case{9, 2, 2}, Case{8, 1, 1}, Case{6, 4, 2}, Case{19, 1, 2}}) {
        // All cases share one board, and a bar of four leaves blocks behind when fewer than four
        // rows clear, so objects, masks, level and delay are all reset.
        for (MiniGame3Box* block : board->shape->gridObjects) (*t)->Destroy(&block->gameObject());
        board->shape->gridObjects.clear();
        board->shape->rowValues = {};
        board->currentLevel = 1;
        board->_levelDelay = 1.0f;
        board->linesDeleted = c.counterBefore;
        for (int row = 0; row < c.rows; ++row) FillRow(row, {11});
        std::vector<Vector2> column;
        for (int row = 0; row < 4; ++row) column.push_back({11, static_cast<float>(row)});
        Falling(4, column);
        board->ShapeStep();
        EXPECT_EQ(board->currentLevel, c.levelAfter) << c.counterBefore << " + " << c.rows;
        // Each level takes 0.09 off the delay: 1.0 at level 1, 0.91 at level 2.
        EXPECT_NEAR(board->_levelDelay, 1.0f - 0.09f * static_cast<float>(c.levelAfter - 1), 1e-5f);
        // Lets the clearing animation finish before the next case destroys the blocks.
        Seconds(1.0f);
    }
}

TEST_F(MiniGame3Test, AShapeWithoutRoomEndsTheGameAndPaysOnce) {
    engine::Prefs::SetFloat(game::Constants::LIVINGROOM_ENERGY, 50);
    const int coins = Coins(), xp = Xp();
    board->currentScore = 250;
    // Block the spawn cells so the next shape has no room.
    for (int x = 3; x <= 7; ++x)
        for (int y = 21; y <= 22; ++y)
            board->shape->gridObjects.push_back(&Block({static_cast<float>(x), static_cast<float>(y)}));
    // With the falling shape gone, the board has to bring in the next one within the 1.2 seconds
    // below, and its cells are taken.
    for (MiniGame3Box* block : board->shape->shapeObjects) (*t)->Destroy(&block->gameObject());
    board->shape->shapeObjects.clear();
    Seconds(1.2f);
    EXPECT_TRUE(Object("gameOverPanel").activeInHierarchy());
    EXPECT_EQ(Coins(), coins + 2);  // 250 / 100
    EXPECT_EQ(Xp(), xp + 5);
    EXPECT_NEAR(LivingRoomEnergy(), 80, 1e-3);
    EXPECT_EQ(engine::Prefs::GetInt(game::MiniGame3UIManager::HIGH_SCORE), 250);
    EXPECT_EQ(game::MiniGame3UIManager::instance->highScoreText->text, "250");
    // A payout made again while the panel is open would show up in the coins here.
    Seconds(3);
    EXPECT_EQ(Coins(), coins + 2);
}

TEST_F(MiniGame3Test, TheSideButtonsMoveAtOnceAndRepeatWhileHeld) {
    // Until then there may be no cells to read. The shape also needs three free columns on its
    // left for the moves below.
    Seconds(1.1f);  // the first shape appears
    const float x = Cells()[0].x;
    const Vector2 left = UIPoint("buttonLeft");
    Touch(0, engine::TouchPhase::Began, left);
    // The touch has run a single frame, so this move comes from the press itself and not from the
    // repeat.
    EXPECT_EQ(Cells()[0].x, x - 1);
    Seconds(0.65f);  // two repeats while the finger stays down
    EXPECT_EQ(Cells()[0].x, x - 3);
    Touch(0, engine::TouchPhase::Ended, left);
    // Long enough for two more repeats if lifting the finger did not stop them.
    Seconds(0.7f);
    EXPECT_EQ(Cells()[0].x, x - 3);
}

}  // namespace
}  // namespace test
