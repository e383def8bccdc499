/*
 * Declares the match state that the puck and both paddles consult: matchStatus decides whether
 * points count and paddles respond. The pointers are filled in by the scene builder, and the
 * methods check them before use, so a missing part is skipped.
 */
#pragma once
// A paddle-ball match (single instance): serves, points, the winner of the match, and the mode and
// difficulty it was played at.
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "game/minigames/paddle/MiniGame5BallPhysics.h"
#include "game/minigames/paddle/MiniGame5PlayerController.h"

namespace game {

class MiniGame5GameManager : public engine::Component {
  public:
    enum class MatchMode { singleplayer = 0, multiplayer = 1 };
    // Names the winner of the last point, which decides where the next serve is placed; GameWinner
    // is the result of the whole match.
    enum class MatchWinner { start = 0, topPaddle = 1, bottomPaddle = 2 };
    enum class GameWinner { top = 0, bottom = 1 };
    enum class MatchStatus { waiting = 0, game = 1 };
    static MiniGame5GameManager* instance;
    // Height at which the puck is parked between a point and the next serve, far outside the
    // table's walls.
    static constexpr float FAR_AWAY = 1000.0f;

    MiniGame5PlayerController* bottomPaddle = nullptr;
    MiniGame5PlayerController* topPaddle = nullptr;
    MiniGame5BallPhysics* ball = nullptr;
    engine::Vector3 bottomPadleOriginalPos, topPaddleOriginalPos;
    engine::Vector3 ballBottomStart{0, -2, 0}, ballTopStart{0, 2, 0}, ballCenterStart{0, 0, 0};
    // Both waits are in seconds and run one after the other following a point.
    float waitTimerForRestart = 0.15f;
    float waitTimerForPlay = 0.15f;
    int bottomPoints = 0;
    int topPoints = 0;
    int maxMatchPoints = 5;
    int lastDifficulty = 1;
    MatchWinner matchWinner = MatchWinner::start;
    GameWinner gameWinner = GameWinner::bottom;
    MatchStatus matchStatus = MatchStatus::waiting;
    MatchMode matchMode = MatchMode::singleplayer;
    // Factors on the computer paddle's speed. With a base speed of 30, easy gives 2.4 units a
    // second for each unit of distance, and hard gives 9.
    float easy = 0.08f, medium = 0.16f, hard = 0.3f;
    engine::Text* player1Score = nullptr;  // the bottom side
    engine::Text* player2Score = nullptr;  // the top side
    engine::Text* player1Label = nullptr;
    engine::Text* player2Label = nullptr;

    void Awake() override;
    void Start() override;

    void StartSingleplayerMatch(int difficulty);
    void StartMultiplayerMatch();
    void StartNewMatch(MatchMode mode, int difficulty);
    void SetMatchDifficulty(int difficulty);
    void EndMatch();
    void BottomWin();
    void TopWin();
    void EndGameAndDefineWinner(GameWinner winner);
    void ResetPaddlePositions();
    void ResetBallPosition(MatchWinner winner);

  private:
    void NextServe();
    engine::Task ServeAfter(MatchWinner winner);
    engine::Task PlayAfterServe();
    void StopAll();
};

}  // namespace game
