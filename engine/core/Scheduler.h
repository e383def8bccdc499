#pragma once
// Runs the timed routines and delayed calls of all components at their points in the frame.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Task.h"
#include "engine/core/Time.h"

namespace engine {

class Scheduler {
  public:
    explicit Scheduler(const Time& time) : time_(time) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Starts a routine and runs it up to its first wait.
    Coroutine Start(Task task, Component* owner, std::string name = {});
    void Stop(Coroutine routine);
    void StopNamed(Component* owner, std::string_view name);
    void StopAll(Component* owner);
    bool IsRunning(Coroutine routine) const;
    size_t RunningCount() const;

    // One-shot delayed calls, keyed by owner and name.
    void Invoke(Component* owner, std::string name, double delaySeconds, std::function<void()> call);
    bool IsInvoking(const Component* owner, std::string_view name) const;
    bool IsInvoking(const Component* owner) const;
    void CancelInvoke(const Component* owner, std::string_view name);
    void CancelInvoke(const Component* owner);

    // Frame points.
    void ResumeFramePhase();
    void ResumeEndOfFrame();
    void ResumeAfterFixedStep();

    void FillWait(RoutineWait& wait) const;
    void Clear();

  private:
    struct DelayedCall {
        Component* owner;
        std::string name;
        double fireAt;
        int64_t afterFrame;
        std::function<void()> call;
        bool cancelled = false;
    };
    void Resume(Routine& routine);
    void Destroy(Routine& routine);
    void Compact();

    const Time& time_;
    std::vector<std::unique_ptr<Routine>> routines_;
    std::vector<DelayedCall> delayed_;
    uint64_t nextId_ = 1;
    int depth_ = 0;
};

}  // namespace engine
