/*
 * Holds an object's switch, transform and components, and offers typed searches over them and over
 * its relatives. Components enter through AddComponent, which hands ownership to Attach, and stay
 * in attach order. Searches test the dynamic type, so a base class or an interface works as T, and
 * they skip components already marked destroyed. Returned pointers are borrowed from the owning
 * object.
 */
#pragma once
// A named thing in a scene: active flag, tag, layer, transform and components.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene;
class Engine;

class GameObject : public Object {
  public:
    GameObject(Engine& engine, Scene& scene, std::string name);
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }
    Engine& engine() const { return engine_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool value);
    bool CompareTag(std::string_view t) const { return tag == t; }

    // Adds a child object (same scene) and returns it.
    GameObject& CreateChild(std::string childName);

    // On an active object outside a build, the component is woken before this returns. Values it
    // needs while waking therefore have to come in as constructor arguments, not be set through
    // the returned reference.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    // With several matches, the one attached first wins.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Searches depth first, this object before its children, so a match deep under the first child
    // beats one directly on the second.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (Transform* child : transform_.children())
            if (auto* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    // Starts at this object itself and climbs to the root; inactive objects on the way are
    // searched too.
    template <class T>
    T* GetComponentInParent() {
        for (Transform* t = &transform_; t; t = t->parent())
            if (auto* c = t->gameObject().GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls the named operation on every component of this object that defines it.
    bool SendMessage(std::string_view operation);

    int RootIndex() const;

  private:
    friend class Engine;
    friend class Scene;
    friend class Transform;
    friend class Component;

    // An inactive object ends its whole branch, as nothing below it can be active in the
    // hierarchy. For A with children B (switched off) and C, matches come from A, then C; with
    // includeInactive from A, B, C.
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (Transform* child : transform_.children())
            child->gameObject().CollectInChildren<T>(out, includeInactive);
    }
    void Attach(std::unique_ptr<Component> component);
    void Reparent(GameObject* newParent);

    Engine& engine_;
    // A pointer, unlike engine_, because moving under a parent in another scene rewrites it.
    Scene* scene_;
    Transform transform_;
    // This object's own switch only; activeInHierarchy combines it with the ancestors' switches.
    bool activeSelf_ = true;
    bool pendingBuild_ = false;  // created inside a scene build or prefab; wakes when the build ends
    // Declared last, so components are destroyed first, while transform_ still exists.
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
