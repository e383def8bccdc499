/*
 * ResetGame starts the NewGame coroutine, which clears the old board, builds a snake and two
 * pieces of food, waits for a touch and then starts the clock. The end comes through GameOver,
 * either after FlashSnake or when no place for food is found. It stores the high score, shows the
 * panel and pays the reward. The state flags, the score and the lists of spawned objects are
 * shared by all these steps.
 */
#include "game/minigames/snake/MiniGame2GameManager.h"

#include <algorithm>
#include <string>

#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "game/minigames/hub/MiniGamePayout.h"
#include "game/minigames/snake/MiniGame2Constants.h"
#include "game/minigames/snake/MiniGame2Player.h"
#include "game/minigames/snake/MiniGame2UIManager.h"

namespace game {

MiniGame2GameManager* MiniGame2GameManager::instance = nullptr;

namespace {
constexpr float LEFT_MARGIN = 2.0f;
constexpr float RIGHT_MARGIN = 1.0f;
}  // namespace

void MiniGame2GameManager::Awake() {
    BindInstance(instance);
}

void MiniGame2GameManager::Start() {
    generateSnakeFood.clear();
    generateSnakePart.clear();
    ComputeBorders();
}

void MiniGame2GameManager::ComputeBorders() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const auto& screen = engine().screen();
    // The margins narrow the range unevenly: screen edges at -9 and 9 give borders of -7 and 8.
    leftBorder = camera->ScreenToWorldPoint({0, 0, distance}) + engine::Vector3{LEFT_MARGIN, 0, 0};
    rightBorder = camera->ScreenToWorldPoint({static_cast<float>(screen.width), 0, distance}) -
                  engine::Vector3{RIGHT_MARGIN, 0, 0};
}

void MiniGame2GameManager::ResetGame() {
    // Ends a NewGame still waiting for a touch, a running clock or a flash, so that none of them
    // acts on the new game.
    StopAllCoroutines();
    StartCoroutine(NewGame(), "NewGame");
}

engine::Task MiniGame2GameManager::NewGame() {
    isGameRunning = false;
    isGameOver = false;
    _score = 0;
    if (MiniGame2UIManager::instance) {
        MiniGame2UIManager::instance->ShowScore(0);
        MiniGame2UIManager::instance->ShowTime(0);
    }
    if (snakeClone) engine().Destroy(snakeClone);
    snakeClone = nullptr;
    for (engine::GameObject* food : generateSnakeFood) engine().Destroy(food);
    for (engine::GameObject* part : generateSnakePart) engine().Destroy(part);
    // The lists hold plain pointers, so they are emptied once their objects are destroyed;
    // otherwise the next reset would destroy them again.
    generateSnakeFood.clear();
    generateSnakePart.clear();
    // The screen may have turned since the scene started.
    ComputeBorders();
    if (snakePrefab) {
        snakeClone = &engine().Instantiate(snakePrefab, board ? &board->transform() : nullptr, "Snake");
        snakeClone->transform().localPosition = {0, 0, 0};
        snakeClone->transform().localEulerAngles = {0, 0, 0};
        snakeClone->SetActive(true);
    }
    GenerateRandomSnakeFood();
    GenerateRandomSnakeFood();
    // The flag was cleared at the top, so it is set here only if placing food ended the game;
    // going on would ask for a press after the end.
    if (isGameOver) co_return;  // no room for food
    if (MiniGame2UIManager::instance) MiniGame2UIManager::instance->ShowWaitingForPress(true);
    co_await engine::WaitUntil([this] { return input().anyTouchBegan(); });
    if (MiniGame2UIManager::instance) MiniGame2UIManager::instance->ShowWaitingForPress(false);
    // Taken after the touch, so waiting time does not count.
    startTime = time().time;
    // Must be set before Clock starts, as its loop would otherwise end at once.
    isGameRunning = true;
    StartCoroutine(Clock(), "Clock");
}

engine::Task MiniGame2GameManager::Clock() {
    while (isGameRunning) {
        if (MiniGame2UIManager::instance)
            MiniGame2UIManager::instance->ShowTime(static_cast<int>(time().time - startTime));
        co_await engine::NextFrame();
    }
}

