#pragma once
// Base of every behaviour attached to a game object: lifecycle callbacks, routines, delayed calls.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Task.h"
#include "engine/scene/Handle.h"

namespace engine {

class Engine;
class GameObject;
class Transform;
struct Time;
class Input;
class Collider2D;
struct Collision2D;

class Component : public Object {
  public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    Engine& engine() const;
    const Time& time() const;
    Input& input() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;
    bool started() const { return started_; }

    // --- lifecycle, called by the engine ---
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    // Physics callbacks, delivered after each physics step.
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}

    // --- timed routines (end with the component, stop when its object is deactivated) ---
    Coroutine StartCoroutine(Task task, std::string name = {});
    void StopCoroutine(Coroutine routine);
    void StopCoroutine(std::string_view name);
    void StopAllCoroutines();

    // --- one-shot delayed calls of a named operation ---
    void Invoke(std::string operation, double delaySeconds);
    bool IsInvoking(std::string_view operation) const;
    bool IsInvoking() const;
    void CancelInvoke(std::string_view operation);
    void CancelInvoke();

    // --- named operations: targets of animation events, delayed calls and messages ---
    void DefineOperation(std::string name, std::function<void()> operation);
    bool HasOperation(std::string_view name) const;
    bool CallOperation(std::string_view name);

    // Registers this component as the single live instance of its class; the slot is cleared when this
    // component is destroyed (with its scene or on its own), so a stale instance reads as absent.
    template <class T>
    void BindInstance(T*& slot) {
        T* self = static_cast<T*>(this);
        slot = self;
        instanceSlots_.push_back([&slot, self] {
            if (slot == self) slot = nullptr;
        });
    }

  private:
    friend class GameObject;
    friend class Engine;
    void ClearInstanceSlots();

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledDelivered_ = false;  // OnEnable delivered, OnDisable not yet
    bool started_ = false;
    bool destroyed_ = false;
    size_t registryIndex_ = 0;  // position in the engine's component list
    std::vector<std::pair<std::string, std::function<void()>>> operations_;
    std::vector<std::function<void()>> instanceSlots_;
};

}  // namespace engine
