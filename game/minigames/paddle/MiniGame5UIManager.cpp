/*
 * Drives the paddle-ball screens. Button handlers swap panels, start or end a match in the game
 * manager and keep the match music and the time scale in step with what is on screen. When a match
 * ends, OnGameOver shows and speaks the result, then pays coins by mode and difficulty. The game
 * and sound managers are reached through static instances that may be null, so each use checks
 * first.
 */
#include "game/minigames/paddle/MiniGame5UIManager.h"

#include "engine/motion/Tween.h"
#include "game/characters/PetVoice.h"
#include "game/minigames/hub/MiniGamePayout.h"
#include "game/minigames/kit/MiniGameScene.h"
#include "game/minigames/paddle/MiniGame5GameManager.h"
#include "game/minigames/paddle/MiniGame5SoundManager.h"
#include "game/services/AdsManager.h"

namespace game {

using Mode = MiniGame5GameManager::MatchMode;

MiniGame5UIManager* MiniGame5UIManager::instance = nullptr;

namespace {
const MiniGameSwitches* Switches() {
    return MiniGame5SoundManager::instance ? &MiniGame5SoundManager::instance->switches : nullptr;
}
}  // namespace

void MiniGame5UIManager::Awake() {
    BindInstance(instance);
}

void MiniGame5UIManager::Start() {
    if (const auto* switches = Switches()) {
        switches->Init();
        if (backgroundMusic) backgroundMusic->SetActive(switches->musicOn());
    }
    ShowToggles();
}

void MiniGame5UIManager::ButtonSound() const {
    if (auto* sound = MiniGame5SoundManager::instance) sound->Play(sound->button);
}

void MiniGame5UIManager::ShowToggles() {
    if (const auto* switches = Switches()) {
        switches->Show(toggleSound, toggleMusic);
        switches->Show(togglePauseSound, togglePauseMusic);
    }
}

// Touches only child 0; the parent object is left to the music switch, so starting a match does
// not override a player who turned music off.
void MiniGame5UIManager::MatchMusic(bool on) {
    if (backgroundMusic && backgroundMusic->transform().childCount() > 0)
        backgroundMusic->transform().GetChild(0)->gameObject().SetActive(on);
}

// Hides all ten panels before showing up to two, so the requested ones may themselves be in the
// list. The pause panel is in it too, so leaving a paused match also closes that dialog.
void MiniGame5UIManager::ActivatePanel(engine::GameObject* panel, engine::GameObject* panel2) {
    for (auto* each : {mainPanel, instructionsPanel, selectModePanel, aiChoseDifficultyPanel, gamePlayUIPanel,
                       gameOverPanel, quitPanel, exitPanel, pausePanel, gamePlay})
        Show(each, false);
    Show(panel, true);
    Show(panel2, true);
}

void MiniGame5UIManager::OnButton_Instruction() {
    ButtonSound();
    ActivatePanel(instructionsPanel);
}

void MiniGame5UIManager::OnButton_Play() {
    ButtonSound();
    ActivatePanel(selectModePanel);
}

void MiniGame5UIManager::OnButton_Ai() {
    ButtonSound();
    ActivatePanel(aiChoseDifficultyPanel);
}

void MiniGame5UIManager::OnButton_Home() {
    // Pausing sets the time scale to 0, and a paused match can be left from here; without this
    // reset the next match would start frozen.
    SetTimeScale(1);
    ButtonSound();
    MatchMusic(false);
    if (auto* game = MiniGame5GameManager::instance) game->EndMatch();
    ActivatePanel(mainPanel);
}

void MiniGame5UIManager::StartComputerMatch(int difficulty) {
    ButtonSound();
    isAiMode = true;
    ActivatePanel(gamePlay, gamePlayUIPanel);
    MatchMusic(true);
    if (auto* game = MiniGame5GameManager::instance) game->StartSingleplayerMatch(difficulty);
}

void MiniGame5UIManager::OnButton_Easy() {
    StartComputerMatch(1);
}

void MiniGame5UIManager::OnButton_Medium() {
    StartComputerMatch(2);
}

void MiniGame5UIManager::OnButton_Hard() {
    StartComputerMatch(3);
}

void MiniGame5UIManager::OnButton_2Players() {
    ButtonSound();
    isAiMode = false;
    ActivatePanel(gamePlay, gamePlayUIPanel);
    MatchMusic(true);
    if (auto* game = MiniGame5GameManager::instance) game->StartMultiplayerMatch();
}

void MiniGame5UIManager::OnButton_Replay() {
    ButtonSound();
    if (AdsManager::instance) AdsManager::instance->ShowMiniGame5Interstitial();
    auto* game = MiniGame5GameManager::instance;
    if (game && game->matchMode == Mode::multiplayer) {
        isAiMode = false;
        ActivatePanel(gamePlay, gamePlayUIPanel);
        MatchMusic(true);
        game->StartMultiplayerMatch();
        return;
    }
    const int last = game ? game->lastDifficulty : 1;
    isAiMode = true;
    ActivatePanel(gamePlay, gamePlayUIPanel);
    MatchMusic(true);
    // A remembered difficulty other than 2 or 3 becomes 1, so a value of 0 replays the easy match.
    if (game) game->StartSingleplayerMatch(last == 3 ? 3 : last == 2 ? 2 : 1);
}

// The play panel stays active underneath, and the toggles are refreshed because this dialog has
// its own pair.
void MiniGame5UIManager::OnButton_Pause() {
    Show(pausePanel, true);
    SetTimeScale(0);
    ShowToggles();
}

void MiniGame5UIManager::OnButton_Resume() {
    Show(pausePanel, false);
    SetTimeScale(1);
}

// The switch is stored before the click is played, so turning sound on is confirmed by a click and
// turning it off stays silent.
void MiniGame5UIManager::OnToggle_Sound(bool value) {
    if (const auto* switches = Switches()) switches->SetSound(value);
    if (value) ButtonSound();
    ShowToggles();
}

void MiniGame5UIManager::OnToggle_Music(bool value) {
    if (const auto* switches = Switches()) switches->SetMusic(value);
    if (value) ButtonSound();
    Show(backgroundMusic, value);
    ShowToggles();
}

void MiniGame5UIManager::OnGameOver(const std::string& message) {
    MatchMusic(false);
    ActivatePanel(gameOverPanel);
    if (gameOverText) gameOverText->SetText(message);
    PetVoice::Say(message, Switches() && Switches()->soundOn());
    RewardPlayer();
}

// The range test also guards the array index: difficulty 3 pays 6 coins, while a difficulty
// outside 1 to 3, or no game manager, pays 0.
void MiniGame5UIManager::RewardPlayer() {
    auto* game = MiniGame5GameManager::instance;
    int coins = 0;
    if (game && game->matchMode == Mode::multiplayer)
        coins = TWO_PLAYER_COINS;
    else if (game && game->lastDifficulty >= 1 && game->lastDifficulty <= 3)
        coins = COMPUTER_COINS[game->lastDifficulty];
    PayMiniGameReward(coins);
}

void MiniGame5UIManager::Celebrate(bool bottomScored) {
    if (engine::Text* score = bottomScored ? player1Score : player2Score)
        engine::Tween::PunchScale(score->transform(), {0.5f, 0.5f, 0}, 0.4f);
}

void MiniGame5UIManager::Update() {
    // An open dialog uses up the press. After that the pause panel must be tested before the play
    // panel, since both are showing during a pause and the other order would pause again instead
    // of resuming.
    if (!input().BackPressed() || CloseDialog()) return;
    if (Showing(pausePanel))
        OnButton_Resume();
    else if (Showing(gamePlayUIPanel))
        OnButton_Pause();
    else if (Showing(mainPanel))
        Show(exitPanel, true);
    else
        OnButton_Home();
}

}  // namespace game
