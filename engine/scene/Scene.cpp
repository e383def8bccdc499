/*
 * Stores a scene's objects in one flat list, children beside roots, while the hierarchy lives in
 * the transforms. Lookups scan that list in order, and Take and Adopt pass ownership between
 * scenes.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace engine {

// Defined here because destroying the owned objects needs the full GameObject type, which the
// header only declares.
Scene::~Scene() = default;

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
    auto object = std::make_unique<GameObject>(engine_, *this, std::move(name));
    GameObject& ref = *object;
    objects_.push_back(std::move(object));
    engine_.NoteCreated(ref);
    if (parent) {
        ref.transform_.parent_ = parent;
        parent->children_.push_back(&ref.transform_);
        // The object was stored in this scene first and now changes owner; ref stays valid because
        // only the owning pointer moves.
        if (&parent->gameObject().scene() != this) {
            // Children live in their parent's scene.
            parent->gameObject().scene().Adopt(Take(ref));
            ref.scene_ = &parent->gameObject().scene();
        }
    }
    return ref;
}

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& o : objects_)
        if (!o->transform().parent()) roots.push_back(o.get());
    return roots;
}

// Objects with a requested destroy are skipped although they still exist until the end of the
// frame.
GameObject* Scene::Find(std::string_view name) const {
    for (const auto& o : objects_)
        if (o->name == name && !o->destroyRequested() && o->activeInHierarchy()) return o.get();
    return nullptr;
}

std::vector<GameObject*> Scene::FindAll(std::string_view name, bool includeInactive) const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_)
        if (o->name == name && !o->destroyRequested() && (includeInactive || o->activeInHierarchy()))
            out.push_back(o.get());
    return out;
}

// Returns null when the object is not stored here, which Adopt ignores. The caller must update the
// object's scene_ itself.
std::unique_ptr<GameObject> Scene::Take(GameObject& object) {
    auto it =
        std::find_if(objects_.begin(), objects_.end(), [&](const auto& o) { return o.get() == &object; });
    if (it == objects_.end()) return nullptr;
    auto owned = std::move(*it);
    objects_.erase(it);
    return owned;
}

void Scene::Adopt(std::unique_ptr<GameObject> object) {
    if (object) objects_.push_back(std::move(object));
}

}  // namespace engine
