/*
 * Queues scene changes and carries them out later in ProcessLoads, so the running scene is not
 * torn down in the middle of a request. Direct loads leave a name behind, while background loads
 * keep an operation and possibly a worker thread that runs the preparer. Building happens in
 * Activate on the thread calling ProcessLoads: the active scene is unloaded, the registered
 * builder fills a new one, and listeners are told. The persistent scene sits outside this exchange
 * and goes only in UnloadAll.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {
constexpr const char* PERSISTENT_SCENE = "DontDestroyOnLoad";
}

SceneManager::~SceneManager() {
    // Destroying a std::thread that is still joinable ends the program, so workers are waited for.
    for (auto& load : pendingAsync_)
        if (load.worker.joinable()) load.worker.join();
}

void SceneManager::Register(std::string name, SceneBuilder builder) {
    builders_[std::move(name)] = std::move(builder);
}

bool SceneManager::IsRegistered(std::string_view name) const {
    return builders_.find(name) != builders_.end();
}

void SceneManager::SetBuildList(std::vector<std::string> names) {
    buildList_ = std::move(names);
}

// Gives -1 for a scene outside the build list; such a scene can still be loaded by name.
int SceneManager::BuildIndexOf(std::string_view name) const {
    auto it = std::find(buildList_.begin(), buildList_.end(), name);
    return it == buildList_.end() ? -1 : static_cast<int>(it - buildList_.begin());
}

std::string SceneManager::activeSceneName() const {
    return active_ ? active_->name() : std::string{};
}

// Created on first use, with build index -1 as it has no place in the build list.
Scene& SceneManager::persistentScene() {
    if (!persistent_) persistent_ = std::make_unique<Scene>(engine_, PERSISTENT_SCENE, -1);
    return *persistent_;
}

bool SceneManager::LoadScene(std::string_view name) {
    if (!IsRegistered(name)) {
        Log::Error("cannot load unknown scene '" + std::string(name) + "'");
        return false;
    }
    pendingSync_ = std::string(name);  // the last request of a frame wins
    return true;
}

bool SceneManager::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) {
        Log::Error("cannot load scene at build position " + std::to_string(buildIndex));
        return false;
    }
    return LoadScene(buildList_[static_cast<size_t>(buildIndex)]);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) {
        Log::Error("cannot load scene at build position " + std::to_string(buildIndex));
        return nullptr;
    }
    return LoadSceneAsync(buildList_[static_cast<size_t>(buildIndex)]);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    if (!IsRegistered(name)) {
        Log::Error("cannot load unknown scene '" + std::string(name) + "'");
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>(std::string(name));
    AsyncLoad load;
    load.operation = operation;
    if (preparer_) {
        // The worker holds its own copies of the shared operation and the preparer, so it depends
        // on neither the caller's pointer nor a later change of preparer_.
        load.worker = std::thread([operation, preparer = preparer_] {
            preparer(operation->sceneName(), [&](float f) { operation->ReportPrepared(f); });
            operation->ReportPrepared(1.0f);
            operation->MarkPreparationFinished();
        });
    } else {
        // Without a preparer the load counts as prepared at once and can activate at the next
        // ProcessLoads if allowed.
        operation->ReportPrepared(1.0f);
        operation->MarkPreparationFinished();
    }
    pendingAsync_.push_back(std::move(load));
    return operation;
}

int SceneManager::AddSceneLoadedListener(std::function<void(Scene&)> listener) {
    loadedListeners_.emplace_back(nextListenerId_, std::move(listener));
    return nextListenerId_++;
}

void SceneManager::RemoveSceneLoadedListener(int id) {
    std::erase_if(loadedListeners_, [id](const auto& p) { return p.first == id; });
}

// True as soon as a pending load may activate, even if its preparation is still running.
bool SceneManager::activationAwaited() const {
    for (const auto& load : pendingAsync_)
        if (load.operation->allowSceneActivation) return true;
    return false;
}

void SceneManager::ProcessLoads() {
    if (!pendingSync_.empty()) {
        std::string name = std::move(pendingSync_);
        // Emptied before Activate, so a LoadScene call from a builder or listener is kept for the
        // next pass instead of being wiped.
        pendingSync_.clear();
        Activate(name);
    }
    // Background loads activate in request order once prepared and allowed; at most one per frame.
    for (size_t i = 0; i < pendingAsync_.size(); ++i) {
        AsyncLoad& load = pendingAsync_[i];
        // A load that is not ready does not block later ones: if the first is still preparing and
        // the second and third are ready, the second activates now and the third in a later pass.
        if (!load.operation->preparationFinished() || !load.operation->allowSceneActivation) continue;
        if (load.worker.joinable()) load.worker.join();
        // The copy keeps the operation and its scene name alive, since erasing the entry
        // invalidates load.
        auto operation = load.operation;
        pendingAsync_.erase(pendingAsync_.begin() + static_cast<std::ptrdiff_t>(i));
        Activate(operation->sceneName());
        operation->MarkDone();
        break;
    }
}

void SceneManager::Unload(std::unique_ptr<Scene>& scene) {
    if (!scene) return;
    // Must come before the reset, while the scene and its objects still exist.
    engine_.UnloadSceneObjects(*scene);
    scene.reset();
}

void SceneManager::Activate(const std::string& name) {
    auto it = builders_.find(name);
    if (it == builders_.end()) return;
    Unload(active_);
    active_ = std::make_unique<Scene>(engine_, name, BuildIndexOf(name));
    Scene& scene = *active_;
    engine_.BeginBuild();
    // A std::exception from the builder is caught so that EndBuild still balances BeginBuild;
    // whatever was built by then stays as the active scene.
    try {
        it->second(scene);
    } catch (const std::exception& e) {
        Log::Error("building scene '" + name + "' failed: " + e.what());
    }
    engine_.EndBuild();
    auto listeners = loadedListeners_;  // a listener may unsubscribe
    // The check stops further calls once a listener has caused this scene to be unloaded, as scene
    // would then dangle.
    for (auto& [id, listener] : listeners)
        if (active_.get() == &scene) listener(scene);
}

void SceneManager::UnloadAll() {
    // Workers are joined before their entries are cleared, for the same reason as in the
    // destructor.
    for (auto& load : pendingAsync_)
        if (load.worker.joinable()) load.worker.join();
    pendingAsync_.clear();
    pendingSync_.clear();
    Unload(active_);
    Unload(persistent_);
}

}  // namespace engine
