#pragma once
// The tour's pointing finger: it glides to a control or a spot of the room and keeps tapping there, so a
// child who cannot read sees what to touch.

#include <optional>

#include "engine/core/Math.h"
#include "engine/motion/Tweener.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace game {

class FingerMove : public engine::Component {
  public:
    static constexpr float MOVE_SECONDS = 1.0f;
    static constexpr float TAP_SCALE = 0.88f;  // the finger presses down and lifts, twice a second
    static constexpr float TAP_SECONDS = 0.5f;

    engine::TweenRef anim;  // the finger's tapping
    engine::TweenRef move;  // the glide under way (a new one replaces it)

    void Start() override;

    // Glides to the object's place on screen (an interface element's centre, a world object seen by
    // the main camera) and unlocks the buttons in the object's children for the tour.
    void MoveToObject(engine::GameObject* target);
    // Glides to a point of the room (world units).
    void MoveToWorld(engine::Vector3 world);
    // Glides to a screen point (pixels, origin bottom-left).
    void MoveToScreen(engine::Vector2 screen);

    // Where an object is on screen, if it can be seen.
    static std::optional<engine::Vector2> ScreenPointOf(const engine::GameObject& target);
    static std::optional<engine::Vector2> ScreenPointOf(engine::Vector3 world);
    // An object's place in the room: the centre of its collider (or its first child's), else its position.
    static engine::Vector3 WorldPointOf(const engine::GameObject& target);
};

}  // namespace game
