#pragma once
// A food picture on the kitchen table: it follows the finger while the pet may eat, makes the grown-up
// lean in on its way to the mouth, and is eaten when let go at the mouth.

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"

namespace game {

class FoodTouchFollower : public engine::Component {
  public:
    static constexpr const char* RANGE = "Range";
    static constexpr const char* COLLIDER = "Collider";
    static constexpr float LEAN_TIME = 0.05f;  // the end of the lean in the eating layer's clip
    static constexpr float LEAN_DISTANCE = 20.0f;
    static constexpr int XP_CHANCE = 5;  // one experience point on one bite in five
    static constexpr int XP_LUCKY = 3;
    static constexpr int BATHROOM_LOSS_MIN = 3;  // bathroom energy lost per bite, 3 to 5
    static constexpr int BATHROOM_LOSS_END = 6;  // (excluded)
    static constexpr int BABY_PICTURES = 6;  // "Textures/Foods/1" to 6 for the baby, 7 to 62 for the grown-up
    static constexpr int ALL_PICTURES = 62;

    bool didEat = false;
    bool isMouseClicked = false;
    bool isInEatRange = false;
    bool canMoveFood = true;
    int randNo = 0;

    engine::SpriteRenderer* picture = nullptr;
    engine::Animator* anim = nullptr;
    engine::AudioSource* audioSource = nullptr;
    engine::Collider2D* touchArea = nullptr;

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    void EatFood();
    void createNewFood();
    // Whether the pet may be fed now (awake, idle or eating, no cabinet or level panel in the way).
    bool MayDrag() const;

  private:
    void Follow(engine::Vector2 screen);
    void Release();
    int finger_ = -1;
    engine::Collider2D* range_ = nullptr;  // the grown-up's approach zone while the food is in it
};

}  // namespace game
