/*
 * Enables or disables an element's renderer and collider while the object itself stays active.
 * Either component may be absent, and children of the element are not touched, so separate child
 * effects need their own switch.
 */
#include "game/minigames/runner/MiniGame1WorldElement.h"

#include "engine/physics/Collider2D.h"
#include "engine/render/Renderable.h"
#include "engine/scene/Transform.h"

namespace game {

void MiniGame1SwitchElement(engine::GameObject& element, bool on) {
    if (auto* renderer = element.GetComponent<engine::Renderable>()) renderer->SetEnabled(on);
    if (auto* collider = element.GetComponent<engine::Collider2D>()) collider->SetEnabled(on);
}

void MiniGame1SwitchChildren(engine::GameObject& group) {
    for (engine::Transform* child : group.transform().children())
        MiniGame1SwitchElement(child->gameObject(), true);
}

}  // namespace game