// Compares the point with every child of the head's parent, ignoring z. A distance of exactly
// FOOD_CLEARANCE counts as free, and without a player or a parent any point does.
bool MiniGame2GameManager::IsFree(engine::Vector3 point) const {
    const MiniGame2Player* head = MiniGame2Player::instance;
    if (!head || !head->transform().parent()) return true;
    for (const engine::Transform* part : head->transform().parent()->children()) {
        const engine::Vector3 at = part->position();
        if (engine::Vector2::Distance({at.x, at.y}, {point.x, point.y}) < FOOD_CLEARANCE) return false;
    }
    return true;
}

void MiniGame2GameManager::GenerateRandomSnakeFood() {
    isFoodSpawn = false;
    if (snakeFoods.empty()) return;
    auto& random = engine().random();
    // The casts cut toward zero and Range leaves out the top, so borders of -6.9 and 7.9 give
    // whole x values from -6 to 6.
    const int minX = static_cast<int>(leftBorder.x);
    const int maxX = static_cast<int>(rightBorder.x);
    // Places are tried at random, not scanned, so the board counts as full after 200 misses in a
    // row.
    for (int attempt = 0; attempt < FOOD_ATTEMPTS; ++attempt) {
        // Only the first FOOD_KINDS prefabs can be picked, or fewer if the list is shorter: three
        // prefabs give kinds 0 to 2.
        const int kind = random.Range(0, std::min(FOOD_KINDS, static_cast<int>(snakeFoods.size())));
        const engine::Vector3 point{static_cast<float>(random.Range(minX, maxX)),
                                    static_cast<float>(random.Range(FOOD_MIN_Y, FOOD_MAX_Y)), 0};
        if (!IsFree(point)) continue;
        engine::GameObject& food = engine().Instantiate(snakeFoods[static_cast<size_t>(kind)],
                                                        board ? &board->transform() : nullptr, "SnakeFood");
        food.transform().localPosition = point;
        generateSnakeFood.push_back(&food);
        isFoodSpawn = true;
        return;
    }
    // A board without a free place ends the game as a crash would, without its sound.
    if (MiniGame2Player::instance)
        MiniGame2Player::instance->OnGameOver(false);
    else
        GameOver();
}

void MiniGame2GameManager::RemoveFood(engine::GameObject& food) {
    // Leaves the list before it is destroyed, so NewGame never meets a dead pointer.
    std::erase(generateSnakeFood, &food);
    engine().Destroy(&food);
}

void MiniGame2GameManager::AddScore(int points) {
    _score += points;
    if (MiniGame2UIManager::instance) MiniGame2UIManager::instance->ShowScore(_score);
}

void MiniGame2GameManager::FlashSnakeFunction() {
    StartCoroutine(FlashSnake(), "FlashSnake");
}

engine::Task MiniGame2GameManager::FlashSnake() {
    // Ten rounds of two 0.15 second waits delay GameOver by about 3 seconds, and the last round
    // leaves the snake visible.
    for (int i = 0; i < FLASHES; ++i) {
        if (snakeClone) snakeClone->SetActive(false);
        co_await engine::WaitForSeconds(FLASH_SECONDS);
        if (snakeClone) snakeClone->SetActive(true);
        co_await engine::WaitForSeconds(FLASH_SECONDS);
    }
    GameOver();
}

void MiniGame2GameManager::GameOver() {
    isGameRunning = false;
    isGameOver = true;
    // The HasKey test lets a first game store its score even when it is 0. Saving comes before the
    // panel reads the value, so a new record shows at once.
    if (!engine::Prefs::HasKey(MiniGame2Constants::HIGH_SCORE) ||
        _score > engine::Prefs::GetInt(MiniGame2Constants::HIGH_SCORE, 0))
        engine::Prefs::SetInt(MiniGame2Constants::HIGH_SCORE, _score);
    if (MiniGame2UIManager::instance)
        MiniGame2UIManager::instance->ShowGameOver(_score,
                                                   engine::Prefs::GetInt(MiniGame2Constants::HIGH_SCORE, 0));
    StopAllCoroutines();
    // Integer division drops the remainder: 250 points pay 2 and 99 pay 0. Every call pays, so
    // GameOver should run once per game.
    PayMiniGameReward(_score / POINTS_PER_COIN);
}

}  // namespace game
