#pragma once
// The falling-blocks screens (single instance): main, game controls, pause, quit and exit dialogs,
// game over with the high score and the payout, and the game's own sound and music switches.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/minigames/kit/MiniGameScene.h"
#include "game/minigames/kit/MiniGameScreens.h"
#include "game/minigames/kit/MiniGameSwitches.h"

namespace game {

class MiniGame3UIManager : public MiniGameScreens {
  public:
    static MiniGame3UIManager* instance;
    static constexpr const char* HIGH_SCORE = "MiniGame3HighScore";
    static constexpr const char* SOUND = "MiniGame3Sound";
    static constexpr const char* MUSIC = "MiniGame3Music";
    static constexpr int SCORE_PER_COIN = 100;

    engine::GameObject* mainPanel = nullptr;
    engine::GameObject* gamePlayUIPanel = nullptr;
    engine::GameObject* gameOverPanel = nullptr;
    engine::GameObject* gamePlayPanel = nullptr;  // holds the board
    engine::GameObject* pausePanel = nullptr;
    engine::Text* scoreText = nullptr;
    engine::Text* highScoreText = nullptr;
    engine::GameObject* backgroundMusic = nullptr;
    engine::Toggle* toggleSound = nullptr;
    engine::Toggle* toggleMusic = nullptr;
    engine::Toggle* togglePauseSound = nullptr;
    engine::Toggle* togglePauseMusic = nullptr;
    std::shared_ptr<engine::AudioClip> deleteRow;
    std::shared_ptr<engine::AudioClip> setShape;
    std::shared_ptr<engine::AudioClip> buttonSound;
    engine::AudioSource* source = nullptr;
    MiniGameSwitches switches{SOUND, MUSIC};

    void Awake() override;
    void Start() override;
    void Update() override;

    void OnButton_Play();
    void OnButton_Replay();
    void OnButton_Pause();
    void OnButton_Continue();
    void OnButton_Home() override;
    void OnToggle_Sound(bool value) override;
    void OnToggle_Music(bool value) override;
    void OnGameOver();
    // The stored best score (0 while the key is missing).
    static int getHighScore();

    void PlaySound(const std::shared_ptr<engine::AudioClip>& clip) const;
    void PlayButtonSound() const { PlaySound(buttonSound); }

  protected:
    void ButtonSound() const override { PlayButtonSound(); }

  private:
    void ShowToggles();
};

}  // namespace game
