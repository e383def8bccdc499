/*
 * Declares a component that records one gesture at a time: where and when it began and ended, its
 * velocity and its direction. The eight named direction queries share one path,
 * IsSwipingDirection, so a change there reaches them all. The settings, the recorded gesture and
 * the callback are public fields, open to other code between calls.
 */
#pragma once
// Turns the first touch (or the mouse) into swipes in four or eight directions; detection runs when a
// direction is asked for.

#include <array>
#include <functional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace game {

// None comes first and so has the value 0, which a value-initialised Swipe also gets.
enum class Swipe { None, Up, Down, Left, Right, UpLeft, UpRight, DownLeft, DownRight };

// Up is positive y. The diagonals are not unit vectors: (1, 1) has a length of about 1.41, so
// comparing angles by dot product needs them normalised first.
struct CardinalDirection {
    static constexpr engine::Vector2 Up{0, 1};
    static constexpr engine::Vector2 Down{0, -1};
    static constexpr engine::Vector2 Right{1, 0};
    static constexpr engine::Vector2 Left{-1, 0};
    static constexpr engine::Vector2 UpRight{1, 1};
    static constexpr engine::Vector2 UpLeft{-1, 1};
    static constexpr engine::Vector2 DownRight{1, -1};
    static constexpr engine::Vector2 DownLeft{-1, -1};
};

class MiniGame2SwipeManager : public engine::Component {
  public:
    static MiniGame2SwipeManager* instance;
    static constexpr float CM_PER_INCH = 2.54f;
    // 72 dots per inch divided by 2.54 gives about 28.3 dots per centimetre; at that density 0.5
    // cm is about 14 dots.
    static constexpr float FALLBACK_DPI = 72.0f;

    struct DirectionEntry {
        Swipe swipe;
        engine::Vector2 vector;
    };
    // Tested in this order: a 40-degree swipe is "up" because up comes before right.
    static constexpr std::array<DirectionEntry, 8> cardinalDirections = {{
        {Swipe::Up, CardinalDirection::Up},
        {Swipe::Down, CardinalDirection::Down},
        {Swipe::Right, CardinalDirection::Right},
        {Swipe::Left, CardinalDirection::Left},
        {Swipe::UpRight, CardinalDirection::UpRight},
        {Swipe::UpLeft, CardinalDirection::UpLeft},
        {Swipe::DownRight, CardinalDirection::DownRight},
        {Swipe::DownLeft, CardinalDirection::DownLeft},
    }};

    float minSwipeLength = 0.5f;  // centimetres
    bool triggerSwipeAtMinLength = false;
    bool useEightDirections = false;

    float dpcm = 0.0f;
    engine::Vector2 firstPressPos;
    engine::Vector2 secondPressPos;
    double swipeStartTime = 0.0;
    double swipeEndTime = 0.0;
    engine::Vector2 swipeVelocity;
    bool swipeEnded = false;
    Swipe swipeDirection = Swipe::None;
    bool autoDetectSwipes = false;
    // Holds a single handler: assigning a second one replaces the first. Calling an empty
    // std::function throws, so it has to be tested before use.
    std::function<void(Swipe, engine::Vector2)> OnSwipeDetected;

    void Awake() override;
    void Start() override;
    void Update() override;

    bool IsSwipingLeft() { return IsSwipingDirection(Swipe::Left); }
    bool IsSwipingRight() { return IsSwipingDirection(Swipe::Right); }
    bool IsSwipingUp() { return IsSwipingDirection(Swipe::Up); }
    bool IsSwipingDown() { return IsSwipingDirection(Swipe::Down); }
    bool IsSwipingUpLeft() { return IsSwipingDirection(Swipe::UpLeft); }
    bool IsSwipingUpRight() { return IsSwipingDirection(Swipe::UpRight); }
    bool IsSwipingDownLeft() { return IsSwipingDirection(Swipe::DownLeft); }
    bool IsSwipingDownRight() { return IsSwipingDirection(Swipe::DownRight); }
    bool IsSwipingDirection(Swipe swipeDir);
    void DetectSwipe();

  private:
    // Reads this frame's press and release; true when a swipe may be complete.
    bool GetTouchInput();
    bool GetMouseInput();
    Swipe DirectionOf(engine::Vector2 swipe) const;
};

}  // namespace game
