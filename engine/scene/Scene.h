#pragma once
// One loaded scene: owns its game objects.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;
class GameObject;
class Transform;

class Scene {
  public:
    Scene(Engine& engine, std::string name, int buildIndex)
        : engine_(engine), name_(std::move(name)), buildIndex_(buildIndex) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    Engine& engine() const { return engine_; }

    // Creates an object at the root (or under parent, which must belong to this scene).
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    std::vector<GameObject*> RootObjects() const;
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    // First object with this name that is active in the hierarchy.
    GameObject* Find(std::string_view name) const;
    // Every object with this name, active or not.
    std::vector<GameObject*> FindAll(std::string_view name, bool includeInactive) const;

  private:
    friend class Engine;
    friend class GameObject;
    std::unique_ptr<GameObject> Take(GameObject& object);
    void Adopt(std::unique_ptr<GameObject> object);

    Engine& engine_;
    std::string name_;
    int buildIndex_;
    std::vector<std::unique_ptr<GameObject>> objects_;
};

}  // namespace engine
