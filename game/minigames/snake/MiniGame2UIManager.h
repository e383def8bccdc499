#pragma once
// The snake's screens: main menu, instructions, high score, the board with its controls, pause, game
// over and the quit and exit questions, with the snake's own sound and music switches.

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace game {

class MiniGame2UIManager : public engine::Component {
  public:
    static MiniGame2UIManager* instance;

    engine::GameObject* mainPanel = nullptr;
    engine::GameObject* instructionsPanel = nullptr;
    engine::GameObject* highScorePanel = nullptr;
    engine::GameObject* gamePlayUIPanel = nullptr;
    engine::GameObject* gamePlayPanel = nullptr;  // the board in the world
    engine::GameObject* gameOverPanel = nullptr;
    engine::GameObject* quitPanel = nullptr;
    engine::GameObject* pausePanel = nullptr;
    engine::GameObject* exitPanel = nullptr;
    engine::GameObject* pressHint = nullptr;  // the finger that asks for a press before the snake starts
    engine::Text* scoreText = nullptr;
    engine::Text* timeText = nullptr;
    engine::Text* gameoverScoreText = nullptr;
    engine::Text* highScoreText = nullptr;
    engine::Text* gameOverHighScoreText = nullptr;
    engine::Toggle* toggleSound = nullptr;
    engine::Toggle* toggleMusic = nullptr;
    engine::Toggle* togglePauseSound = nullptr;
    engine::Toggle* togglePauseMusic = nullptr;
    engine::GameObject* backgroundMusic = nullptr;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    void OnButton_Play();
    void OnButton_Replay();
    void OnButton_Instructions();
    void OnButton_HighScore();
    void OnButton_Pause();
    void OnButton_Continue();
    void OnButton_Quit();
    void OnButton_QuitYes();
    void OnButton_QuitNo();
    void OnButton_Home();
    void OnButton_Exit();
    void OnButton_ExitYes();
    void OnButton_ExitNo();
    void OnButton_Left();
    void OnButton_Right();
    void OnButton_Up();
    void OnButton_Down();
    void OnToggle_Sound(bool value);
    void OnToggle_Music(bool value);

    void ShowScore(int score);
    void ShowTime(int seconds);
    void ShowGameOver(int score, int highScore);
    void ShowWaitingForPress(bool waiting);
    // The four switches show what is stored, without calling back.
    void RefreshToggles();

  private:
    // Shows exactly this full-screen panel (the board counts as two: the world and its controls).
    void ShowOnly(engine::GameObject* panel);
    void StartNewGame();
    void ButtonSound();
    bool refreshing_ = false;
};

}  // namespace game
