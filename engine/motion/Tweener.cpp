/*
 * Drives one tween from its delay through its loops to completion or kill. Advance counts down the
 * delay, lets Start capture the start values, then turns elapsed seconds into a loop index and a
 * position that ApplyAt eases and hands to the derived Apply. Kill can end the run early, on
 * request with the same final step. Callbacks may kill the tween, so IsActive is checked after
 * those that run midway.
 */
#include "engine/motion/Tweener.h"

#include <algorithm>
#include <cmath>

#include "engine/motion/TweenSystem.h"

namespace engine {

Tweener::Tweener(float duration, Ease ease) : duration_(std::max(0.0f, duration)), ease_(ease) {}

TweenRef Tweener::SetEase(Ease ease) {
    ease_ = ease;
    return shared_from_this();
}

TweenRef Tweener::SetDelay(float seconds) {
    // Ignored once the tween has begun; while it still waits, the countdown restarts at the new
    // length.
    if (!begun_) delay_ = delayLeft_ = std::max(0.0f, seconds);
    return shared_from_this();
}

TweenRef Tweener::SetLoops(int count, LoopType type) {
    loops_ = count < 0 ? -1 : std::max(1, count);
    loopType_ = type;
    return shared_from_this();
}

TweenRef Tweener::SetIgnoreTimeScale(bool ignore) {
    ignoreTimeScale_ = ignore;
    return shared_from_this();
}

TweenRef Tweener::SetLink(Object& owner) {
    link_ = Handle<Object>(&owner);
    hasLink_ = true;
    return shared_from_this();
}

TweenRef Tweener::OnStart(std::function<void()> callback) {
    onStart_ = std::move(callback);
    return shared_from_this();
}

TweenRef Tweener::OnUpdate(std::function<void()> callback) {
    onUpdate_ = std::move(callback);
    return shared_from_this();
}

TweenRef Tweener::OnStepComplete(std::function<void()> callback) {
    onStepComplete_ = std::move(callback);
    return shared_from_this();
}

TweenRef Tweener::OnComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return shared_from_this();
}

void Tweener::SetTarget(Object& target, const GameObject& owner, TweenProperty property) {
    target_ = Handle<Object>(&target);
    hasTarget_ = true;
    targetObject_ = &owner;
    property_ = property;
}

void Tweener::Attach(TweenSystem& system, int64_t frame) {
    system_ = &system;
    createdFrame_ = frame;
}

bool Tweener::TargetsAlive() const {
    // The flags tell a handle that was never set from one whose object is gone; a tween with
    // neither link nor target counts as alive.
    return (!hasLink_ || link_) && (!hasTarget_ || target_);
}

bool Tweener::Call(const std::function<void()>& callback) {
    if (callback) {
        auto copy = callback;  // the callback may replace itself
        copy();
    }
    return IsActive();
}

void Tweener::Start() {
    begun_ = true;
    state_ = State::Running;
    // A vibration measures its rest pose, so an earlier vibration of the same part must be over first.
    if (ReturnsToRest() && system_) system_->CompleteVibrationsLike(*this);
    Begin();
    Call(onStart_);
}

void Tweener::ApplyAt(double position) {
    float raw = duration_ > 0.0f ? static_cast<float>(position / duration_) : 1.0f;
    raw = std::clamp(raw, 0.0f, 1.0f);
    // Mirrored before easing, so a yoyo loop retraces the same curve backwards: a quarter into it,
    // the ease is evaluated at 0.75.
    if (ReversedLoop(loopIndex_)) raw = 1.0f - raw;
    Apply(EvaluateEase(ease_, raw), raw);
}

void Tweener::ApplyFinal() {
    const float end = ReversedLoop(loopIndex_) ? 0.0f : 1.0f;
    Apply(end, end);
}

void Tweener::Advance(float deltaTime) {
    if (!IsActive()) return;
    const TweenRef keep = shared_from_this();  // callbacks may drop the last outside reference
    if (!TargetsAlive()) {
        state_ = State::Killed;  // paused or not: nothing is left to tween
        return;
    }
    if (paused_) return;
    double remaining = std::max(0.0f, deltaTime);
    if (!begun_) {
        delayLeft_ -= static_cast<float>(remaining);
        if (delayLeft_ > 0.0f) return;
        // Time beyond the delay carries into the first loop: with 0.2 s left and a 0.25 s step,
        // the tween starts 0.05 s in.
        remaining = -delayLeft_;
        delayLeft_ = 0.0f;
        Start();
        if (!IsActive()) return;
    }
    position_ += remaining;
    int wrapped = 0;
    // One step may cross several loops: at 2.5 s with 1 s loops and a count of 3, two wraps leave
    // loop index 2 at 0.5 s.
    while (duration_ <= 0.0f || position_ >= duration_) {
        const bool last = duration_ <= 0.0f || (loops_ >= 0 && loopIndex_ + 1 >= loops_);
        if (last) {
            ApplyFinal();
            // Set before the callbacks, so a Kill from inside one returns at once and OnComplete
            // cannot run twice.
            state_ = State::Completed;
            Call(onUpdate_);
            Call(onStepComplete_);
            Call(onComplete_);
            return;
        }
        position_ -= duration_;
        ++loopIndex_;
        if (!Call(onStepComplete_)) return;
        // A huge step over a short endless loop: skip whole loops instead of calling back thousands of times.
        if (++wrapped > 1000) position_ = std::fmod(position_, static_cast<double>(duration_));
    }
    ApplyAt(position_);
    Call(onUpdate_);
}

void Tweener::Kill(bool complete) {
    if (!IsActive()) return;
    const TweenRef keep = shared_from_this();
    if (!complete || !TargetsAlive()) {
        state_ = State::Killed;
        return;
    }
    // A tween still in its delay must begin first, since its start and end values may only be
    // measured then.
    if (!begun_) {
        Start();
        if (!IsActive()) return;
    }
    // Finite loops end where the last loop ends; endless ones where the current one does.
    if (loops_ > 0) loopIndex_ = loops_ - 1;
    ApplyFinal();
    state_ = State::Completed;
    Call(onComplete_);
}

}  // namespace engine
