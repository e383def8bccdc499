#pragma once
// The puzzle screens (single instance): the eight pictures with their locks and solved marks, picking
// and scrambling a picture, going back to the choice, and leaving for the living room.
#include <array>
#include <memory>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/frame/LoadingOverlay.h"
#include "game/puzzle/PuzzleGameManager.h"

namespace game {

class PuzzleUIManager : public engine::Component {
  public:
    static PuzzleUIManager* instance;
    static constexpr int PICTURES = 8;

    LoadingOverlay* LoadingRaycaster = nullptr;
    engine::GameObject* panelPickImage = nullptr;
    engine::GameObject* panelInGameUI = nullptr;
    std::vector<engine::GameObject*> Puzzle;  // one object per picture, holding its pieces
    PuzzleGameManager* puzzleGameManager = nullptr;
    std::vector<engine::Image*> imagePuzzles;  // parent: its button; child 0: lock; child 1: solved mark
    std::vector<engine::SpritePtr> spriteColorPuzzle;
    std::shared_ptr<engine::AsyncOperation> async;
    std::vector<engine::Vector3> positions;

    // Columns and rows of picture k (1 x 1 for an unknown one).
    static std::array<int, 2> GridFor(int picture);

    void Awake() override;
    void Start() override;
    void OnButton_PickImage(int numberOfImage);
    void OnButton_BackFromGame();
    void OnButton_ClosePuzzle();
    void UnlockPuzzles();
    void ScramblePosition();
};

}  // namespace game
