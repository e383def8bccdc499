#pragma once
// What the interface event system knows about one finger while it is down: where it is, where it
// started, and which widgets it pressed, drags and hovers.

#include "engine/core/Math.h"
#include "engine/scene/Handle.h"

namespace engine {

class GameObject;

struct PointerEventData {
    int pointerId = 0;
    Vector2 position;                          // screen pixels, origin bottom-left
    Vector2 delta;                             // movement since the previous event
    Vector2 pressPosition;                     // where the finger went down
    float pressTime = 0.0f;                    // unscaled time of the press
    Handle<GameObject> pointerCurrentRaycast;  // the topmost target under the finger now
    Handle<GameObject> pointerPressRaycast;    // the topmost target where the finger went down
    Handle<GameObject> pointerPress;  // the widget that received the press (null once a drag took over)
    Handle<GameObject> pointerDrag;   // the widget receiving drag events
    Handle<GameObject> pointerEnter;  // the hovered target
    bool eligibleForClick = false;
    bool dragging = false;
    bool used = false;  // a handler may mark the event as used
};

}  // namespace engine
