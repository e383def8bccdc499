/*
 * Turns a drag of the first finger, or of the mouse when the touch yields nothing, into a swipe
 * direction. The two input readers note where the press began and where it is now, DetectSwipe
 * measures the distance in centimetres, and DirectionOf names the direction. Detection runs on
 * every call of IsSwipingDirection, and also once per frame while autoDetectSwipes is set, so it
 * can run several times in one frame.
 */
#include "game/minigames/snake/MiniGame2SwipeManager.h"

#include "engine/scene/Engine.h"

namespace game {

MiniGame2SwipeManager* MiniGame2SwipeManager::instance = nullptr;

void MiniGame2SwipeManager::Awake() {
    BindInstance(instance);
}

void MiniGame2SwipeManager::Start() {
    const float dpi = engine().screen().dpi;
    // Pixels per centimetre, so a swipe needs the same finger travel on any screen density; a
    // screen that reports no density gets the fallback.
    dpcm = (dpi > 0 ? dpi : FALLBACK_DPI) / CM_PER_INCH;
}

void MiniGame2SwipeManager::Update() {
    if (autoDetectSwipes) DetectSwipe();
}

bool MiniGame2SwipeManager::IsSwipingDirection(Swipe swipeDir) {
    DetectSwipe();
    return swipeDirection == swipeDir;
}

// Returns true when there is a drag to measure: when the finger lifts, or already during the drag
// if triggerSwipeAtMinLength is set.
bool MiniGame2SwipeManager::GetTouchInput() {
    if (input().touchCount() == 0) return false;
    const engine::Touch& touch = input().GetTouch(0);
    switch (touch.phase) {
        case engine::TouchPhase::Began:
            firstPressPos = touch.position;
            swipeStartTime = time().time;
            swipeEnded = false;
            return false;
        case engine::TouchPhase::Ended:
            secondPressPos = touch.position;
            return true;
        default:
            secondPressPos = touch.position;
            return triggerSwipeAtMinLength;
    }
}

bool MiniGame2SwipeManager::GetMouseInput() {
    if (input().GetMouseButtonDown(0)) {
        firstPressPos = input().mousePosition();
        swipeStartTime = time().time;
        return false;
    }
    if (input().GetMouseButtonUp(0)) {
        secondPressPos = input().mousePosition();
        return true;
    }
    if (input().GetMouseButton(0)) secondPressPos = input().mousePosition();
    return triggerSwipeAtMinLength;
}

void MiniGame2SwipeManager::DetectSwipe() {
    if (!GetTouchInput() && !GetMouseInput()) {
        swipeDirection = Swipe::None;
        return;
    }
    // The direction is kept on this path, so a later query in the same frame still finds it: on a
    // swipe to the right, the check for left detects it and the check for right then reads it.
    if (swipeEnded) return;  // one swipe steers once
    const engine::Vector2 swipe = secondPressPos - firstPressPos;
    // At 100 pixels per centimetre a drag of 150 pixels counts as 1.5.
    if (dpcm <= 0 || swipe.Length() / dpcm < minSwipeLength) {
        if (!triggerSwipeAtMinLength) swipeDirection = Swipe::None;
        return;
    }
    swipeEndTime = time().time;
    swipeVelocity = swipe * static_cast<float>(swipeEndTime - swipeStartTime);
    swipeDirection = DirectionOf(swipe);
    swipeEnded = true;
    if (OnSwipeDetected) OnSwipeDetected(swipeDirection, swipeVelocity);
}

Swipe MiniGame2SwipeManager::DirectionOf(engine::Vector2 swipe) const {
    const engine::Vector2 unit = swipe.Normalized();
    // The dot product of unit vectors is the cosine of the angle between them, so 0.5 accepts up
    // to 60 degrees and 0.906 about 25. Where ranges overlap, the first matching entry of the
    // table wins.
    const float threshold = useEightDirections ? 0.906f : 0.5f;
    for (const DirectionEntry& entry : cardinalDirections)
        if (engine::Vector2::Dot(entry.vector, unit) > threshold) return entry.swipe;
    return Swipe::None;
}

}  // namespace game
