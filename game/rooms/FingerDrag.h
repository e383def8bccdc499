#pragma once
// One finger holding a prop of a room (the shower head, the sponge, the toilet door): the touch that
// begins on the prop's collider takes it, follows it while it moves and lets go when it lifts.

#include <functional>

#include "engine/core/Input.h"
#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Transform.h"

namespace game {

class FingerDrag {
  public:
    enum class Phase { None, Began, Moved, Ended };

    // This frame's news for the prop: a touch began on it (not over the interface), the holding finger
    // moved or lifted, or nothing.
    Phase Poll(const engine::Input& input, const engine::Collider* collider);
    // Polls and hands the news to the holder's TouchBegan(screen), Dragged(screen) and TouchEnded().
    template <class Holder>
    void Follow(const engine::Input& input, const engine::Collider* collider, Holder& holder) {
        switch (Poll(input, collider)) {
            case Phase::Began:
                holder.TouchBegan(screen_);
                break;
            case Phase::Moved:
                holder.Dragged(screen_);
                break;
            case Phase::Ended:
                holder.TouchEnded();
                break;
            case Phase::None:
                break;
        }
    }
    bool held() const { return finger_ >= 0; }
    engine::Vector2 screen() const { return screen_; }
    void Release() { finger_ = -1; }

    // Whether a touch ray through the screen point hits the collider.
    static bool Hits(const engine::Collider& collider, engine::Vector2 screen);
    // The screen point turned into the world at the object's own depth.
    static engine::Vector3 WorldAt(engine::Vector2 screen, const engine::Transform& at);
    // Moves the object towards home by speed world units per second of frame time until it is within
    // 0.1, then lands it there.
    static engine::Task MoveHome(engine::Transform& object, engine::Vector3 home, float speed);

  private:
    int finger_ = -1;
    engine::Vector2 screen_;
};

}  // namespace game
