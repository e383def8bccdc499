#pragma once
// The puzzle being played: the grid of target boxes for the chosen picture, the count of pieces still
// loose, and the reward with the white flash when the last piece is in.
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"

namespace game {

class PuzzleGameManager : public engine::Component {
  public:
    static constexpr int IDLE = 100;                     // pieces left when no puzzle is being finished
    static constexpr float BOX_REFERENCE_WIDTH = 11.0f;  // the board the box sizes below are made for
    static constexpr float BOX_REFERENCE_HEIGHT = 15.0f;

    engine::Prefab piecePositioner;  // an object with a 2D box collider
    engine::GameObject* temp = nullptr;
    engine::SpriteRenderer* srPuzzle = nullptr;  // the board; its bounds give the grid's size
    engine::SpriteRenderer* flash = nullptr;     // full-screen white
    engine::Transform* coinStartPosition = nullptr;
    int numberOfPiecesLeft = IDLE;
    float energyToGive = 0.0f;
    std::vector<engine::Collider2D*> positionColliders;
    int currentPlayingLevel = 0;

    void Update() override;
    void GenerateColliders(int rows, int collumns, int _currentPlayingLevel);
    // The box of piece number n (1-based), or none.
    engine::Collider2D* PositionCollider(int pieceNumber) const;
    void PiecePlaced() { --numberOfPiecesLeft; }
    // Width and height of each box for n pieces, on the reference board.
    static engine::Vector2 BoxSize(int pieces);
    // Coins and experience for a puzzle whose energy reward is energyToGive.
    static int RewardFor(float energyToGive);

  private:
    engine::Task Win();
    std::vector<engine::Handle<engine::GameObject>> boxes_;
};

}  // namespace game
