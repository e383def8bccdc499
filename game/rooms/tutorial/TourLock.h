#pragma once
// The tour's hold on the interface: every button of the scene gets a lock of its own (a canvas group), so
// only the control the tour unlocks reacts, whatever the button's owner does with its own flag.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace game {

class TourLock {
  public:
    TourLock() = delete;

    // Locks every button of the scene not locked or unlocked before (inactive ones included), so buttons
    // made later are locked by the next call.
    static void LockAll(engine::Scene& scene);
    // Unlocks or locks the control and every button under it; a null control is skipped.
    static void SetUsable(engine::GameObject* control, bool usable);
};

}  // namespace game
