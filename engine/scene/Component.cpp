/*
 * Gives a component access to its object's engine and forwards routines and delayed calls to the
 * engine's scheduler, with the component as owner. Operations are stored as pairs of name and
 * function, and Invoke looks the name up when the delayed call runs. Enabling and disabling change
 * a flag here and leave the callbacks to the engine. The accessors reach the engine through the
 * game object, so the component must be attached before they are used.
 */
#include "engine/scene/Component.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace engine {

Component::~Component() {
    ClearInstanceSlots();
}

Transform& Component::transform() const {
    return gameObject_->transform();
}
Engine& Component::engine() const {
    return gameObject_->engine();
}
const Time& Component::time() const {
    return engine().time();
}
Input& Component::input() const {
    return engine().input();
}

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // For an object still being built or inactive the flag is enough: its components are woken
    // later, and WakeComponent reads enabled_ then.
    if (!gameObject_ || destroyed_ || gameObject_->pendingBuild_ || !gameObject_->activeInHierarchy()) return;
    if (value)
        engine().WakeComponent(*this);
    else
        engine().DisableComponent(*this);
}

bool Component::isActiveAndEnabled() const {
    // enabledDelivered_ keeps this false until the engine reaches OnEnable, even when the
    // component is enabled and its object active.
    return enabled_ && !destroyed_ && enabledDelivered_ && gameObject_->activeInHierarchy();
}

Coroutine Component::StartCoroutine(Task task, std::string name) {
    // The enabled flag is not checked, so a disabled component on an active object can start
    // routines.
    if (destroyed_ || !gameObject_->activeInHierarchy()) {
        Log::Warning("routine '" + name + "' not started: object '" + gameObject_->name + "' is inactive");
        return {};
    }
    return engine().scheduler().Start(std::move(task), this, std::move(name));
}

void Component::StopCoroutine(Coroutine routine) {
    engine().scheduler().Stop(routine);
}
void Component::StopCoroutine(std::string_view name) {
    engine().scheduler().StopNamed(this, name);
}
void Component::StopAllCoroutines() {
    engine().scheduler().StopAll(this);
}

void Component::Invoke(std::string operation, double delaySeconds) {
    std::string name = operation;
    // The handle lets the delayed call find out that the component is gone, instead of using a
    // dangling pointer.
    Handle<Component> self(this);
    engine().scheduler().Invoke(this, std::move(name), delaySeconds, [self, operation] {
        if (Component* c = self.get()) {
            if (!c->CallOperation(operation))
                Log::Once("invoke:" + operation, LogLevel::Warning,
                          "delayed call of unknown operation " + operation);
        }
    });
}

bool Component::IsInvoking(std::string_view operation) const {
    return engine().scheduler().IsInvoking(this, operation);
}
bool Component::IsInvoking() const {
    return engine().scheduler().IsInvoking(this);
}
void Component::CancelInvoke(std::string_view operation) {
    engine().scheduler().CancelInvoke(this, operation);
}
void Component::CancelInvoke() {
    engine().scheduler().CancelInvoke(this);
}

void Component::DefineOperation(std::string name, std::function<void()> operation) {
    for (auto& [n, op] : operations_)
        if (n == name) {
            op = std::move(operation);
            return;
        }
    operations_.emplace_back(std::move(name), std::move(operation));
}

bool Component::HasOperation(std::string_view name) const {
    return std::any_of(operations_.begin(), operations_.end(),
                       [&](const auto& p) { return p.first == name; });
}

bool Component::CallOperation(std::string_view name) {
    for (auto& [n, op] : operations_)
        if (n == name) {
            auto copy = op;  // the operation may redefine itself
            copy();
            // Leave at once: the operation may have added entries and moved the list this loop
            // refers to.
            return true;
        }
    return false;
}

void Component::ClearInstanceSlots() {
    for (auto& clear : instanceSlots_) clear();
    instanceSlots_.clear();
}

}  // namespace engine
