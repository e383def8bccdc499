#pragma once
// The frame loop and the registries every component reaches: time, input, scenes, routines, systems.
//
// Frame order (one thread):
//  1. input, then systems' AfterInput (interface events)
//  2. fixed steps of 0.02 s scaled time: FixedUpdate, physics, contact callbacks, WaitForFixedUpdate
//  3. Start for components not yet started, then Update
//  4. delayed calls, then routines waiting for a frame, seconds, a condition or a background load
//  5. systems' Animate (tweens, animation state machines, particles)
//  6. LateUpdate, then requested destroys and scene loads take effect
//  7. systems' Render, then routines waiting for the end of the frame

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/scene/EngineBackends.h"
#include "engine/scene/EngineSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine {

class Engine {
  public:
    explicit Engine(WallClock& clock, uint64_t seed = 1, EngineBackends backends = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine of this run (the engine's own registry; one engine lives at a time).
    static Engine* Current();

    Time& time() { return time_; }
    Random& random() { return random_; }
    Input& input() { return input_; }
    ScreenInfo& screen() { return screen_; }
    Scheduler& scheduler() { return scheduler_; }
    SceneManager& scenes() { return scenes_; }
    WallClock& clock() { return *clock_; }
    void SetClock(WallClock& clock) { clock_ = &clock; }
    // The backends the host handed in; systems create theirs from these.
    const EngineBackends& backends() const { return backends_; }

    // Runs one frame; unscaledDelta is the real time since the previous frame.
    void Frame(float unscaledDelta);

    // --- objects ---
    GameObject& Instantiate(const Prefab& prefab, Transform* parent = nullptr, std::string name = "Prefab");
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    void Destroy(GameObject* object, double delaySeconds);
    void DontDestroyOnLoad(GameObject& object);
    // Active objects of all loaded scenes.
    GameObject* Find(std::string_view name) const;
    std::vector<GameObject*> FindAll(std::string_view name, bool includeInactive) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Component* c : components_)
            if (c && !c->destroyed_ && (includeInactive || c->gameObject().activeInHierarchy()))
                if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        return out;
    }
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Component* c : components_)
            if (c && !c->destroyed_ && (includeInactive || c->gameObject().activeInHierarchy()))
                if (auto* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }
    size_t componentCount() const;

    // --- application ---
    void SetApplicationPaused(bool paused);
    bool applicationPaused() const { return paused_; }
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    // Ends the run: OnApplicationQuit, then every scene is unloaded.
    void Shutdown();

    // --- systems ---
    template <class T>
    T& System() {
        auto it = systemIndex_.find(typeid(T));
        if (it != systemIndex_.end()) return static_cast<T&>(*it->second);
        auto system = std::make_unique<T>(*this);
        T& ref = *system;
        AddSystem(typeid(T), std::move(system));
        return ref;
    }
    template <class T>
    T* FindSystem() const {
        auto it = systemIndex_.find(typeid(T));
        return it == systemIndex_.end() ? nullptr : static_cast<T*>(it->second);
    }

    // --- services handed in by the application (store, platform services, ...) ---
    template <class T>
    void Provide(T* service) {
        services_[typeid(T)] = service;
    }
    template <class T>
    T* Service() const {
        auto it = services_.find(typeid(T));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second);
    }

    // Screenshot of what a player sees now; installed by the renderer.
    std::function<bool(const std::string& path)> screenshotHandler;
    // Screen point of a world object (through the main camera); installed by the renderer.
    std::function<std::optional<Vector2>(const GameObject&)> worldToScreenPoint;

    // --- used by GameObject, Component and SceneManager ---
    void BeginBuild() { ++buildDepth_; }
    void EndBuild();
    bool building() const { return buildDepth_ > 0; }
    void RegisterComponent(Component& component);
    // Objects created inside a build wake together when the outermost build ends.
    void NoteCreated(GameObject& object);
    void OnHierarchyActivated(GameObject& object);
    void OnHierarchyDeactivating(GameObject& object);
    void WakeComponent(Component& component);
    void DisableComponent(Component& component);
    void DestroyNow(GameObject& object);
    void UnloadSceneObjects(Scene& scene);
    void ProcessDestroys();
    void ForEachSystem(const std::function<void(EngineSystem&)>& call);
    void NotifyApplicationPause(bool paused);

  private:
    void AddSystem(std::type_index type, std::unique_ptr<EngineSystem> system);
    int RunStarts();
    void DestroyComponentNow(Component& component);
    void CompactComponents();
    void Unregister(Component& component);
    void StepFixed();

    WallClock* clock_;
    EngineBackends backends_;
    Time time_;
    Random random_;
    Input input_;
    ScreenInfo screen_;
    Scheduler scheduler_;
    SceneManager scenes_;
    std::vector<Component*> components_;
    std::vector<Handle<Component>> startQueue_;
    std::vector<Handle<GameObject>> pendingBuild_;
    std::vector<Handle<Object>> destroyQueue_;
    struct TimedDestroy {
        Handle<GameObject> object;
        double at;
    };
    std::vector<TimedDestroy> timedDestroys_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    std::unordered_map<std::type_index, EngineSystem*> systemIndex_;
    std::unordered_map<std::type_index, void*> services_;
    double fixedAccumulator_ = 0.0;
    int buildDepth_ = 0;
    bool paused_ = false;
    bool firstResumeSent_ = false;
    bool quitRequested_ = false;
    bool shutDown_ = false;
    bool componentsDirty_ = false;
};

}  // namespace engine
