/*
 * Runs the falling-blocks screens by activating and deactivating panels, and the back key reads
 * which panels are active to decide what to do. Pausing sets the engine's time scale to 0, so the
 * handlers that resume, restart or go home set it back to 1. Game over takes the score from the
 * board's scene object, keeps the best one in Prefs and pays the coins. The sound and music
 * settings live in the switches object, and both pairs of toggles are redrawn from it after a
 * change.
 */
#include "game/minigames/blocks/MiniGame3UIManager.h"

#include <string>

#include "engine/storage/Prefs.h"
#include "game/minigames/blocks/MiniGame3GameScene.h"
#include "game/minigames/hub/MiniGamePayout.h"
#include "game/services/AdsManager.h"

namespace game {

using engine::Prefs;

MiniGame3UIManager* MiniGame3UIManager::instance = nullptr;

void MiniGame3UIManager::Awake() {
    BindInstance(instance);
}

void MiniGame3UIManager::Start() {
    switches.Init();
    ShowToggles();
    // The saved music switch is applied by activating or deactivating the object, here and in
    // OnToggle_Music.
    if (backgroundMusic) backgroundMusic->SetActive(switches.musicOn());
}

void MiniGame3UIManager::PlaySound(const std::shared_ptr<engine::AudioClip>& clip) const {
    minigame::EffectPlayer{source, &switches}.Play(clip);
}

void MiniGame3UIManager::ShowToggles() {
    switches.Show(toggleSound, toggleMusic);
    switches.Show(togglePauseSound, togglePauseMusic);
}

void MiniGame3UIManager::OnButton_Play() {
    PlayButtonSound();
    SetTimeScale(1);
    Show(gamePlayPanel, true);
    Show(gamePlayUIPanel, true);
    Show(mainPanel, false);
    Show(gameOverPanel, false);
    Show(pausePanel, false);
}

void MiniGame3UIManager::OnButton_Replay() {
    if (AdsManager::instance) AdsManager::instance->ShowMiniGame3Interstitial();
    Show(gamePlayUIPanel, true);
    Show(mainPanel, false);
    Show(gameOverPanel, false);
    // Off and on again: the board starts a new game when it comes back.
    Show(gamePlayPanel, false);
    Show(gamePlayPanel, true);
    Show(pausePanel, false);
    PlayButtonSound();
    // Replay may be pressed while the game is paused, and the new game would stand still at time
    // scale 0.
    SetTimeScale(1);
}

void MiniGame3UIManager::OnButton_Pause() {
    PlayButtonSound();
    SetTimeScale(0);
    Show(pausePanel, true);
    ShowToggles();
}

void MiniGame3UIManager::OnButton_Continue() {
    PlayButtonSound();
    SetTimeScale(1);
    Show(pausePanel, false);
}

void MiniGame3UIManager::OnButton_Home() {
    PlayButtonSound();
    SetTimeScale(1);
    Show(mainPanel, true);
    for (engine::GameObject* panel : {gamePlayPanel, gamePlayUIPanel, gameOverPanel, pausePanel, quitPanel})
        Show(panel, false);
}

// The value is stored before the click, because PlaySound checks the stored switch and would stay
// silent when sound is just being turned on.
void MiniGame3UIManager::OnToggle_Sound(bool value) {
    switches.SetSound(value);
    if (value) PlayButtonSound();
    ShowToggles();
}

void MiniGame3UIManager::OnToggle_Music(bool value) {
    PlayButtonSound();
    switches.SetMusic(value);
    if (backgroundMusic) backgroundMusic->SetActive(value);
    ShowToggles();
}

int MiniGame3UIManager::getHighScore() {
    return Prefs::GetInt(HIGH_SCORE, 0);
}

void MiniGame3UIManager::OnGameOver() {
    const int score = MiniGame3GameScene::instance ? MiniGame3GameScene::instance->currentScore : 0;
    Show(gameOverPanel, true);
    Show(gamePlayPanel, false);
    Show(gamePlayUIPanel, false);
    // The record is saved before the label reads it back, so a new best shows at once: with 300
    // stored and a score of 450, both labels show 450.
    if (getHighScore() < score) Prefs::SetInt(HIGH_SCORE, score);
    if (scoreText) scoreText->SetText(std::to_string(score));
    if (highScoreText) highScoreText->SetText(std::to_string(getHighScore()));
    // Integer division drops the remainder: 250 points pay 2 coins and 99 pay none.
    PayMiniGameReward(score / SCORE_PER_COIN);
}

// A dialog closed by CloseDialog uses up the key press, so the panel under it stays. The pause
// panel is tested before the game controls because those stay active while paused; the other way
// round, the key could never resume.
void MiniGame3UIManager::Update() {
    if (!input().BackPressed() || CloseDialog()) return;
    // The back key closes what is open, pauses a game, and on the main screen asks before leaving.
    if (Showing(pausePanel))
        OnButton_Continue();
    else if (Showing(gamePlayUIPanel))
        OnButton_Pause();
    else if (Showing(gameOverPanel))
        OnButton_Home();
    else
        Show(exitPanel, true);
}

}  // namespace game
