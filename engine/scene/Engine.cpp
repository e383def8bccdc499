/*
 * Runs the game loop and controls the life of objects and components. Frame takes input, fixed
 * steps, starts, updates, routines, animation, late updates, destroys, scene loads and rendering
 * in a fixed order. Components pass from Awake through OnEnable into a start queue, and destroy
 * requests collect in a queue that is emptied late in the frame. The component list is shared by
 * the frame loops: removed entries become null and are compacted later, so indices hold while
 * callbacks run. Builds delay waking until the outermost one ends.
 */
#include "engine/scene/Engine.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {
Engine* currentEngine = nullptr;

// Pre-order walk over the objects of a subtree that are active in the hierarchy (given that the root is).
template <class F>
void ForActiveSubtree(GameObject& root, F&& visit) {
    visit(root);
    // Copy: callbacks may reparent or create children.
    auto children = root.transform().children();
    for (Transform* child : children)
        if (child->gameObject().activeSelf()) ForActiveSubtree(child->gameObject(), visit);
}
}  // namespace

Engine::Engine(WallClock& clock, uint64_t seed, EngineBackends backends)
    : clock_(&clock), backends_(std::move(backends)), random_(seed), scheduler_(time_), scenes_(*this) {
    if (currentEngine) Log::Warning("a second engine was created while another one is alive");
    currentEngine = this;
}

Engine::~Engine() {
    // Shutdown runs callbacks that need the scheduler and the systems, so both are released after
    // it.
    Shutdown();
    scheduler_.Clear();
    systems_.clear();
    if (currentEngine == this) currentEngine = nullptr;
}

Engine* Engine::Current() {
    return currentEngine;
}

void Engine::AddSystem(std::type_index type, std::unique_ptr<EngineSystem> system) {
    systemIndex_[type] = system.get();
    // upper_bound places a system after those of equal order: adding order 10 to 10, 20 puts it
    // between them, so equal orders run as they were added.
    auto at = std::upper_bound(
        systems_.begin(), systems_.end(), system->order(),
        [](int order, const std::unique_ptr<EngineSystem>& s) { return order < s->order(); });
    systems_.insert(at, std::move(system));
}

void Engine::ForEachSystem(const std::function<void(EngineSystem&)>& call) {
    // Index loop: a system may create another one.
    for (size_t i = 0; i < systems_.size(); ++i) call(*systems_[i]);
}

// ---------------------------------------------------------------- frame

void Engine::Frame(float unscaledDelta) {
    if (shutDown_) return;
    unscaledDelta = std::max(0.0f, unscaledDelta);
    ++time_.frameCount;
    time_.unscaledDeltaTime = unscaledDelta;
    time_.unscaledTime += unscaledDelta;
    // The delta is capped before scaling, so a long stall advances game time by at most the
    // maximum times timeScale; the unscaled clock takes the full delta.
    time_.deltaTime = std::min(unscaledDelta, Time::MAXIMUM_DELTA_TIME) * std::max(0.0f, time_.timeScale);
    time_.time += time_.deltaTime;

    // 1. input
    input_.BeginFrame();
    ForEachSystem([](EngineSystem& s) { s.AfterInput(); });

    // 2. fixed steps
    StepFixed();

    // 3. start, then update
    if (RunStarts() > 0 && !firstResumeSent_) {
        // As on a phone, the first resume notice follows the first Start pass.
        firstResumeSent_ = true;
        NotifyApplicationPause(false);
    }
    // The count is taken first, so components added by an Update wait for the next frame. Each
    // slot is read afresh since adding can reallocate the list, and null marks a removed
    // component.
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c && c->started_ && c->isActiveAndEnabled()) c->Update();
    }

    // 4. delayed calls and routines
    scheduler_.ResumeFramePhase();

    // 5. tweens, animation, particles
    ForEachSystem([](EngineSystem& s) { s.Animate(); });

    // 6. late update, destroys, scene loads
    const size_t lateCount = components_.size();
    for (size_t i = 0; i < lateCount; ++i) {
        Component* c = components_[i];
        if (c && c->started_ && c->isActiveAndEnabled()) c->LateUpdate();
    }
    // Deadlines use scaled game time, so they stand still at timeScale 0. Destroy queues the
    // object here; ProcessDestroys removes it below.
    for (auto& timed : timedDestroys_)
        if (timed.object && time_.time >= timed.at) {
            Destroy(timed.object.get());
            timed.object = {};
        }
    std::erase_if(timedDestroys_, [](const TimedDestroy& t) { return !t.object; });
    ProcessDestroys();
    scenes_.ProcessLoads();
    ProcessDestroys();
    CompactComponents();

    // 7. render, end of frame
    ForEachSystem([](EngineSystem& s) { s.Render(); });
    scheduler_.ResumeEndOfFrame();
}

