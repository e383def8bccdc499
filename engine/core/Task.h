#pragma once
// Timed routines: C++20 coroutines that wait for seconds, frames, physics steps or conditions.
//
//   Task Blink() {
//       co_await WaitForSeconds(0.5f);
//       co_await WaitUntil([this] { return ready; });
//       co_await OtherRoutine();   // runs a nested routine to its end
//   }
//   StartCoroutine(Blink());
//
// A routine runs synchronously up to its first wait when started. Waits that resume in the frame phase
// (seconds, next frame, a condition) never resume in the frame in which they began.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace engine {

class Scheduler;
class Component;
class AsyncOperation;

enum class WaitKind { None, NextFrame, Seconds, RealSeconds, Until, EndOfFrame, FixedStep, Async };

struct RoutineWait {
    WaitKind kind = WaitKind::None;
    double target = 0.0;
    int64_t afterFrame = 0;  // resume only in a later frame than this one
    int64_t endOfFrame = 0;  // EndOfFrame: the frame whose end to wait for
    int64_t fixedStep = 0;   // FixedStep: the physics step to wait for
    std::function<bool()> predicate;
    std::shared_ptr<AsyncOperation> operation;
};

// One running routine: the outermost coroutine, the innermost one now waiting, and what it waits for.
struct Routine {
    uint64_t id = 0;
    Scheduler* scheduler = nullptr;
    Component* owner = nullptr;
    std::string name;
    std::coroutine_handle<> root;
    std::coroutine_handle<> leaf;
    RoutineWait wait;
    bool running = false;
    bool finished = false;
    bool stopRequested = false;
};

class [[nodiscard]] Task {
  public:
    struct promise_type {
        Routine* routine = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct FinalAwaiter {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                    auto& p = h.promise();
                    if (p.continuation) {
                        if (p.routine) p.routine->leaf = p.continuation;
                        return p.continuation;
                    }
                    return std::noop_coroutine();
                }
                void await_resume() noexcept {}
            };
            return FinalAwaiter{};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : handle_(h) {}
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a task runs it as a nested routine; the caller resumes when it ends.
    auto operator co_await() && noexcept {
        struct ChildAwaiter {
            Handle child;
            bool await_ready() noexcept { return !child || child.done(); }
            std::coroutine_handle<> await_suspend(Handle parent) noexcept {
                auto& cp = child.promise();
                cp.routine = parent.promise().routine;
                cp.continuation = parent;
                if (cp.routine) cp.routine->leaf = child;
                return child;
            }
            void await_resume() {
                if (child && child.promise().error) std::rethrow_exception(child.promise().error);
            }
        };
        return ChildAwaiter{handle_};
    }

  private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Handle returned by StartCoroutine, used to stop that routine.
struct Coroutine {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

namespace detail {
// Records what the routine waits for; the scheduler fills in the times.
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h);
    void await_resume() const noexcept {}
};
}  // namespace detail

// Scaled seconds (stops while the time scale is 0).
detail::WaitAwaiter WaitForSeconds(double seconds);
// Real seconds, unaffected by the time scale.
detail::WaitAwaiter WaitForSecondsRealtime(double seconds);
// The next frame's routine phase.
detail::WaitAwaiter NextFrame();
// After this frame has been rendered.
detail::WaitAwaiter WaitForEndOfFrame();
// After the next physics step and its contact callbacks.
detail::WaitAwaiter WaitForFixedUpdate();
// Checked once per frame in the routine phase, from the next frame on.
detail::WaitAwaiter WaitUntil(std::function<bool()> condition);
detail::WaitAwaiter WaitWhile(std::function<bool()> condition);
// Until a background scene load is done.
detail::WaitAwaiter WaitForAsync(std::shared_ptr<AsyncOperation> operation);

}  // namespace engine
