#pragma once
// One running tween: timing (delay, duration, loops, ease, time mode), callbacks, lifetime link and
// kill/complete. The kinds (value, vibration, path) derive from it and only say how progress maps
// to their target.

#include <functional>
#include <memory>

#include "engine/motion/Ease.h"
#include "engine/motion/TweenProperty.h"
#include "engine/scene/Handle.h"

namespace engine {

class GameObject;
class Tweener;
class TweenSystem;

using TweenRef = std::shared_ptr<Tweener>;

enum class LoopType {
    Restart,  // every loop runs from the start value to the end value
    Yoyo,     // every other loop runs back from the end value to the start value
};

// Tweens that give no duration take this long.
constexpr float DEFAULT_TWEEN_DURATION = 1.0f;

class Tweener : public std::enable_shared_from_this<Tweener> {
  public:
    virtual ~Tweener() = default;
    Tweener(const Tweener&) = delete;
    Tweener& operator=(const Tweener&) = delete;

    // --- settings (chainable: Tween::Move(...)->SetEase(Ease::OutBack)->SetDelay(0.2f)) ---
    TweenRef SetEase(Ease ease);
    TweenRef SetDelay(float seconds);
    // count < 0 loops for ever; 1 plays once.
    TweenRef SetLoops(int count, LoopType type = LoopType::Restart);
    // Real time: runs on while the time scale is 0.
    TweenRef SetIgnoreTimeScale(bool ignore = true);
    // Ties the tween's life to an object: once it is destroyed the tween dies without callbacks.
    TweenRef SetLink(Object& owner);
    TweenRef OnStart(std::function<void()> callback);
    TweenRef OnUpdate(std::function<void()> callback);
    // After each loop, the last one included.
    TweenRef OnStepComplete(std::function<void()> callback);
    TweenRef OnComplete(std::function<void()> callback);

    // --- control ---
    // Stops the tween; with complete it first jumps to its final value and calls OnComplete.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    void Pause() { paused_ = true; }
    void Play() { paused_ = false; }

    // --- state ---
    bool IsActive() const { return state_ == State::Waiting || state_ == State::Running; }
    bool IsPlaying() const { return IsActive() && !paused_ && state_ == State::Running; }
    bool IsComplete() const { return state_ == State::Completed; }
    // The delay has passed and the tween has taken its start values.
    bool begun() const { return begun_; }
    float duration() const { return duration_; }
    float delay() const { return delay_; }
    Ease ease() const { return ease_; }
    int loops() const { return loops_; }
    bool ignoresTimeScale() const { return ignoreTimeScale_; }
    int completedLoops() const { return loopIndex_; }
    // The object Tween::KillTweensOf finds this tween by (null for free value tweens), the game
    // object it belongs to, and the part of it that is driven.
    const Object* target() const { return target_.get(); }
    const GameObject* targetObject() const { return targetObject_; }
    TweenProperty property() const { return property_; }
    // Vibrations (shake, punch) end where they began.
    virtual bool ReturnsToRest() const { return false; }

    // The tween lives with its target: once the target is destroyed it dies without callbacks.
    void SetTarget(Object& target, const GameObject& owner, TweenProperty property);

    // --- driven by the tween system ---
    void Advance(float deltaTime);
    void Attach(TweenSystem& system, int64_t frame);
    int64_t createdFrame() const { return createdFrame_; }

  protected:
    Tweener(float duration, Ease ease);
    // Called once when the delay has passed: capture start values here.
    virtual void Begin() {}
    // Progress of the current loop: eased (0 = start value, 1 = end value, exactly 1 at the end) and raw.
    virtual void Apply(float eased, float raw) = 0;

  private:
    enum class State { Waiting, Running, Completed, Killed };
    bool TargetsAlive() const;
    void Start();
    void ApplyAt(double position);
    void ApplyFinal();
    bool Call(const std::function<void()>& callback);
    bool ReversedLoop(int loop) const { return loopType_ == LoopType::Yoyo && loop % 2 == 1; }

    float duration_;
    float delay_ = 0.0f;
    float delayLeft_ = 0.0f;
    Ease ease_;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool ignoreTimeScale_ = false;
    bool paused_ = false;
    State state_ = State::Waiting;
    bool begun_ = false;
    int loopIndex_ = 0;
    double position_ = 0.0;  // seconds into the current loop
    int64_t createdFrame_ = 0;
    TweenSystem* system_ = nullptr;
    bool hasLink_ = false;
    bool hasTarget_ = false;
    Handle<Object> link_;
    Handle<Object> target_;
    const GameObject* targetObject_ = nullptr;
    TweenProperty property_ = TweenProperty::Other;
    std::function<void()> onStart_, onUpdate_, onStepComplete_, onComplete_;
};

}  // namespace engine
