#pragma once
// Who hears a contact: every active, enabled component of the collider's object, and of its
// rigidbody's object when that is another (a collider on a child of the body).

#include <functional>

namespace engine {

class Component;
class GameObject;

void ForEachContactReceiver(GameObject& colliderObject, GameObject* bodyObject,
                            const std::function<void(Component&)>& call);

}  // namespace engine
