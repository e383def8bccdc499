/*
 * Advances the registered animation components once a frame, then tidies its own lists. Components
 * come and go through Register and Unregister, which share Add and Remove. Unregister only empties
 * the handle, so indexes stay valid while Animate walks a list, and Compact takes out the empty
 * slots at the end. Controllers loaded from files stay in a map and are shared by later callers.
 */
#include "engine/animation/AnimationSystem.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/BoneBinding.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/SpriteAnimation.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"

namespace engine {

template <class T>
void AnimationSystem::Add(std::vector<Handle<T>>& list, T& item) {
    // Registering twice leaves one entry, so a component is not advanced twice in a frame.
    for (const auto& h : list)
        if (h.get() == &item) return;
    list.emplace_back(&item);
}

template <class T>
void AnimationSystem::Remove(std::vector<Handle<T>>& list, T& item) {
    // Cleared, not erased: the list may be walked right now.
    for (auto& h : list)
        if (h.get() == &item) h = Handle<T>{};
}

template <class T>
void AnimationSystem::Compact(std::vector<Handle<T>>& list) {
    // Must not run during a walk of the list: erasing shifts the later entries down and the walk
    // would skip one.
    std::erase_if(list, [](const Handle<T>& h) { return !h; });
}

void AnimationSystem::Register(Animator& animator) {
    Add(animators_, animator);
}
void AnimationSystem::Unregister(Animator& animator) {
    Remove(animators_, animator);
}
void AnimationSystem::Register(BoneBinding& binding) {
    Add(bindings_, binding);
}
void AnimationSystem::Unregister(BoneBinding& binding) {
    Remove(bindings_, binding);
}
void AnimationSystem::Register(SpriteAnimation& animation) {
    Add(spriteAnimations_, animation);
}
void AnimationSystem::Unregister(SpriteAnimation& animation) {
    Remove(spriteAnimations_, animation);
}
void AnimationSystem::Register(ParticleSystem& particles) {
    Add(particles_, particles);
}
void AnimationSystem::Unregister(ParticleSystem& particles) {
    Remove(particles_, particles);
}

void AnimationSystem::Animate() {
    const Time& time = engine().time();
    auto delta = [&time](bool ignoreTimeScale) {
        return ignoreTimeScale ? time.unscaledDeltaTime : time.deltaTime;
    };
    // Index loops: events and callbacks may enable or disable components.
    for (size_t i = 0; i < animators_.size(); ++i)
        if (Animator* a = animators_[i].get()) a->Advance(delta(a->ignoreTimeScale));
    // Follows after the animators, so Follow finds the bones as posed in this frame.
    for (size_t i = 0; i < bindings_.size(); ++i)
        if (BoneBinding* b = bindings_[i].get()) b->Follow();
    for (size_t i = 0; i < spriteAnimations_.size(); ++i)
        if (SpriteAnimation* s = spriteAnimations_[i].get()) s->Advance(delta(s->ignoreTimeScale));
    for (size_t i = 0; i < particles_.size(); ++i)
        if (ParticleSystem* p = particles_[i].get()) p->Simulate(delta(p->ignoreTimeScale));
    Compact(animators_);
    Compact(bindings_);
    Compact(spriteAnimations_);
    Compact(particles_);
}

std::shared_ptr<const AnimatorController> AnimationSystem::LoadController(const std::filesystem::path& path) {
    // The normalised path is the key, so a/./b.json and a/b.json share one entry. Only the text is
    // compared: a relative and an absolute path to one file load twice.
    const std::string key = path.lexically_normal().string();
    auto it = controllers_.find(key);
    if (it != controllers_.end()) return it->second;
    std::string error;
    auto controller = AnimatorController::LoadFile(path, &error);
    if (!controller) Log::Error("animation state machine not loaded: " + error);
    controllers_[key] = controller;  // a broken file is reported once
    return controller;
}

}  // namespace engine
