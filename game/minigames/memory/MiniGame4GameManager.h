#pragma once
// The memory board (single instance): dealing pairs in three sizes, the fly-in and the preview, two
// squares at a time, points that fall with time, and the win.
#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/minigames/memory/MiniGame4SquareScript.h"

namespace game {

class MiniGame4GameManager : public engine::Component {
  public:
    enum class GAMEMODE { EASY = 1, MEDIUM = 2, HARD = 3 };
    static constexpr const char* HIGH_SCORE = "MiniGame4HighScoreFor";
    static constexpr int ROWS = 5;
    static constexpr int PICTURES_USED = 7;  // pictures 8 and 9 are never dealt
    static constexpr double FLY_IN_INTERVAL = 0.1;
    static constexpr float FLY_IN_SECONDS = 1.0f;
    static constexpr double JUDGE_SECONDS = 1.0;
    static constexpr double FADE_STEP = 0.03;
    static constexpr float FADE_ALPHA = 0.08f;

    static MiniGame4GameManager* instance;
    static GAMEMODE GameMode;

    engine::Text* timerText = nullptr;
    engine::Text* scoreText = nullptr;
    engine::Text* highScoreText = nullptr;
    engine::GameObject* SquareLayer = nullptr;
    engine::Prefab SquarePrefb;              // one square (sprite, collider, tag, MiniGame4SquareScript)
    engine::Vector2 squareSize{2.7f, 2.7f};  // the square template's sprite bounds
    engine::SpritePtr spriteBlank;
    engine::Camera* mainCamera = nullptr;
    std::vector<MiniGame4SquareScript*> squaresList;
    MiniGame4SquareScript* FirstSquare = nullptr;
    MiniGame4SquareScript* SecondSquare = nullptr;
    bool isAnimationSart = false;  // touches are ignored while true
    int timer = 0;
    int score = 0;
    int highScore = 0;
    int rows = ROWS;
    int columns = 4;
    float aspectRatio = 0.0f;

    void Awake() override;
    void Start() override;
    void Update() override;

    static const char* ModeName(GAMEMODE mode);
    static std::string HighScoreKey(GAMEMODE mode);
    void InitializeGameScene();
    void SquareTouched(MiniGame4SquareScript& square);
    // Points for a pair found at t whole seconds.
    static int getScoreCofactor(int seconds);
    bool isGameOver() const;
    void performGameOverActions();
    void storeHighScore();
    void removeSquareRef();
    // The camera's size for a screen of this height-to-width ratio (0 leaves it as it is).
    static float CameraSizeFor(float ratio);

  private:
    void Deal();
    void GivePictures();
    engine::Task FlyIn();
    engine::Task HideAndCount(double previewSeconds);
    engine::Task Judge(bool match);
    engine::Task Fade(MiniGame4SquareScript* square);
    bool won_ = false;
};

}  // namespace game
