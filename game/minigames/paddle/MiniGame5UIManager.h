#pragma once
// The paddle-ball screens (single instance): main, instructions, mode and difficulty choices, the table's
// controls, pause, quit and exit dialogs, the game-over panel, the switches and the payout.
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/minigames/kit/MiniGameScreens.h"

namespace game {

class MiniGame5UIManager : public MiniGameScreens {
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
    void OnButton_Home() override;
    void OnButton_Play();
    void OnButton_Ai();
    void OnButton_Easy();
    void OnButton_Medium();
    void OnButton_Hard();
    void OnButton_2Players();
    void OnButton_Replay();
    void OnButton_Pause();
    void OnButton_Resume();
    void OnToggle_Sound(bool value) override;
    void OnToggle_Music(bool value) override;
    void ActivatePanel(engine::GameObject* panel, engine::GameObject* panel2 = nullptr);
    void OnGameOver(const std::string& message);
    void RewardPlayer();
    void Reset() {}
    // A little bounce of the side that scored.
    void Celebrate(bool bottomScored);
    engine::Text* player1Score = nullptr;
    engine::Text* player2Score = nullptr;

  protected:
    void ButtonSound() const override;

  private:
    void StartComputerMatch(int difficulty);
    void MatchMusic(bool on);
    void ShowToggles();
};

}  // namespace game
