#pragma once
// The snake's head: moves forward every frame, steers by keys, swipes and the arrow buttons, eats food
// and ends the game when it runs into the board's edge or its own body.

#include "engine/physics/Collider2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"
#include "game/minigames/snake/MiniGame2SnakeObject.h"

namespace game {

class MiniGame2Player : public engine::Component {
  public:
    static MiniGame2Player* instance;
    static constexpr float UP_DEGREES = 0.0f;
    static constexpr float LEFT_DEGREES = 90.0f;
    static constexpr float DOWN_DEGREES = 180.0f;
    static constexpr float RIGHT_DEGREES = 270.0f;
    static constexpr float HOLD_SPEED = 1.5f;
    static constexpr int POINTS_PER_FOOD = 10;

    engine::Prefab snakeObj;                // one body segment
    engine::GameObject* linkObj = nullptr;  // the last segment before the tail
    MiniGame2SnakeObject* tail = nullptr;
    float snakeSpeed = 0.045f;  // world units per frame
    float variableSpeed = 1.0f;

    void Awake() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void OnMoveLeft();
    void OnMoveRight();
    void OnMoveUp();
    void OnMoveDown();
    // The head ran into something: the snake stops, flashes, and the game ends.
    void OnGameOver(bool withSound = true);
    // The direction the head faces, 0 to 360 degrees.
    float Heading() const;

  private:
    void Steer();
    // Faces the head that way unless it is the direct reverse.
    void Move(float degrees, float reverse);
    void Eat(engine::GameObject& food);
};

}  // namespace game
