/*
 * Switches objects on and off, attaches components and moves objects between parents and scenes.
 * Effective activity is not cached but worked out by walking up the parents, so one ancestor's
 * switch covers its whole subtree. The engine hears of a switch only when it changes that
 * effective state outside a pending build. Storage follows the hierarchy: a subtree placed under a
 * parent in another scene changes owner as well.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

namespace engine {

GameObject::GameObject(Engine& engine, Scene& scene, std::string objectName)
    : name(std::move(objectName)), engine_(engine), scene_(&scene), transform_(*this) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (!t->gameObject().activeSelf_) return false;
    return true;
}

// With an inactive parent, SetActive(false) on its child flips only the flag, since the child was
// not effectively active before. The deactivation notice goes out before the flag changes and the
// activation notice after it, so the engine finds the object active both times.
void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    const bool was = activeInHierarchy();
    if (was && !value && !pendingBuild_) engine_.OnHierarchyDeactivating(*this);
    activeSelf_ = value;
    if (!was && activeInHierarchy() && !pendingBuild_) engine_.OnHierarchyActivated(*this);
}

GameObject& GameObject::CreateChild(std::string childName) {
    return scene_->CreateObject(std::move(childName), &transform_);
}

// The back pointer is set before registration because the engine reaches the object through the
// component. During a build the component is registered but not woken here.
void GameObject::Attach(std::unique_ptr<Component> component) {
    component->gameObject_ = this;
    Component& ref = *component;
    components_.push_back(std::move(component));
    engine_.RegisterComponent(ref);
    if (!pendingBuild_ && !engine_.building() && activeInHierarchy()) engine_.WakeComponent(ref);
}

bool GameObject::SendMessage(std::string_view operation) {
    bool any = false;
    // Index loop: an operation may add components.
    for (size_t i = 0; i < components_.size(); ++i)
        if (!components_[i]->destroyed_ && components_[i]->CallOperation(operation)) any = true;
    return any;
}

// Counts the roots stored ahead of this object. With root A, its child B and root C stored in that
// order, C gives 1, and so does B.
int GameObject::RootIndex() const {
    int index = 0;
    for (const auto& o : scene_->objects_) {
        if (o.get() == this) return index;
        if (!o->transform_.parent()) ++index;
    }
    return index;
}

void GameObject::Reparent(GameObject* newParent) {
    if (Transform* old = transform_.parent_) {
        auto& list = old->children_;
        list.erase(std::find(list.begin(), list.end(), &transform_));
    }
    transform_.parent_ = newParent ? &newParent->transform_ : nullptr;
    if (newParent) {
        newParent->transform_.children_.push_back(&transform_);
        if (&newParent->scene() != scene_) {
            // Move this subtree into the parent's scene.
            std::vector<GameObject*> subtree;
            std::vector<GameObject*> stack{this};
            while (!stack.empty()) {
                GameObject* o = stack.back();
                stack.pop_back();
                subtree.push_back(o);
                for (Transform* c : o->transform_.children_) stack.push_back(&c->gameObject());
            }
            Scene& target = newParent->scene();
            for (GameObject* o : subtree) {
                // Take must go through the old scene_ before it is overwritten; only ownership
                // moves, so pointers to the object stay valid.
                target.Adopt(o->scene_->Take(*o));
                o->scene_ = &target;
            }
        }
    }
}

}  // namespace engine
