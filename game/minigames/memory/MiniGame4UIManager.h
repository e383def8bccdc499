#pragma once
// The memory game's screens (single instance): main, mode choice, the board's controls, the won panel
// with Next, the quit, exit and info panels, the switches and the payout.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/minigames/memory/MiniGame4GameManager.h"

namespace game {

class MiniGame4UIManager : public engine::Component {
  public:
    static MiniGame4UIManager* instance;
    static constexpr int SCORE_PER_COIN = 180;

    engine::GameObject* mainPanel = nullptr;
    engine::GameObject* selectModePanel = nullptr;
    engine::GameObject* gamePlayUIPanel = nullptr;
    engine::GameObject* gamePlay = nullptr;  // the board (the squares' layer)
    engine::GameObject* gameWonPanel = nullptr;
    engine::GameObject* exitPanel = nullptr;
    engine::GameObject* quitPanel = nullptr;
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
    void OnButton_Home();
    void OnButton_Back();
    void OnButton_Exit();
    void OnButton_ExitYes();
    void OnButton_ExitNo();
    void OnButton_Quit();
    void OnButton_QuitYes();
    void OnButton_QuitNo();
    void OnButton_Info();
    void OnButton_BackFromInfo();
    void OnToggle_Sound(bool value);
    void OnToggle_Music(bool value);
    void OnGameWon();

  private:
    void StartMode(MiniGame4GameManager::GAMEMODE mode);
    void StopRoutines();
    void ButtonSound() const;
    void SetTimeScale(float scale);
};

}  // namespace game
