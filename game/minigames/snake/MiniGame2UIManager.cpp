/*
 * Switches the snake's panels and turns button presses into calls on the game manager and the
 * player. Full-screen changes go through ShowOnly, while the pause, quit and exit questions are
 * laid over the current screen with SetActive. The game manager's isGameRunning is the shared
 * state: it decides what the back key does, whether a pause is possible and whether the direction
 * buttons act. The sound and music switches are written to storage first and then read back into
 * the toggles.
 */
#include "game/minigames/snake/MiniGame2UIManager.h"

#include <string>

#include "engine/scene/Engine.h"
#include "engine/storage/Prefs.h"
#include "game/frame/Constants.h"
#include "game/minigames/hub/MiniGameSwitch.h"
#include "game/minigames/snake/MiniGame2Constants.h"
#include "game/minigames/snake/MiniGame2GameManager.h"
#include "game/minigames/snake/MiniGame2Player.h"
#include "game/minigames/snake/MiniGame2SoundManager.h"
#include "game/services/AdsManager.h"

namespace game {

MiniGame2UIManager* MiniGame2UIManager::instance = nullptr;

namespace {

// Accepts null, so a panel left unassigned is skipped, and leaves an object alone when it is
// already in the wanted state.
void SetActive(engine::GameObject* object, bool active) {
    if (object && object->activeSelf() != active) object->SetActive(active);
}

MiniGame2GameManager* Game() {
    return MiniGame2GameManager::instance;
}

// False when there is no game manager, so code behind this test may use Game() without checking it
// again, as OnButton_Pause does.
bool Running() {
    return Game() && Game()->isGameRunning;
}

}  // namespace

void MiniGame2UIManager::Awake() {
    BindInstance(instance);
}

void MiniGame2UIManager::Start() {
    ReadMiniGameSwitch(MiniGame2Constants::SOUND);
    SetActive(backgroundMusic, ReadMiniGameSwitch(MiniGame2Constants::MUSIC));
    RefreshToggles();
    ShowOnly(mainPanel);
}

// The exit question opens over the main panel, which stays active beneath it. It is therefore
// tested before the main panel; in the other order a second back press would ask again instead of
// closing the question.
void MiniGame2UIManager::Update() {
    if (!input().BackPressed()) return;
    // The back key pauses a running game and asks before leaving from the menu.
    if (Running())
        OnButton_Pause();
    else if (exitPanel && exitPanel->activeSelf())
        OnButton_ExitNo();
    else if (mainPanel && mainPanel->activeSelf())
        SetActive(exitPanel, true);
}

// Coming back does not resume the game: the pause panel stays until the player continues or quits.
void MiniGame2UIManager::OnApplicationPause(bool paused) {
    if (paused && Running()) OnButton_Pause();
}

void MiniGame2UIManager::ButtonSound() {
    if (MiniGame2SoundManager::instance)
        MiniGame2SoundManager::instance->Play(MiniGame2SoundManager::Clip::Button);
}

void MiniGame2UIManager::ShowOnly(engine::GameObject* panel) {
    const bool board = panel == gamePlayPanel;
    engine::GameObject* panels[] = {mainPanel, instructionsPanel, highScorePanel, gameOverPanel,
                                    quitPanel, pausePanel,        exitPanel};
    // The three overlays are in this list too, so any full-screen change also closes an open
    // pause, quit or exit question. The board is left out because it follows its own rule below:
    // for gameOverPanel the board stays on and its controls go off.
    for (engine::GameObject* each : panels) SetActive(each, each == panel);
    SetActive(gamePlayPanel, board || panel == gameOverPanel);  // the board stays behind its result
    SetActive(gamePlayUIPanel, board);
}

void MiniGame2UIManager::StartNewGame() {
    // The board is made active before the reset, so ResetGame works on a visible board.
    ShowOnly(gamePlayPanel);
    if (Game()) Game()->ResetGame();
}

void MiniGame2UIManager::OnButton_Play() {
    ButtonSound();
    StartNewGame();
}

void MiniGame2UIManager::OnButton_Replay() {
    if (AdsManager::instance) AdsManager::instance->ShowMiniGame2Interstitial();
    ButtonSound();
    StartNewGame();
}

void MiniGame2UIManager::OnButton_Instructions() {
    ButtonSound();
    ShowOnly(instructionsPanel);
}

void MiniGame2UIManager::OnButton_HighScore() {
    ButtonSound();
    // Read from storage each time the screen opens, so it shows the record as it stands now, or 0
    // when none is saved.
    if (highScoreText)
        highScoreText->SetText(std::to_string(engine::Prefs::GetInt(MiniGame2Constants::HIGH_SCORE, 0)));
    ShowOnly(highScorePanel);
}

void MiniGame2UIManager::OnButton_Home() {
    ButtonSound();
    if (Game()) Game()->StopAllCoroutines();  // a board waiting for its first press waits no more
    ShowOnly(mainPanel);
}

void MiniGame2UIManager::OnButton_Pause() {
    // Makes a repeated pause harmless: once isGameRunning is false, a second call returns before
    // the sound and the panel.
    if (!Running()) return;
    ButtonSound();
    Game()->isGameRunning = false;
    SetActive(pausePanel, true);
    // The pause panel has toggles of its own, which must match what is stored when it opens.
    RefreshToggles();
}

void MiniGame2UIManager::OnButton_Continue() {
    ButtonSound();
    // A finished game is not set running again; only the panel closes.
    if (Game() && !Game()->isGameOver) Game()->isGameRunning = true;
    SetActive(pausePanel, false);
}

void MiniGame2UIManager::OnButton_Quit() {
    ButtonSound();
    // The pause panel is not closed here, so answering no returns to it with the game still
    // stopped.
    SetActive(quitPanel, true);
}

// Plays no sound itself because OnButton_Home does; a call here would click twice.
void MiniGame2UIManager::OnButton_QuitYes() {
    SetActive(quitPanel, false);
    SetActive(pausePanel, false);
    OnButton_Home();
}

void MiniGame2UIManager::OnButton_QuitNo() {
    ButtonSound();
    SetActive(quitPanel, false);
}

void MiniGame2UIManager::OnButton_Exit() {
    ButtonSound();
    engine().scenes().LoadScene(Constants::MINIGAMES);
}

void MiniGame2UIManager::OnButton_ExitYes() {
    OnButton_Exit();
}

void MiniGame2UIManager::OnButton_ExitNo() {
    ButtonSound();
    SetActive(exitPanel, false);
}

void MiniGame2UIManager::OnButton_Left() {
    // While the game is stopped a press is dropped, not kept for later; the other three directions
    // follow the same rule.
    if (Running() && MiniGame2Player::instance) MiniGame2Player::instance->OnMoveLeft();
}
void MiniGame2UIManager::OnButton_Right() {
    if (Running() && MiniGame2Player::instance) MiniGame2Player::instance->OnMoveRight();
}
void MiniGame2UIManager::OnButton_Up() {
    if (Running() && MiniGame2Player::instance) MiniGame2Player::instance->OnMoveUp();
}
void MiniGame2UIManager::OnButton_Down() {
    if (Running() && MiniGame2Player::instance) MiniGame2Player::instance->OnMoveDown();
}

void MiniGame2UIManager::OnToggle_Sound(bool value) {
    // Ignores a callback raised while RefreshToggles is setting the toggles, which would otherwise
    // write the setting and refresh again from inside the refresh.
    if (refreshing_) return;
    WriteMiniGameSwitch(MiniGame2Constants::SOUND, value);
    // Switching sound on is confirmed by a click; switching it off stays silent.
    if (value) ButtonSound();
    RefreshToggles();
}

void MiniGame2UIManager::OnToggle_Music(bool value) {
    if (refreshing_) return;
    ButtonSound();
    WriteMiniGameSwitch(MiniGame2Constants::MUSIC, value);
    SetActive(backgroundMusic, value);
    RefreshToggles();
}

// A missing key counts as on, and a stored value other than 1 as off. Both pairs of toggles are
// set from the same two values, so the menu and the pause panel agree.
void MiniGame2UIManager::RefreshToggles() {
    refreshing_ = true;
    const bool sound = engine::Prefs::GetInt(MiniGame2Constants::SOUND, 1) == 1;
    const bool music = engine::Prefs::GetInt(MiniGame2Constants::MUSIC, 1) == 1;
    for (engine::Toggle* toggle : {toggleSound, togglePauseSound})
        if (toggle) toggle->SetIsOnWithoutNotify(sound);
    for (engine::Toggle* toggle : {toggleMusic, togglePauseMusic})
        if (toggle) toggle->SetIsOnWithoutNotify(music);
    refreshing_ = false;
}

void MiniGame2UIManager::ShowScore(int score) {
    if (scoreText) scoreText->SetText(std::to_string(score));
}

void MiniGame2UIManager::ShowTime(int seconds) {
    if (timeText) timeText->SetText("Time: " + std::to_string(seconds));
}

// The texts are filled before the panel appears, so it does not open with the previous result.
void MiniGame2UIManager::ShowGameOver(int score, int highScore) {
    if (gameoverScoreText) gameoverScoreText->SetText(std::to_string(score));
    if (gameOverHighScoreText) gameOverHighScoreText->SetText(std::to_string(highScore));
    ShowOnly(gameOverPanel);
}

void MiniGame2UIManager::ShowWaitingForPress(bool waiting) {
    SetActive(pressHint, waiting);
}

}  // namespace game
