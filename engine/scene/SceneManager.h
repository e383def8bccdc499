#pragma once
// Scenes by name and build position; loads at once (end of this frame) or in the background.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/AsyncOperation.h"

namespace engine {

class Engine;
class Scene;

using SceneBuilder = std::function<void(Scene&)>;
// Prepares a scene's assets off the game thread, reporting progress 0..1.
using ScenePreparer =
    std::function<void(const std::string& sceneName, const std::function<void(float)>& report)>;

class SceneManager {
  public:
    explicit SceneManager(Engine& engine) : engine_(engine) {}
    ~SceneManager();

    void Register(std::string name, SceneBuilder builder);
    bool IsRegistered(std::string_view name) const;
    void SetBuildList(std::vector<std::string> names);
    const std::vector<std::string>& buildList() const { return buildList_; }
    int BuildIndexOf(std::string_view name) const;
    void SetPreparer(ScenePreparer preparer) { preparer_ = std::move(preparer); }

    // The old scene is replaced at the end of this frame. Unknown names log an error and do nothing.
    bool LoadScene(std::string_view name);
    bool LoadScene(int buildIndex);
    // Prepared in the background; activated at the end of the first frame after preparation in which
    // allowSceneActivation is set. Returns null for an unknown name.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);

    Scene* activeScene() const { return active_.get(); }
    std::string activeSceneName() const;
    Scene& persistentScene();
    bool loadPending() const { return !pendingSync_.empty() || !pendingAsync_.empty(); }
    // A background load is still being prepared although the game has let it activate.
    bool activationAwaited() const;

    // Called once after each scene has woken (before its first Start).
    int AddSceneLoadedListener(std::function<void(Scene&)> listener);
    void RemoveSceneLoadedListener(int id);

    // Frame point 6: performs the loads that are due.
    void ProcessLoads();
    // Ends the run: unloads everything.
    void UnloadAll();

  private:
    struct AsyncLoad {
        std::shared_ptr<AsyncOperation> operation;
        std::thread worker;
    };
    void Activate(const std::string& name);
    void Unload(std::unique_ptr<Scene>& scene);

    Engine& engine_;
    std::map<std::string, SceneBuilder, std::less<>> builders_;
    std::vector<std::string> buildList_;
    ScenePreparer preparer_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::string pendingSync_;
    std::vector<AsyncLoad> pendingAsync_;
    std::vector<std::pair<int, std::function<void(Scene&)>>> loadedListeners_;
    int nextListenerId_ = 1;
};

}  // namespace engine
