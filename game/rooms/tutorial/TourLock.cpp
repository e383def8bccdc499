#include "game/rooms/tutorial/TourLock.h"

#include <memory>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

namespace {

// The group that is the tour's own: added once per button object, never shared with the owner's groups.
class TourLockGroup : public engine::CanvasGroup {};

void Lock(engine::GameObject& object, bool usable) {
    auto* group = object.GetComponent<TourLockGroup>();
    if (!group) group = &object.AddComponent<TourLockGroup>();
    group->interactable = usable;
}

}  // namespace

void TourLock::LockAll(engine::Scene& scene) {
    // Buttons that already carry the tour's lock keep what the tour chose for them.
    for (const std::unique_ptr<engine::GameObject>& object : scene.objects())
        if (object->GetComponent<engine::Button>() && !object->GetComponent<TourLockGroup>())
            Lock(*object, false);
}

void TourLock::SetUsable(engine::GameObject* control, bool usable) {
    if (!control) return;
    for (engine::Button* button : control->GetComponentsInChildren<engine::Button>(true))
        Lock(button->gameObject(), usable);
}

}  // namespace game
