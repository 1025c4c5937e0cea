// Routines: C++20 coroutines that wait on game time. A routine is a function returning Routine
// that uses `co_await WaitSeconds(0.17)`, `WaitFrames(n)`, `WaitUntil(pred)`, `WaitEndOfFrame()`
// or `co_await OtherRoutine(...)` (the child runs at once and the caller goes on when it ends).
// Routines are started on a scene object (SceneObject::StartRoutine), which owns them: destroying
// or disabling it destroys their frames, so a routine never resumes after its owner is gone.
//
// The RoutineScheduler (owned by the runtime) keeps the started routines in start order and
// resumes them at the right phase of a step; it knows nothing of scene objects beyond an owner
// pointer used as a key. Every seconds-to-steps conversion is StepsForSeconds (FrameTime.h).
//
// Timing, with the current step k (the step being run, or the last one run between steps):
// - WaitSeconds(s): resumes in the routine phase of step k + StepsForSeconds(s).
// - WaitFrames(n): step k + max(n, 1).
// - WaitUntil(pred): pred is checked in the routine phase of every step after k; resumes on the
//   first where it holds (so it always waits at least one step).
// - WaitEndOfFrame(): the end phase of step k when called during a step, else of step k + 1.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace bonbon::engine {

class RoutineScheduler;
struct RoutineState;

using RoutineId = uint64_t;

class [[nodiscard]] Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle done) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        RoutineState* state = nullptr;         // the started routine this frame runs under
        std::coroutine_handle<> continuation;  // the routine awaiting this one, if any
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Awaiting a routine runs it as a child of the awaiting one.
    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
    };
    ChildAwaiter operator co_await() && noexcept { return ChildAwaiter{handle_}; }

  private:
    friend class RoutineScheduler;
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

// --- waits -------------------------------------------------------------------------------------

struct WaitSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

struct WaitFrames {
    int frames;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine);
    void await_resume() const noexcept {}
};

struct WaitEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

// --- scheduler ---------------------------------------------------------------------------------

enum class WaitKind { None, Steps, Until, EndOfFrame };

struct RoutineState {
    RoutineScheduler* scheduler = nullptr;
    RoutineId id = 0;
    const void* owner = nullptr;
    Routine::Handle root;                 // owned frame of the started routine
    std::coroutine_handle<> resumePoint;  // innermost suspended frame
    WaitKind wait = WaitKind::None;
    int64_t resumeStep = 0;
    std::function<bool()> predicate;
    bool running = false;
    bool finished = false;  // ended or stopped; removed at the next compaction
    bool ambient = false;   // only polls: its waits let the window run steps in batches
};

class RoutineScheduler {
  public:
    // `currentStep` is read for every wait; `inStep` says whether a step is running.
    RoutineScheduler(const int64_t* currentStep, const bool* inStep)
        : currentStep_(currentStep), inStep_(inStep) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Starts `routine` under `owner` and runs it at once up to its first wait. The id stays
    // valid for IsRunning/Stop after the routine ends.
    RoutineId Start(Routine routine, const void* owner);
    bool IsRunning(RoutineId id) const;
    // Marks a routine that only polls on a slow beat (a timer counting stillness): its waits do
    // not keep the window at its full frame rate, though game time must still run for it.
    void SetAmbient(RoutineId id);
    // Destroys the routine's frames (at its next suspension if it is the one running now).
    void Stop(RoutineId id);
    void StopOwner(const void* owner);
    void StopAll();

    // Step phases: routines whose step wait or predicate is due; end-of-frame routines.
    void ResumeDue();
    void ResumeEndOfFrame();

    // Whether any routine that is not ambient waits on time, frames, a predicate or the end of
    // a frame; AnyAmbientWaiting, the same for the ambient ones.
    bool AnyWaiting() const;
    bool AnyAmbientWaiting() const;
    size_t Count() const;

    int64_t Now() const { return *currentStep_; }
    bool InStep() const { return *inStep_; }

  private:
    void Resume(RoutineState& state);
    // Resumes, in start order, each routine present when it begins that is neither finished nor
    // running and for which `due(state, now)` holds; routines started meanwhile wait.
    template <class Due>
    void ResumeWhere(Due due);
    void Finish(RoutineState& state);
    // The routine with `id` not yet compacted away, or nullptr.
    RoutineState* Find(RoutineId id) const;
    void Compact();

    const int64_t* currentStep_;
    const bool* inStep_;
    // In start order, which is id order (ids only grow, compaction keeps the order): a routine
    // is found by its id with a binary search.
    std::vector<std::unique_ptr<RoutineState>> states_;
    // Each owner's routines in start order, until compacted away: every destroyed scene object
    // stops its routines, which must not cost a walk of everyone's.
    std::unordered_map<const void*, std::vector<RoutineState*>> byOwner_;
    RoutineId nextId_ = 1;
    int resumeDepth_ = 0;
};

}  // namespace bonbon::engine
