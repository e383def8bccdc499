#pragma once
// The paddle-ball screens (single instance): main, instructions, mode and difficulty choices, the table's
// controls, pause, quit and exit dialogs, the game-over panel, the switches and the payout.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace game {

class MiniGame5UIManager : public engine::Component {
  public:
    static MiniGame5UIManager* instance;
    // Coins by difficulty against the computer (index 1 to 3); two players get TWO_PLAYER_COINS.
    static constexpr int COMPUTER_COINS[] = {0, 2, 4, 6};
    static constexpr int TWO_PLAYER_COINS = 2;

    engine::GameObject* mainPanel = nullptr;
    engine::GameObject* instructionsPanel = nullptr;
    engine::GameObject* selectModePanel = nullptr;
    engine::GameObject* aiChoseDifficultyPanel = nullptr;
    engine::GameObject* gamePlayUIPanel = nullptr;
    engine::GameObject* gameOverPanel = nullptr;
    engine::GameObject* quitPanel = nullptr;
    engine::GameObject* exitPanel = nullptr;
    engine::GameObject* pausePanel = nullptr;
    engine::GameObject* gamePlay = nullptr;         // the table
    engine::GameObject* backgroundMusic = nullptr;  // active while music is on; child 0 is the match music
    engine::Text* gameOverText = nullptr;
    engine::Toggle* toggleSound = nullptr;
    engine::Toggle* toggleMusic = nullptr;
    engine::Toggle* togglePauseSound = nullptr;
    engine::Toggle* togglePauseMusic = nullptr;
    bool isAiMode = true;

    void Awake() override;
    void Start() override;
    void Update() override;

    void OnButton_Instruction();
    void OnButton_Home();
    void OnButton_Play();
    void OnButton_Ai();
    void OnButton_Easy();
    void OnButton_Medium();
    void OnButton_Hard();
    void OnButton_2Players();
    void OnButton_Replay();
    void OnButton_Pause();
    void OnButton_Resume();
    void OnButton_Quit();
    void OnButton_QuitYes();
    void OnButton_QuitNo();
    void OnButton_Exit();
    void OnButton_ExitYes();
    void OnButton_ExitNo();
    void OnToggle_Sound(bool value);
    void OnToggle_Music(bool value);
    void ActivatePanel(engine::GameObject* panel, engine::GameObject* panel2 = nullptr);
    void OnGameOver(const std::string& message);
    void RewardPlayer();
    void Reset() {}
    // A little bounce of the side that scored.
    void Celebrate(bool bottomScored);
    engine::Text* player1Score = nullptr;
    engine::Text* player2Score = nullptr;

  private:
    void StartComputerMatch(int difficulty);
    void MatchMusic(bool on);
    void ButtonSound() const;
    void ShowToggles();
    void SetTimeScale(float scale);
};

}  // namespace game
