#pragma once
// One draggable piece of a puzzle picture: picked up by a finger on it, dropped where the finger lifts,
// and snapped into its own box when dropped inside it.
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"

namespace game {

class PuzzleGameManager;

class PuzzlePiece : public engine::Component {
  public:
    static constexpr float MOVE_THRESHOLD = 0.02f;
    static constexpr float SNAP_SECONDS = 0.5f;

    int pieceNumber = 1;  // 1-based: the box "position" + pieceNumber is its place
    PuzzleGameManager* puzzleGameManager = nullptr;
    engine::Vector3 myTouchposition;
    engine::Vector3 newPos;
    engine::Vector3 originalPosition;
    bool isInPosition = false;
    engine::SpriteRenderer* view = nullptr;
    engine::BoxCollider2D* box = nullptr;

    void Awake() override;
    void Update() override;
    void SetOriginalPosition();
    void ResetPosition();

    void TouchDown(engine::Vector2 screen);
    void Drag(engine::Vector2 screen);
    void TouchUp();
    bool held() const { return finger_ >= 0; }

  private:
    engine::Vector3 ToWorld(engine::Vector2 screen) const;
    bool TopmostUnder(engine::Vector2 screen) const;
    int finger_ = -1;
    int looseOrder_ = 0;
};

}  // namespace game
