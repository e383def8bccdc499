#pragma once
// Runs one snake game after another: a new snake and food, the score and clock, the flashing end and
// the payout into the pet's coins, energy and experience.

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Text.h"

namespace game {

class MiniGame2GameManager : public engine::Component {
  public:
    static MiniGame2GameManager* instance;
    static constexpr int FOOD_ATTEMPTS = 200;
    static constexpr int FOOD_KINDS = 5;
    static constexpr int FOOD_MIN_Y = -3;
    static constexpr int FOOD_MAX_Y = 2;  // excluded
    static constexpr float FOOD_CLEARANCE = 0.5f;
    static constexpr int FLASHES = 10;
    static constexpr double FLASH_SECONDS = 0.15;
    static constexpr int POINTS_PER_COIN = 100;

    engine::Prefab snakePrefab;
    engine::GameObject* snakeClone = nullptr;
    std::vector<engine::Prefab> snakeFoods;
    std::vector<engine::GameObject*> generateSnakeFood;
    std::vector<engine::GameObject*> generateSnakePart;
    engine::GameObject* board = nullptr;  // the game-play panel: snake and food live under it
    bool isGameRunning = false;
    bool isGameOver = false;  // the end has begun: the snake flashes, then the game-over panel
    double startTime = 0.0;
    bool isFoodSpawn = false;
    engine::Vector3 leftBorder;
    engine::Vector3 rightBorder;
    float distance = 10.0f;

    void Awake() override;
    void Start() override;

    int Score() const { return _score; }
    void SetScore(int value) { _score = value; }

    // A new game: fresh snake, two pieces of food, then the snake waits for a press on the screen.
    void ResetGame();
    void GameOver();
    void GenerateRandomSnakeFood();
    void AddScore(int points);
    void FlashSnakeFunction();
    void RemoveFood(engine::GameObject& food);
    // The food range on the board's plane from the screen's edges.
    void ComputeBorders();

  private:
    engine::Task NewGame();
    engine::Task Clock();
    engine::Task FlashSnake();
    bool IsFree(engine::Vector3 point) const;
    int _score = 0;
};

}  // namespace game
