#pragma once
// Runs the animation point of the frame: animators pose their rigs, clothing follows the body's
// bones, sprite animations step and particles move. Also keeps the loaded state machines.

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/EngineSystem.h"
#include "engine/scene/Handle.h"

namespace engine {

class Animator;
class AnimatorController;
class BoneBinding;
class SpriteAnimation;
class ParticleSystem;

class AnimationSystem : public EngineSystem {
  public:
    using EngineSystem::EngineSystem;
    int order() const override { return 10; }  // after tweens

    void Animate() override;

    // A state machine file, loaded once per run; null (after one log line) when it cannot be read.
    std::shared_ptr<const AnimatorController> LoadController(const std::filesystem::path& path);

    // Enabled components on active objects register themselves.
    void Register(Animator& animator);
    void Unregister(Animator& animator);
    void Register(BoneBinding& binding);
    void Unregister(BoneBinding& binding);
    void Register(SpriteAnimation& animation);
    void Unregister(SpriteAnimation& animation);
    void Register(ParticleSystem& particles);
    void Unregister(ParticleSystem& particles);

  private:
    template <class T>
    static void Add(std::vector<Handle<T>>& list, T& item);
    template <class T>
    static void Remove(std::vector<Handle<T>>& list, T& item);
    template <class T>
    static void Compact(std::vector<Handle<T>>& list);

    std::vector<Handle<Animator>> animators_;
    std::vector<Handle<BoneBinding>> bindings_;
    std::vector<Handle<SpriteAnimation>> spriteAnimations_;
    std::vector<Handle<ParticleSystem>> particles_;
    std::unordered_map<std::string, std::shared_ptr<const AnimatorController>> controllers_;
};

}  // namespace engine
