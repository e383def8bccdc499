/*
 * Decides which panels are visible and drives the round from outside: the mode buttons go through
 * StartMode to the game manager's deal, and the manager reports back through OnGameWon. The static
 * GameMode is the shared record of the level, read again by OnButton_Next and when the won panel
 * opens. OnButton_Quit stops time, so leaving its dialog has to start it again.
 */
#include "game/minigames/memory/MiniGame4UIManager.h"

#include <string>

#include "game/minigames/hub/MiniGamePayout.h"
#include "game/minigames/hub/ScreenOrientation.h"
#include "game/minigames/kit/MiniGameScene.h"
#include "game/minigames/memory/MiniGame4SoundManager.h"
#include "game/services/AdsManager.h"

namespace game {

using Mode = MiniGame4GameManager::GAMEMODE;

MiniGame4UIManager* MiniGame4UIManager::instance = nullptr;

namespace {
void AskForInterstitial() {
    if (AdsManager::instance) AdsManager::instance->ShowMiniGame4Interstitial();
}
}  // namespace

void MiniGame4UIManager::Awake() {
    BindInstance(instance);
}

void MiniGame4UIManager::Start() {
    ScreenOrientation::Set(engine(), engine::Orientation::LandscapeLeft);
    if (auto* sound = MiniGame4SoundManager::instance) {
        // Called here as well as in the sound manager's Start, so the toggles are set from ready
        // switches whichever Start runs first.
        sound->switches.Init();
        sound->switches.Show(toggleSound, toggleMusic);
    }
}

void MiniGame4UIManager::ButtonSound() const {
    if (auto* sound = MiniGame4SoundManager::instance) sound->OnPlaySound(sound->button);
}

// The clock, the preview and a pending judgement run on the game manager, so stopping only this
// component's routines would leave them going.
void MiniGame4UIManager::StopRoutines() {
    StopAllCoroutines();
    if (MiniGame4GameManager::instance) MiniGame4GameManager::instance->StopAllCoroutines();
}

void MiniGame4UIManager::OnButton_Play() {
    StopRoutines();
    ButtonSound();
    Show(selectModePanel, true);
    for (auto* panel : {mainPanel, gamePlayUIPanel, gameWonPanel, gamePlay}) Show(panel, false);
}

void MiniGame4UIManager::OnButton_RePlay() {
    AskForInterstitial();
    OnButton_Play();
}

void MiniGame4UIManager::StartMode(Mode mode) {
    Show(selectModePanel, false);
    Show(gamePlay, true);
    Show(gamePlayUIPanel, true);
    // Set before the deal, which reads it for the column count, the preview time and the
    // best-score key.
    MiniGame4GameManager::GameMode = mode;
    if (MiniGame4GameManager::instance) MiniGame4GameManager::instance->InitializeGameScene();
}

void MiniGame4UIManager::OnButton_Easy() {
    ButtonSound();
    StartMode(Mode::EASY);
}

void MiniGame4UIManager::OnButton_Medium() {
    ButtonSound();
    StartMode(Mode::MEDIUM);
}

void MiniGame4UIManager::OnButton_Hard() {
    ButtonSound();
    StartMode(Mode::HARD);
}

void MiniGame4UIManager::OnButton_Next() {
    const Mode current = MiniGame4GameManager::GameMode;
    if (current == Mode::HARD) return;  // there is nothing after the hardest board
    AskForInterstitial();
    StopRoutines();
    for (auto* panel : {mainPanel, selectModePanel, gamePlayUIPanel, gameWonPanel, gamePlay, exitPanel,
                        quitPanel, infoPanel})
        Show(panel, false);
    StartMode(current == Mode::EASY ? Mode::MEDIUM : Mode::HARD);
}

void MiniGame4UIManager::OnButton_Home() {
    StopRoutines();
    ButtonSound();
    Show(mainPanel, true);
    for (auto* panel : {selectModePanel, gamePlayUIPanel, gameWonPanel, gamePlay, exitPanel, quitPanel})
        Show(panel, false);
    // Undoes the 0 that OnButton_Quit may have set, or the next round would begin with time
    // stopped.
    SetTimeScale(1);
}

void MiniGame4UIManager::OnButton_Back() {}

void MiniGame4UIManager::OnButton_Quit() {
    SetTimeScale(0);
    ButtonSound();
    Show(quitPanel, true);
}

void MiniGame4UIManager::OnButton_QuitNo() {
    SetTimeScale(1);
    Show(quitPanel, false);
    ButtonSound();
}

void MiniGame4UIManager::OnButton_Info() {
    ButtonSound();
    Show(infoPanel, true);
}

void MiniGame4UIManager::OnButton_BackFromInfo() {
    ButtonSound();
    Show(infoPanel, false);
}

void MiniGame4UIManager::OnToggle_Sound(bool value) {
    auto* sound = MiniGame4SoundManager::instance;
    if (!sound) return;
    sound->switches.SetSound(value);
    ButtonSound();  // heard only when switching on
}

void MiniGame4UIManager::OnToggle_Music(bool value) {
    auto* sound = MiniGame4SoundManager::instance;
    if (!sound) return;
    ButtonSound();
    sound->switches.SetMusic(value);
    sound->BackgroundMusic(value);
}

void MiniGame4UIManager::OnGameWon() {
    auto* game = MiniGame4GameManager::instance;
    // The manager has already cleared its board by now, but its score stays until the next deal.
    const int score = game ? game->score : 0;
    if (auto* sound = MiniGame4SoundManager::instance) sound->OnPlaySound(sound->gameWon);
    for (auto* panel : {mainPanel, selectModePanel, gamePlayUIPanel, gamePlay}) Show(panel, false);
    Show(gameWonPanel, true);
    if (highScoreText) highScoreText->SetText(std::to_string(score));
    PayMiniGameReward(score / SCORE_PER_COIN);
    Show(buttonNext, MiniGame4GameManager::GameMode != Mode::HARD);
}

void MiniGame4UIManager::Update() {
    // An open dialog uses up the back press, so the panels behind it do not react as well.
    if (!input().BackPressed() || CloseDialog()) return;
    // Tested before the main panel, which is still active under the info panel. The last branch
    // covers the mode panel and the won panel, from which back leads home.
    if (Showing(infoPanel))
        OnButton_BackFromInfo();
    else if (Showing(gamePlayUIPanel))
        OnButton_Quit();
    else if (Showing(mainPanel))
        Show(exitPanel, true);
    else
        OnButton_Home();
}

}  // namespace game
