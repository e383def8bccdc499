// Picture puzzle: drags that snap or stay, the reward by picture and energy, the next picture unlocking.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.h"
#include "game/puzzle/PuzzleGameManager.h"
#include "game/puzzle/PuzzlePiece.h"
#include "game/puzzle/PuzzleUIManager.h"
#include "tests/game/minigames/MiniGameSceneFixture.h"

namespace test {
namespace {

using game::PuzzlePiece;
using game::PuzzleUIManager;

struct PuzzleTest : MiniGameSceneFixture {
    PuzzleUIManager* ui = nullptr;
    void Open(float energy = 50) {
        engine::Prefs::SetFloat(game::Constants::LIVINGROOM_ENERGY, energy);
        Load(game::Constants::PUZZLE);
        ui = PuzzleUIManager::instance;
        ASSERT_NE(ui, nullptr);
    }
    PuzzlePiece& Piece(int number) {
        return *Object("piece" + std::to_string(number)).GetComponent<PuzzlePiece>();
    }
    engine::Vector3 Box(int number) {
        return Object("position" + std::to_string(number)).transform().position();
    }
    void DragPiece(int number, engine::Vector3 to) {
        Drag(OnScreen(Piece(number).transform().position()), OnScreen(to));
        Seconds(0.05f);  // the physics world sees where the piece now lies
    }
    void Solve(int picture) {
        Press("picture" + std::to_string(picture + 1));
        const auto [columns, rows] = PuzzleUIManager::GridFor(picture);
        // Each piece from wherever it lies onto its box; a loose piece lying on top is moved first.
        for (int n = 1; n <= columns * rows; ++n) DragPiece(n, Box(n));
        Seconds(1.0f);
    }
};

TEST_F(PuzzleTest, APieceDroppedInItsBoxSnapsAndOneDroppedElsewhereStays) {
    engine::Prefs::SetInt("puzzleunlocked1", 1);
    Open();
    Press("picture2");  // 3 x 2
    DragPiece(1, Box(1));
    Seconds(0.6f);
    EXPECT_TRUE(Piece(1).isInPosition);
    EXPECT_NEAR(Piece(1).transform().position().x, Box(1).x, 1e-3);
    EXPECT_FALSE(Piece(1).box->enabled());
    // Over another piece's box: no snap, it stays where it was dropped.
    DragPiece(2, Box(6));
    EXPECT_FALSE(Piece(2).isInPosition);
    EXPECT_NEAR(Piece(2).transform().position().x, Box(6).x, 0.05);
    // Far off the board: stays there too, and can be dragged again.
    const engine::Vector3 away{0, -8.0f, 0};
    DragPiece(2, away);
    EXPECT_NEAR(Piece(2).transform().position().y, away.y, 0.05);
    DragPiece(2, Box(2));
    EXPECT_TRUE(Piece(2).isInPosition);
    // A placed piece no longer moves.
    const engine::Vector3 placed = Box(1);
    Drag(OnScreen(placed), OnScreen(away));
    Seconds(0.6f);
    EXPECT_NEAR(Piece(1).transform().position().y, placed.y, 1e-3);
    EXPECT_EQ(ui->puzzleGameManager->numberOfPiecesLeft, 4);
}

TEST_F(PuzzleTest, TheRewardFollowsThePictureAndTheLivingRoomEnergy) {
    struct Case {
        int picture;
        float energy;
        int coins;
        float energyAfter;
    };
    const Case cases[] = {{0, 50, 2, 58}, {4, 40, 10, 80}, {0, 95, 0, 100}};
    for (const Case& c : cases) {
        Open(c.energy);
        for (int p = 0; p <= c.picture; ++p) engine::Prefs::SetInt("puzzleunlocked" + std::to_string(p), 1);
        ui->UnlockPuzzles();
        const int coins = Coins(), xp = Xp();
        Solve(c.picture);
        EXPECT_EQ(Coins(), coins + c.coins) << c.picture;
        EXPECT_EQ(Xp(), xp + c.coins) << c.picture;
        EXPECT_NEAR(LivingRoomEnergy(), c.energyAfter, 1e-3) << c.picture;
        t.reset();
    }
    struct Reward {
        int pieces;
        int value;
    };
    for (const Reward r : {Reward{4, 2}, Reward{6, 3}, Reward{20, 10}, Reward{25, 10}, Reward{36, 10}})
        EXPECT_EQ(game::PuzzleGameManager::RewardFor(2.0f * r.pieces), r.value) << r.pieces;
}

TEST_F(PuzzleTest, TheLastPieceUnlocksTheNextPictureOnce) {
    Open();
    EXPECT_FALSE(Object("picture2").GetComponent<engine::Button>()->interactable);
    const int coins = Coins();
    Solve(0);
    EXPECT_EQ(engine::Prefs::GetInt("puzzleunlocked1"), 1);
    EXPECT_EQ(engine::Prefs::GetInt("puzllesoved0"), 1);
    EXPECT_EQ(ui->puzzleGameManager->numberOfPiecesLeft, game::PuzzleGameManager::IDLE);
    Seconds(2);
    EXPECT_EQ(Coins(), coins + 2);  // paid once
    Press("buttonBackFromGame");
    EXPECT_TRUE(Object("picture2").GetComponent<engine::Button>()->interactable);
    engine::Transform* solved = Object("picture1").transform().Find("Image/Solved");
    ASSERT_NE(solved, nullptr);
    EXPECT_TRUE(solved->gameObject().activeSelf());
    // The same picture again starts from a fresh scramble with every piece loose.
    Press("picture1");
    for (int n = 1; n <= 4; ++n) EXPECT_FALSE(Piece(n).isInPosition);
    EXPECT_EQ(ui->puzzleGameManager->numberOfPiecesLeft, 4);
}

}  // namespace
}  // namespace test
