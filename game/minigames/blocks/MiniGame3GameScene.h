#pragma once
// The falling-blocks board (single instance, on the board object, active only during a game): the
// fall steps, the controls, settling, the blinking cleared rows, the score and the levels.
#include <memory>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/minigames/blocks/MiniGame3Shape.h"

namespace game {

class MiniGame3GameScene : public engine::Component {
  public:
    static MiniGame3GameScene* instance;
    static engine::Vector2 initialPosition;     // world corner of the grid
    static const engine::Vector2 initialIndex;  // the spawn cell (5, 21)
    static constexpr float FIRST_DELAY = 1.0f;
    static constexpr float LEVEL_STEP = 0.09f;
    static constexpr float FAST_DELAY = 0.01f;
    static constexpr float STEP = 0.02f;
    static constexpr double SIDE_REPEAT = 0.3;
    static constexpr double ROWS_SETTLE = 0.9;
    static constexpr int ROWS_PER_LEVEL = 10;

    engine::SpriteRenderer* gameplayMatrix = nullptr;  // the board picture; its bounds give the grid
    float depth = -1.0f;
    engine::Vector2 blockSize{0.64f, 0.64f};
    std::vector<engine::SpritePtr> colorBoxes;    // one block picture per colour
    std::vector<engine::SpritePtr> spriteShapes;  // the next-shape previews, index type - 1
    engine::Image* nextShape = nullptr;
    int currentLevel = 1;
    int currentScore = 0;
    int linesDeleted = 0;
    engine::Text* currentLevelText = nullptr;
    engine::Text* currentScoreText = nullptr;
    engine::Text* linesDeletedText = nullptr;
    engine::GameObject* generatedObjects = nullptr;
    float _levelDelay = FIRST_DELAY;
    float _delay = FIRST_DELAY;
    float _timeElapsed = 0.0f;
    bool isGameOver = false;
    bool shouldWaitToCompleteAnimation = false;
    bool isDownButtonPressed = false;
    bool isLeftButtonPressed = false;
    bool isRightButtonPressed = false;
    std::unique_ptr<MiniGame3Shape> shape;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void Update() override;

    void OnButton_Left();
    void OnButton_Right();
    void OnButton_Rotate();
    void OnButtonDown_PointerDown();
    void OnButtonDown_PointerUp();
    void handleTouchEnd();

    // One pass of the step routine (0.02 s of game time).
    void StepPass();
    // Moves the falling shape one row down, or settles it; false when no shape is falling now.
    bool ShapeStep();
    // A new falling shape from the drawn next one; false when it has no room.
    bool NewShape();

  private:
    void NewGame();
    void ClearBoard();
    void Side(engine::Vector2 offset, bool& held);
    engine::Task SideRepeat(engine::Vector2 offset);
    void RemoveRows();
    engine::Task Blink(std::vector<engine::Handle<engine::GameObject>> blocks);
    engine::Task SettleRows();
    void ShowNextShape();
    void PlaceShape();
    void RefreshTexts();
    bool Paused() const;
    bool stepping_ = false;
};

}  // namespace game