void Engine::StepFixed() {
    if (time_.timeScale <= 0.0f) return;
    // Leftover time carries over: with a 0.02 step, a 0.05 frame runs 2 steps and leaves 0.01 for
    // the next frame.
    fixedAccumulator_ += time_.deltaTime;
    const float frameDelta = time_.deltaTime;
    int steps = 0;
    // A tiny epsilon keeps 0.02 + 0.02 + 0.02 from losing a step to rounding.
    while (fixedAccumulator_ + 1e-7 >= time_.fixedDeltaTime && steps < 20) {
        fixedAccumulator_ -= time_.fixedDeltaTime;
        ++steps;
        ++time_.fixedStepCount;
        time_.fixedTime += time_.fixedDeltaTime;
        time_.inFixedStep = true;
        // FixedUpdate reads the same deltaTime field as Update, so it holds the step length during
        // the step and is restored afterwards.
        time_.deltaTime = time_.fixedDeltaTime;
        const size_t count = components_.size();
        for (size_t i = 0; i < count; ++i) {
            Component* c = components_[i];
            if (c && c->started_ && c->isActiveAndEnabled()) c->FixedUpdate();
        }
        ForEachSystem([&](EngineSystem& s) { s.PhysicsStep(time_.fixedDeltaTime); });
        ForEachSystem([](EngineSystem& s) { s.AfterPhysicsStep(); });
        scheduler_.ResumeAfterFixedStep();
        time_.inFixedStep = false;
        time_.deltaTime = frameDelta;
    }
    if (steps == 20) fixedAccumulator_ = 0.0;  // far behind: drop the backlog instead of spiralling
}

int Engine::RunStarts() {
    int started = 0;
    // Components woken during a Start start in the same pass, so all of a new scene starts before Update.
    while (!startQueue_.empty()) {
        // Taking the queue away lets Start add new entries without disturbing this loop; the outer
        // loop picks them up.
        auto queue = std::move(startQueue_);
        startQueue_.clear();
        for (auto& handle : queue) {
            Component* c = handle.get();
            // A component disabled before its turn is dropped, and WakeComponent queues it again
            // when it is enabled. One toggled off and on can be queued twice, and started_ stops
            // the second Start.
            if (!c || c->destroyed_ || c->started_ || !c->isActiveAndEnabled()) continue;
            c->started_ = true;
            ++started;
            c->Start();
        }
    }
    return started;
}

// ---------------------------------------------------------------- lifecycle

void Engine::RegisterComponent(Component& component) {
    component.registryIndex_ = components_.size();
    components_.push_back(&component);
}

void Engine::Unregister(Component& component) {
    // The slot is nulled, not erased, because running loops hold indices. The pointer check keeps
    // a repeated call or an unregistered component from clearing another's slot.
    if (component.registryIndex_ < components_.size() && components_[component.registryIndex_] == &component)
        components_[component.registryIndex_] = nullptr;
    componentsDirty_ = true;
}

size_t Engine::componentCount() const {
    return static_cast<size_t>(std::count_if(components_.begin(), components_.end(),
                                             [](Component* c) { return c && !c->destroyed_; }));
}

void Engine::NoteCreated(GameObject& object) {
    if (!building()) return;
    object.pendingBuild_ = true;
    pendingBuild_.emplace_back(&object);
}

