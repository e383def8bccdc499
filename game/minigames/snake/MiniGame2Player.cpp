/*
 * Moves the snake's head by one step per frame, turns it and settles what it touches. Update lets
 * Steer choose a heading, from the keys and then from a swipe, and afterwards moves along it; the
 * turns all pass through Move. A trigger contact leads either to Eat, which puts a new body
 * segment in front of the tail, or to OnGameOver. Both Update and the contacts do nothing unless
 * the game manager reports a running game, and OnGameOver is what clears that flag here.
 */
#include "game/minigames/snake/MiniGame2Player.h"

#include <cmath>

#include "game/minigames/snake/MiniGame2Constants.h"
#include "game/minigames/snake/MiniGame2GameManager.h"
#include "game/minigames/snake/MiniGame2SoundManager.h"
#include "game/minigames/snake/MiniGame2SwipeManager.h"

namespace game {

MiniGame2Player* MiniGame2Player::instance = nullptr;

namespace {

bool Running() {
    return MiniGame2GameManager::instance && MiniGame2GameManager::instance->isGameRunning;
}

// Without a sound manager the snake plays on silently.
void PlaySound(MiniGame2SoundManager::Clip clip) {
    if (MiniGame2SoundManager::instance) MiniGame2SoundManager::instance->Play(clip);
}

}  // namespace

void MiniGame2Player::Awake() {
    BindInstance(instance);
}

float MiniGame2Player::Heading() const {
    // fmod keeps the sign of the angle, so a negative one is lifted by a full turn: -90 becomes
    // 270 and matches RIGHT_DEGREES.
    const float z = std::fmod(transform().localEulerAngles.z, 360.0f);
    return z < 0 ? z + 360.0f : z;
}

void MiniGame2Player::Update() {
    if (!Running()) return;
    Steer();
    // A resting finger speeds the head up to 0.045 * 1.5 = 0.0675 units a frame; in any other
    // phase, lifting included, the factor is 1 again. The body's lag in frames depends on
    // snakeSpeed alone, so its gaps stretch meanwhile from 0.27 to 0.405.
    if (input().touchCount() > 0)
        variableSpeed = input().GetTouch(0).phase == engine::TouchPhase::Stationary ? HOLD_SPEED : 1.0f;
    const float radians = Heading() * engine::math::DEG2RAD;
    // Zero degrees points up and angles grow counterclockwise: at 90 this gives (-1, 0), which is
    // left.
    const engine::Vector3 up{-std::sin(radians), std::cos(radians), 0};
    transform().Translate(up * (snakeSpeed * variableSpeed));
}

void MiniGame2Player::Steer() {
    // A key press steers once; a held key would replay the turn sound every frame.
    const engine::Input& keys = input();
    if (keys.GetKeyDown(engine::Key::Left))
        OnMoveLeft();
    else if (keys.GetKeyDown(engine::Key::Right))
        OnMoveRight();
    else if (keys.GetKeyDown(engine::Key::Up))
        OnMoveUp();
    else if (keys.GetKeyDown(engine::Key::Down))
        OnMoveDown();
    MiniGame2SwipeManager* swipes = MiniGame2SwipeManager::instance;
    if (!swipes) return;
    if (swipes->IsSwipingLeft())
        OnMoveLeft();
    else if (swipes->IsSwipingRight())
        OnMoveRight();
    else if (swipes->IsSwipingDown())
        OnMoveDown();
    else if (swipes->IsSwipingUp())
        OnMoveUp();
}

void MiniGame2Player::Move(float degrees, float reverse) {
    // Facing left at 90, OnMoveRight passes 90 as the reverse and stops here without a sound. The
    // one-degree margin replaces an exact comparison of floats.
    if (std::abs(Heading() - reverse) < 1.0f) return;
    transform().localEulerAngles.z = degrees;
    PlaySound(MiniGame2SoundManager::Clip::Swipe);
}

void MiniGame2Player::OnMoveLeft() {
    Move(LEFT_DEGREES, RIGHT_DEGREES);
}
void MiniGame2Player::OnMoveRight() {
    Move(RIGHT_DEGREES, LEFT_DEGREES);
}
void MiniGame2Player::OnMoveUp() {
    Move(UP_DEGREES, DOWN_DEGREES);
}
void MiniGame2Player::OnMoveDown() {
    Move(DOWN_DEGREES, UP_DEGREES);
}

void MiniGame2Player::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& object = other.gameObject();
    if (!Running()) return;  // a stopped snake neither eats nor dies twice
    // Walls and the deadly body segments share the CONSTRAINTS tag, so one branch ends the game
    // for both.
    if (object.CompareTag(MiniGame2Constants::SNAKE_FOOD))
        Eat(object);
    else if (object.CompareTag(MiniGame2Constants::CONSTRAINTS))
        OnGameOver();
}

void MiniGame2Player::Eat(engine::GameObject& food) {
    MiniGame2GameManager* game = MiniGame2GameManager::instance;
    PlaySound(MiniGame2SoundManager::Clip::Bite);
    game->RemoveFood(food);
    game->GenerateRandomSnakeFood();
    if (!Running()) return;  // the board was full: the game is ending
    if (snakeObj && linkObj) {
        engine::Transform* body = transform().parent();
        engine::GameObject& segment = engine().Instantiate(snakeObj, body, "Segment");
        // The new segment starts exactly on the last one and trails it from there.
        segment.transform().SetPosition(linkObj->transform().position());
        segment.transform().localEulerAngles = linkObj->transform().localEulerAngles;
        auto* follower = segment.GetComponent<MiniGame2SnakeObject>();
        // The target must be known when the follower's Start fills its queue; without one the
        // queue stays empty and the lag would be zero.
        if (follower) follower->targetObj = linkObj;
        // linkObj moves on only after the follower has taken the old value, otherwise the segment
        // would follow itself.
        linkObj = &segment;
        if (tail) {
            // The tail now trails the new segment and waits in place while the gap for it opens.
            tail->targetObj = &segment;
            tail->StopTail();
        }
        segment.SetActive(true);
    }
    game->AddScore(POINTS_PER_FOOD);
}

void MiniGame2Player::OnGameOver(bool withSound) {
    MiniGame2GameManager* game = MiniGame2GameManager::instance;
    // A second hit ends here, so the sound and the flashing start once per game.
    if (!game || game->isGameOver) return;
    // Clearing this flag also halts the body, whose followers check it before they move.
    game->isGameRunning = false;
    game->isGameOver = true;
    if (withSound) PlaySound(MiniGame2SoundManager::Clip::Die);
    snakeSpeed = 0;
    game->FlashSnakeFunction();
}

}  // namespace game
