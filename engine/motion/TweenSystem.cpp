#include "engine/motion/TweenSystem.h"

#include <algorithm>

#include "engine/scene/Engine.h"

namespace engine {

TweenRef TweenSystem::Add(TweenRef tween) {
    if (!tween) return tween;
    tween->Attach(*this, engine().time().frameCount);
    tweens_.push_back(tween);
    return tween;
}

void TweenSystem::Animate() {
    const Time& time = engine().time();
    // Index loop: callbacks may start new tweens, which wait for the next frame like new routines do.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        TweenRef tween = tweens_[i];
        if (tween->createdFrame() == time.frameCount) continue;
        tween->Advance(tween->ignoresTimeScale() ? time.unscaledDeltaTime : time.deltaTime);
    }
    std::erase_if(tweens_, [](const TweenRef& t) { return !t->IsActive(); });
}

std::vector<TweenRef> TweenSystem::Matching(const Object& target) const {
    const auto* object = dynamic_cast<const GameObject*>(&target);
    std::vector<TweenRef> out;
    for (const TweenRef& t : tweens_) {
        if (!t->IsActive() || !t->target()) continue;
        if (t->target() == &target || (object && t->targetObject() == object)) out.push_back(t);
    }
    return out;
}

int TweenSystem::Kill(const Object& target, bool complete) {
    // A snapshot: completing one tween may start or kill others.
    auto found = Matching(target);
    for (const TweenRef& t : found) t->Kill(complete);
    return static_cast<int>(found.size());
}

bool TweenSystem::IsTweening(const Object& target) const {
    return !Matching(target).empty();
}

int TweenSystem::activeCount() const {
    return static_cast<int>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const TweenRef& t) { return t->IsActive(); }));
}

void TweenSystem::CompleteVibrationsLike(const Tweener& tween) {
    std::vector<TweenRef> found;
    for (const TweenRef& t : tweens_)
        // Only vibrations that have moved the target; waiting ones measure their rest pose later.
        if (t.get() != &tween && t->IsActive() && t->begun() && t->ReturnsToRest() && t->target() &&
            t->target() == tween.target() && t->property() == tween.property())
            found.push_back(t);
    for (const TweenRef& t : found) t->Complete();
}

}  // namespace engine