void Engine::EndBuild() {
    // Builds nest: an Instantiate inside a prefab raises the depth to 2, and its end returns here
    // at 1 and leaves the waking to the outer build.
    if (--buildDepth_ > 0) return;
    // Moved out because an Awake may instantiate; that starts a build of its own with a fresh
    // list.
    auto pending = std::move(pendingBuild_);
    pendingBuild_.clear();
    // All flags are cleared before any wake, since SetEnabled and OnHierarchyActivated skip
    // flagged objects and an Awake may touch an object later in the list.
    for (auto& h : pending)
        if (h) h->pendingBuild_ = false;
    // Wake in creation order: every Awake/OnEnable of the build happens before any Start.
    for (auto& h : pending) {
        GameObject* o = h.get();
        if (!o || o->destroyRequested() || !o->activeInHierarchy()) continue;
        for (size_t i = 0; i < o->components_.size(); ++i) WakeComponent(*o->components_[i]);
    }
}

// Can be called repeatedly: awoken_ limits Awake to once per component, also for a disabled one,
// and enabledDelivered_ keeps OnEnable from running again before an OnDisable.
void Engine::WakeComponent(Component& c) {
    if (c.destroyed_) return;
    GameObject& o = c.gameObject();
    if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
    }
    // Checked after Awake because Awake may have disabled or destroyed the component or
    // deactivated its object.
    if (c.enabled_ && !c.enabledDelivered_ && !c.destroyed_ && o.activeInHierarchy()) {
        // Set before the callback so a nested wake from OnEnable does not deliver it twice.
        c.enabledDelivered_ = true;
        c.OnEnable();
        if (!c.started_) startQueue_.emplace_back(&c);
    }
}

void Engine::DisableComponent(Component& c) {
    if (!c.enabledDelivered_) return;
    c.enabledDelivered_ = false;
    c.OnDisable();
}

void Engine::OnHierarchyActivated(GameObject& object) {
    ForActiveSubtree(object, [this](GameObject& o) {
        if (o.pendingBuild_) return;
        for (size_t i = 0; i < o.components_.size(); ++i) WakeComponent(*o.components_[i]);
    });
}

void Engine::OnHierarchyDeactivating(GameObject& object) {
    ForActiveSubtree(object, [this](GameObject& o) {
        for (size_t i = 0; i < o.components_.size(); ++i) {
            Component& c = *o.components_[i];
            // Deactivating an object ends its routines; disabling a component does not.
            scheduler_.StopAll(&c);
            DisableComponent(c);
        }
    });
}

void Engine::NotifyApplicationPause(bool paused) {
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c && !c->destroyed_ && c->awoken_ && c->gameObject().activeInHierarchy())
            c->OnApplicationPause(paused);
    }
}

void Engine::SetApplicationPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    ForEachSystem([paused](EngineSystem& s) { s.OnApplicationPause(paused); });
    NotifyApplicationPause(paused);
}

// ---------------------------------------------------------------- objects

GameObject& Engine::Instantiate(const Prefab& prefab, Transform* parent, std::string name) {
    Scene* scene = parent ? &parent->gameObject().scene() : scenes_.activeScene();
    if (!scene) scene = &scenes_.persistentScene();
    // Inside a build the prefab can add components and children first, so their Awake finds the
    // finished object.
    BeginBuild();
    GameObject& root = scene->CreateObject(std::move(name), parent);
    if (prefab) prefab(root);
    EndBuild();
    return root;
}

void Engine::Destroy(GameObject* object) {
    if (!object || object->destroyRequested()) return;
    // Marked at once, removed later by ProcessDestroys; the mark makes a second request a no-op.
    object->MarkDestroyRequested();
    destroyQueue_.emplace_back(object);
}

void Engine::Destroy(Component* component) {
    if (!component || component->destroyRequested()) return;
    component->MarkDestroyRequested();
    destroyQueue_.emplace_back(component);
}

void Engine::Destroy(GameObject* object, double delaySeconds) {
    if (!object) return;
    if (delaySeconds <= 0) {
        Destroy(object);
        return;
    }
    timedDestroys_.push_back({Handle<GameObject>(object), time_.time + delaySeconds});
}

void Engine::ProcessDestroys() {
    while (!destroyQueue_.empty()) {
        // Callbacks may request more destroys, which go to the emptied queue and are handled by
        // the next pass.
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& h : queue) {
            Object* target = h.get();
            if (!target) continue;
            if (auto* o = dynamic_cast<GameObject*>(target))
                DestroyNow(*o);
            else if (auto* c = dynamic_cast<Component*>(target))
                DestroyComponentNow(*c);
        }
    }
}

