/*
 * Runs coroutine tasks and delayed calls against the shared clock. Start takes over a task and
 * runs it to its first wait; each wait is stored in the routine, and the three Resume passes
 * continue the routines whose wait is over. Destroy only marks a routine finished after freeing
 * its coroutine, and Compact removes the entry later, so the passes can walk the list while
 * routines start and stop others.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Log.h"

namespace engine {

namespace detail {
void WaitAwaiter::await_suspend(Task::Handle h) {
    Routine* routine = h.promise().routine;
    if (!routine) return;  // a task driven by hand: nothing to wait for
    // The suspended coroutine may be nested inside the root task, so the handle to resume is
    // recorded here.
    routine->leaf = h;
    routine->wait = std::move(wait);
    if (routine->scheduler) routine->scheduler->FillWait(routine->wait);
}
}  // namespace detail

namespace {
// The amount is still relative here; FillWait adds the clock when the routine suspends.
detail::WaitAwaiter Make(WaitKind kind, double amount = 0.0) {
    detail::WaitAwaiter awaiter;
    awaiter.wait.kind = kind;
    awaiter.wait.target = amount;
    return awaiter;
}
}  // namespace

detail::WaitAwaiter WaitForSeconds(double seconds) {
    return Make(WaitKind::Seconds, seconds);
}
detail::WaitAwaiter WaitForSecondsRealtime(double seconds) {
    return Make(WaitKind::RealSeconds, seconds);
}
detail::WaitAwaiter NextFrame() {
    return Make(WaitKind::NextFrame);
}
detail::WaitAwaiter WaitForEndOfFrame() {
    return Make(WaitKind::EndOfFrame);
}
detail::WaitAwaiter WaitForFixedUpdate() {
    return Make(WaitKind::FixedStep);
}
detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
    auto awaiter = Make(WaitKind::Until);
    awaiter.wait.predicate = std::move(condition);
    return awaiter;
}
detail::WaitAwaiter WaitWhile(std::function<bool()> condition) {
    return WaitUntil([c = std::move(condition)] { return !c(); });
}
detail::WaitAwaiter WaitForAsync(std::shared_ptr<AsyncOperation> operation) {
    auto awaiter = Make(WaitKind::Async);
    awaiter.wait.operation = std::move(operation);
    return awaiter;
}

Scheduler::~Scheduler() {
    Clear();
}

void Scheduler::FillWait(RoutineWait& wait) const {
    // Keeps the frame phase from ending the wait in the frame it began, even for a wait of zero
    // seconds.
    wait.afterFrame = time_.frameCount;
    switch (wait.kind) {
        case WaitKind::Seconds:
            // Turns a duration into a moment: 2 seconds asked for at time 10 gives 12.
            wait.target += time_.time;
            break;
        case WaitKind::RealSeconds:
            wait.target += time_.unscaledTime;
            break;
        case WaitKind::EndOfFrame:
            wait.endOfFrame = time_.frameCount;
            break;
        // Inside a physics step the wait ends after this very step, otherwise after the next one.
        case WaitKind::FixedStep:
            // With a step count of 7, a wait begun inside a step gets 7 and one begun outside gets
            // 8.
            wait.fixedStep = time_.fixedStepCount + (time_.inFixedStep ? 0 : 1);
            break;
        default:
            break;
    }
}

// The task runs at once, so it may already have ended when the handle is returned. An invalid task
// gives an empty handle.
Coroutine Scheduler::Start(Task task, Component* owner, std::string name) {
    if (!task.Valid()) return {};
    auto routine = std::make_unique<Routine>();
    routine->id = nextId_++;
    routine->scheduler = this;
    routine->owner = owner;
    routine->name = std::move(name);
    // From here the routine owns the coroutine, and Destroy frees it.
    Task::Handle handle = task.Release();
    handle.promise().routine = routine.get();
    routine->root = handle;
    routine->leaf = handle;
    Routine& ref = *routine;
    // Listed before it runs, so the routine can already be found and stopped. The unique_ptr keeps
    // ref valid when the list grows during Resume.
    routines_.push_back(std::move(routine));
    Resume(ref);
    return Coroutine{ref.id};
}

void Scheduler::Resume(Routine& routine) {
    if (routine.finished) return;
    // Cleared before resuming, because the next co_await stores its wait while resume() is still
    // running.
    routine.wait = {};
    routine.running = true;
    // Counts nested resumes, as when a routine starts another; Compact does nothing until the
    // count is back to 0.
    ++depth_;
    routine.leaf.resume();
    --depth_;
    routine.running = false;
    auto root = Task::Handle::from_address(routine.root.address());
    // The root decides whether the routine is over, since the leaf may be a nested task. A stored
    // exception is rethrown only to read its message and goes no further than the log.
    if (root.done()) {
        if (root.promise().error) {
            try {
                std::rethrow_exception(root.promise().error);
            } catch (const std::exception& e) {
                Log::Error("routine '" + routine.name + "' ended with an error: " + e.what());
            } catch (...) {
                Log::Error("routine '" + routine.name + "' ended with an unknown error");
            }
        }
        Destroy(routine);
    } else if (routine.stopRequested) {
        Destroy(routine);
    }
}

void Scheduler::Destroy(Routine& routine) {
    if (routine.finished) return;
    if (routine.running) {
        routine.stopRequested = true;  // stopped from inside itself: ends at its next wait
        return;
    }
    // Set before the coroutine is freed, since destructors of its locals may call back into the
    // scheduler; a second Destroy then returns at once.
    routine.finished = true;
    routine.wait = {};
    if (routine.root) routine.root.destroy();
    routine.root = {};
    routine.leaf = {};
}

void Scheduler::Stop(Coroutine handle) {
    for (auto& r : routines_)
        if (r->id == handle.id) Destroy(*r);
}

void Scheduler::StopNamed(Component* owner, std::string_view name) {
    for (auto& r : routines_)
        if (r->owner == owner && r->name == name) Destroy(*r);
}

void Scheduler::StopAll(Component* owner) {
    // Indexes and rereads the size on each pass, so the list may grow while coroutines are freed.
    for (size_t i = 0; i < routines_.size(); ++i)
        if (routines_[i]->owner == owner) Destroy(*routines_[i]);
}

// A routine that has asked to stop counts as stopped here, though RunningCount includes it until
// it is destroyed.
bool Scheduler::IsRunning(Coroutine handle) const {
    for (const auto& r : routines_)
        if (r->id == handle.id) return !r->finished && !r->stopRequested;
    return false;
}

size_t Scheduler::RunningCount() const {
    return static_cast<size_t>(
        std::count_if(routines_.begin(), routines_.end(), [](const auto& r) { return !r->finished; }));
}

// The current frame number is stored with the call, so even a zero delay waits for a later frame.
void Scheduler::Invoke(Component* owner, std::string name, double delaySeconds, std::function<void()> call) {
    delayed_.push_back(
        {owner, std::move(name), time_.time + delaySeconds, time_.frameCount, std::move(call)});
}

bool Scheduler::IsInvoking(const Component* owner, std::string_view name) const {
    return std::any_of(delayed_.begin(), delayed_.end(), [&](const DelayedCall& d) {
        return !d.cancelled && d.owner == owner && d.name == name;
    });
}

bool Scheduler::IsInvoking(const Component* owner) const {
    return std::any_of(delayed_.begin(), delayed_.end(),
                       [&](const DelayedCall& d) { return !d.cancelled && d.owner == owner; });
}

// Only marks the entries, because a delayed call may cancel others while ResumeFramePhase is
// walking the list.
void Scheduler::CancelInvoke(const Component* owner, std::string_view name) {
    for (auto& d : delayed_)
        if (d.owner == owner && d.name == name) d.cancelled = true;
}

void Scheduler::CancelInvoke(const Component* owner) {
    for (auto& d : delayed_)
        if (d.owner == owner) d.cancelled = true;
}

void Scheduler::ResumeFramePhase() {
    // Delayed calls first, in the order they were scheduled; calls scheduled now wait for a later frame.
    const size_t callCount = delayed_.size();
    for (size_t i = 0; i < callCount; ++i) {
        if (delayed_[i].cancelled || delayed_[i].afterFrame >= time_.frameCount ||
            delayed_[i].fireAt > time_.time)
            continue;
        // Marked before the call runs, so the function sees itself as no longer pending and may
        // schedule itself again under the same name.
        delayed_[i].cancelled = true;
        // Moved out first, because a call that schedules another can reallocate delayed_ while it
        // runs.
        auto call = std::move(delayed_[i].call);
        if (call) call();
    }
    std::erase_if(delayed_, [](const DelayedCall& d) { return d.cancelled; });

    // Routines started during the pass have already run to their first wait and lie beyond this
    // count.
    const size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        Routine& r = *routines_[i];
        if (r.finished || r.running || r.wait.afterFrame >= time_.frameCount) continue;
        bool ready = false;
        switch (r.wait.kind) {
            case WaitKind::NextFrame:
                ready = true;
                break;
            case WaitKind::Seconds:
                ready = time_.time >= r.wait.target;
                break;
            case WaitKind::RealSeconds:
                ready = time_.unscaledTime >= r.wait.target;
                break;
            case WaitKind::Until:
                // The condition is polled once per frame phase; an empty one counts as met.
                ready = !r.wait.predicate || r.wait.predicate();
                break;
            case WaitKind::Async:
                ready = !r.wait.operation || r.wait.operation->isDone();
                break;
            default:
                // End-of-frame and fixed-step waits are left to their own passes below.
                break;
        }
        if (ready) Resume(r);
    }
    Compact();
}

// Leaves afterFrame out of the test, so a wait can end in the frame it began. Each routine is
// visited once per pass, so one that waits for the end of the frame in a loop advances once per
// call.
void Scheduler::ResumeEndOfFrame() {
    const size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        Routine& r = *routines_[i];
        if (!r.finished && !r.running && r.wait.kind == WaitKind::EndOfFrame &&
            r.wait.endOfFrame <= time_.frameCount)
            Resume(r);
    }
    Compact();
}

// Works like the end-of-frame pass, but compares step counts, so several steps within one frame
// can each resume a routine.
void Scheduler::ResumeAfterFixedStep() {
    const size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        Routine& r = *routines_[i];
        if (!r.finished && !r.running && r.wait.kind == WaitKind::FixedStep &&
            r.wait.fixedStep <= time_.fixedStepCount)
            Resume(r);
    }
    Compact();
}

void Scheduler::Compact() {
    // Erasing during a nested resume would shift the indices of the pass above it and could free a
    // Routine that Resume is still using.
    if (depth_ > 0) return;
    std::erase_if(routines_, [](const std::unique_ptr<Routine>& r) { return r->finished; });
}

void Scheduler::Clear() {
    for (auto& r : routines_) {
        // With running set, Destroy would only request a stop. Freeing a coroutine is valid only
        // while it is suspended, so call Clear from outside any routine.
        r->running = false;
        Destroy(*r);
    }
    routines_.clear();
    delayed_.clear();
}

}  // namespace engine
