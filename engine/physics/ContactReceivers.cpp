/*
 * Passes a contact to the components of the collider's object first, then to those of the body's
 * object.
 */
#include "engine/physics/ContactReceivers.h"

#include "engine/scene/GameObject.h"

namespace engine {
namespace {
void CallAll(GameObject& object, const std::function<void(Component&)>& call) {
    const auto& components = object.components();
    // Index loop: a callback may add components.
    for (size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        // Checked right before each call, so a component disabled by an earlier callback is
        // skipped.
        if (c->isActiveAndEnabled()) call(*c);
    }
}
}  // namespace

void ForEachContactReceiver(GameObject& colliderObject, GameObject* bodyObject,
                            const std::function<void(Component&)>& call) {
    CallAll(colliderObject, call);
    // When both are the same object, a second pass would call its components twice; a null body
    // has none to call.
    if (bodyObject && bodyObject != &colliderObject) CallAll(*bodyObject, call);
}

}  // namespace engine
