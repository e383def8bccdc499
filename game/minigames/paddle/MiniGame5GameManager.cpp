/*
 * Runs a match as a cycle of serve, play and point. StartNewMatch clears the score and serves;
 * after a short wait the status becomes game, which lets the paddles move and the puck score. The
 * puck's Die then calls BottomWin or TopWin, which either start the next serve or end the match
 * and pass the result text to MiniGame5UIManager. The waits are coroutines, so whatever abandons a
 * match has to stop them too.
 */
#include "game/minigames/paddle/MiniGame5GameManager.h"

#include <string>

#include "game/frame/Messages.h"
#include "game/minigames/paddle/MiniGame5SoundManager.h"
#include "game/minigames/paddle/MiniGame5UIManager.h"

namespace game {

using Entity = MiniGame5PlayerController::Entity;

MiniGame5GameManager* MiniGame5GameManager::instance = nullptr;

void MiniGame5GameManager::Awake() {
    BindInstance(instance);
}

void MiniGame5GameManager::Start() {
    if (bottomPaddle) bottomPadleOriginalPos = bottomPaddle->transform().position();
    if (topPaddle) topPaddleOriginalPos = topPaddle->transform().position();
}

void MiniGame5GameManager::StartSingleplayerMatch(int difficulty) {
    StartNewMatch(MatchMode::singleplayer, difficulty);
}

void MiniGame5GameManager::StartMultiplayerMatch() {
    StartNewMatch(MatchMode::multiplayer, 0);
}

void MiniGame5GameManager::StartNewMatch(MatchMode mode, int difficulty) {
    StopAllCoroutines();
    matchMode = mode;
    // This has to come before ResetBallPosition: EndMatch stops all coroutines, and called later
    // it would cancel the pending serve and leave the status at waiting.
    EndMatch();
    if (topPaddle) topPaddle->currentEntity = mode == MatchMode::singleplayer ? Entity::bot : Entity::player;
    if (bottomPaddle) bottomPaddle->currentEntity = Entity::player;
    SetMatchDifficulty(difficulty);
    ResetPaddlePositions();
    // MatchWinner::start matches neither side, so the first serve is from the centre.
    ResetBallPosition(MatchWinner::start);
    const bool computer = mode == MatchMode::singleplayer;
    if (player1Label) player1Label->SetText(computer ? "Player :" : "Player 1 :");
    if (player2Label) player2Label->SetText(computer ? "Computer :" : "Player 2 :");
    if (player1Score) player1Score->SetText("0");
    if (player2Score) player2Score->SetText("0");
}

// Levels up to 1 give the easy factor, 2 gives medium and anything higher gives hard. A two-player
// match passes 0, where the factor has no effect because MovePaddle applies it to a bot.
void MiniGame5GameManager::SetMatchDifficulty(int difficulty) {
    if (topPaddle)
        topPaddle->IADifficultyMultiplier = difficulty <= 1 ? easy : difficulty == 2 ? medium : hard;
    lastDifficulty = difficulty;
}

void MiniGame5GameManager::StopAll() {
    if (bottomPaddle) bottomPaddle->Stop();
    if (topPaddle) topPaddle->Stop();
    if (ball) ball->Stop();
}

void MiniGame5GameManager::EndMatch() {
    // A serve still waiting would otherwise switch the status back to game after the match was
    // left.
    StopAllCoroutines();
    bottomPoints = topPoints = 0;
    ResetPaddlePositions();
    if (ball) ball->SetBallAtPosition(ballCenterStart);
    matchStatus = MatchStatus::waiting;
}

void MiniGame5GameManager::ResetPaddlePositions() {
    if (bottomPaddle) bottomPaddle->GoHome();
    if (topPaddle) topPaddle->GoHome();
}

void MiniGame5GameManager::BottomWin() {
    auto* sound = MiniGame5SoundManager::instance;
    if (sound) sound->Play(sound->playerScore);
    if (auto* ui = MiniGame5UIManager::instance) ui->Celebrate(true);
    matchWinner = MatchWinner::bottomPaddle;
    ++bottomPoints;
    if (player1Score) player1Score->SetText(std::to_string(bottomPoints));
    // The comparison is strict: with maxMatchPoints at 5, a fifth point leads to another serve and
    // the sixth ends the match.
    if (bottomPoints > maxMatchPoints)
        EndGameAndDefineWinner(GameWinner::bottom);
    else
        NextServe();
}

void MiniGame5GameManager::TopWin() {
    auto* sound = MiniGame5SoundManager::instance;
    if (auto* ui = MiniGame5UIManager::instance) ui->Celebrate(false);
    matchWinner = MatchWinner::topPaddle;
    ++topPoints;
    if (player2Score) player2Score->SetText(std::to_string(topPoints));
    // The computer's point has its own sound; against a second player both sides share
    // playerScore.
    if (sound) sound->Play(matchMode == MatchMode::singleplayer ? sound->aiScore : sound->playerScore);
    if (topPoints > maxMatchPoints)
        EndGameAndDefineWinner(GameWinner::top);
    else
        NextServe();
}

void MiniGame5GameManager::NextServe() {
    // The status changes before the puck is moved, so leaving a goal trigger on the way cannot
    // count as another point.
    matchStatus = MatchStatus::waiting;
    if (ball) ball->SetBallAtPosition({0, FAR_AWAY, 0});
    if (bottomPaddle) bottomPaddle->Stop();
    if (topPaddle) topPaddle->Stop();
    StartCoroutine(ServeAfter(matchWinner));
}

engine::Task MiniGame5GameManager::ServeAfter(MatchWinner winner) {
    // After a point the two waits add up: 0.15 s with the puck out of sight, then 0.15 s with it
    // on the table before play starts.
    co_await engine::WaitForSeconds(waitTimerForRestart);
    ResetPaddlePositions();
    ResetBallPosition(winner);
}

void MiniGame5GameManager::ResetBallPosition(MatchWinner winner) {
    matchStatus = MatchStatus::waiting;
    // The side that lost the point gets the ball on its own half.
    const engine::Vector3 at = winner == MatchWinner::topPaddle      ? ballBottomStart
                               : winner == MatchWinner::bottomPaddle ? ballTopStart
                                                                     : ballCenterStart;
    if (ball) ball->SetBallAtPosition(at);
    // The puck is already visible here, but paddles ignore input until this coroutine sets the
    // status to game.
    StartCoroutine(PlayAfterServe());
}

engine::Task MiniGame5GameManager::PlayAfterServe() {
    co_await engine::WaitForSeconds(waitTimerForPlay);
    matchStatus = MatchStatus::game;
}

void MiniGame5GameManager::EndGameAndDefineWinner(GameWinner winner) {
    StopAll();
    matchStatus = MatchStatus::waiting;
    gameWinner = winner;
    const bool computer = matchMode == MatchMode::singleplayer;
    const char* message = winner == GameWinner::top ? (computer ? "paddle.computerWon" : "paddle.player2Won")
                                                    : (computer ? "paddle.playerWon" : "paddle.player1Won");
    // The lose sound is kept for a defeat by the computer; with two players somebody present has
    // won, so win plays either way.
    if (auto* sound = MiniGame5SoundManager::instance)
        sound->Play(winner == GameWinner::bottom || !computer ? sound->win : sound->lose);
    if (auto* ui = MiniGame5UIManager::instance) ui->OnGameOver(Messages::Text(message));
}

}  // namespace game
