#pragma once
// The memory game's screens (single instance): main, mode choice, the board's controls, the won panel
// with Next, the quit, exit and info panels, the switches and the payout.
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/minigames/kit/MiniGameScreens.h"
#include "game/minigames/memory/MiniGame4GameManager.h"

namespace game {

class MiniGame4UIManager : public MiniGameScreens {
  public:
    static MiniGame4UIManager* instance;
    static constexpr int SCORE_PER_COIN = 180;

    engine::GameObject* mainPanel = nullptr;
    engine::GameObject* selectModePanel = nullptr;
    engine::GameObject* gamePlayUIPanel = nullptr;
    engine::GameObject* gamePlay = nullptr;  // the board (the squares' layer)
    engine::GameObject* gameWonPanel = nullptr;
    engine::GameObject* infoPanel = nullptr;
    engine::GameObject* buttonNext = nullptr;
    engine::Text* highScoreText = nullptr;  // the won panel's score
    engine::Toggle* toggleSound = nullptr;
    engine::Toggle* toggleMusic = nullptr;

    void Awake() override;
    void Start() override;
    void Update() override;

    void OnButton_Play();
    void OnButton_RePlay();
    void OnButton_Easy();
    void OnButton_Medium();
    void OnButton_Hard();
    void OnButton_Next();
    void OnButton_Home() override;
    void OnButton_Back();
    // The quit dialog pauses the board.
    void OnButton_Quit() override;
    void OnButton_QuitNo() override;
    void OnButton_Info();
    void OnButton_BackFromInfo();
    void OnToggle_Sound(bool value) override;
    void OnToggle_Music(bool value) override;
    void OnGameWon();

  protected:
    void ButtonSound() const override;

  private:
    void StartMode(MiniGame4GameManager::GAMEMODE mode);
    void StopRoutines();
};

}  // namespace game