// Routines and delayed calls stop first so none fires on a dying component. OnDisable precedes
// OnDestroy, and a component that was never awoken gets neither.
void Engine::DestroyComponentNow(Component& c) {
    if (c.destroyed_) return;
    scheduler_.StopAll(&c);
    scheduler_.CancelInvoke(&c);
    DisableComponent(c);
    if (c.awoken_) c.OnDestroy();
    c.destroyed_ = true;
    c.ClearInstanceSlots();
    auto& list = c.gameObject().components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
    // Must come before the erase, which frees the component that Unregister reads.
    Unregister(c);
    if (it != list.end()) list.erase(it);
}

void Engine::DestroyNow(GameObject& object) {
    // Callbacks of the object or its children can destroy this object; the empty handle then ends
    // the work early.
    Handle<GameObject> keep(&object);
    // Disables the whole active subtree before the first OnDestroy in it runs.
    if (object.activeInHierarchy() && !object.pendingBuild_) OnHierarchyDeactivating(object);
    ForEachSystem([&](EngineSystem& s) { s.OnObjectDestroying(object); });
    // Children first, then the object itself.
    auto children = object.transform().children();
    for (Transform* child : children) DestroyNow(child->gameObject());
    if (!keep) return;
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (c.destroyed_) continue;
        scheduler_.StopAll(&c);
        scheduler_.CancelInvoke(&c);
        if (c.awoken_) c.OnDestroy();
        c.destroyed_ = true;
        c.ClearInstanceSlots();
    }
    for (auto& c : object.components_) Unregister(*c);
    if (!keep) return;
    object.transform().SetParent(nullptr, false);
    Scene& scene = object.scene();
    auto owned = scene.Take(object);  // destroyed here
}

void Engine::UnloadSceneObjects(Scene& scene) {
    // Roots in order; each takes its subtree with it.
    for (GameObject* root : scene.RootObjects()) {
        Handle<GameObject> h(root);
        if (h) DestroyNow(*root);
    }
    while (!scene.objects_.empty()) DestroyNow(*scene.objects_.front());
    ForEachSystem([&](EngineSystem& s) { s.OnSceneUnloaded(scene); });
}

void Engine::CompactComponents() {
    if (!componentsDirty_) return;
    componentsDirty_ = false;
    std::erase(components_, nullptr);
    // Unregister finds slots by this index: when A, null, B shrinks to A, B, the index of B goes
    // from 2 to 1.
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->registryIndex_ = i;
    std::erase_if(startQueue_, [](const Handle<Component>& h) { return !h; });
}

void Engine::DontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object;
    while (root->transform().parent()) root = &root->transform().parent()->gameObject();
    Scene& persistent = scenes_.persistentScene();
    if (&root->scene() == &persistent) return;
    std::vector<GameObject*> subtree;
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        subtree.push_back(o);
        for (Transform* c : o->transform().children()) stack.push_back(&c->gameObject());
    }
    for (GameObject* o : subtree) {
        persistent.Adopt(o->scene().Take(*o));
        // Changed after the move, because scene() above must still name the scene that gives the
        // object up.
        o->scene_ = &persistent;
    }
}

GameObject* Engine::Find(std::string_view name) const {
    auto& sm = const_cast<SceneManager&>(scenes_);
    // The active scene wins over the persistent one when both hold the name; other scenes are not
    // searched.
    if (Scene* s = sm.activeScene())
        if (GameObject* o = s->Find(name)) return o;
    return sm.persistentScene().Find(name);
}

std::vector<GameObject*> Engine::FindAll(std::string_view name, bool includeInactive) const {
    auto& sm = const_cast<SceneManager&>(scenes_);
    std::vector<GameObject*> out;
    if (Scene* s = sm.activeScene()) out = s->FindAll(name, includeInactive);
    auto more = sm.persistentScene().FindAll(name, includeInactive);
    out.insert(out.end(), more.begin(), more.end());
    return out;
}

void Engine::Shutdown() {
    if (shutDown_) return;
    // Set first, so a nested Shutdown or Frame from a callback returns at once.
    shutDown_ = true;
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c && !c->destroyed_ && c->awoken_ && c->gameObject().activeInHierarchy()) c->OnApplicationQuit();
    }
    scenes_.UnloadAll();
    ProcessDestroys();
    CompactComponents();
}

}  // namespace engine
