/*
 * Runs coroutines against a step counter. Each started routine has one RoutineState, shared by its
 * root frame and any children it awaits; a wait writes its kind, due step and innermost frame
 * there, and the scheduler's two phase calls resume the states that are due. Stopping only marks a
 * routine that is on the stack, and Resume destroys its frame once it suspends. Finished states
 * stay listed until Compact runs with no routine resuming.
 */
#include "engine/Routine.h"

#include <algorithm>
#include <cassert>

#include "engine/FrameTime.h"

namespace bonbon::engine {

// --- Routine -------------------------------------------------------------------------------------

Routine& Routine::operator=(Routine&& other) noexcept {
    // Without this check a self-move would destroy the frame and then keep a handle to it.
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    // Empty after a move, so a routine handed to Start keeps its frame. Destroying a suspended
    // parent also destroys the Routine temporary it awaits, and with it the child's frame.
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle done) noexcept {
    // Returning the handle transfers control straight to the awaiting parent without nesting
    // another resume() call. A root routine has no continuation, and the no-op handle returns
    // control to Resume.
    if (auto next = done.promise().continuation) return next;
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
    // The child shares the parent's state, so a wait inside it suspends the whole chain and
    // records the child as the resume point.
    child.promise().state = parent.promise().state;
    child.promise().continuation = parent;
    return child;
}

// --- waits ---------------------------------------------------------------------------------------

namespace {

RoutineState& StateOf(Routine::Handle routine) {
    RoutineState* state = routine.promise().state;
    assert(state && "a routine must be started with StartRoutine before it waits");
    return *state;
}

void WaitSteps(Routine::Handle routine, int steps) {
    RoutineState& state = StateOf(routine);
    state.wait = WaitKind::Steps;
    // With Now() at 100 and 6 steps, resumeStep is 106, and the first ResumeDue that sees step 106
    // resumes the routine.
    state.resumeStep = state.scheduler->Now() + steps;
    state.resumePoint = routine;
}

}  // namespace

void WaitSeconds::await_suspend(Routine::Handle routine) const {
    WaitSteps(routine, StepsForSeconds(seconds));
}

void WaitFrames::await_suspend(Routine::Handle routine) const {
    WaitSteps(routine, std::max(frames, 1));
}

void WaitUntil::await_suspend(Routine::Handle routine) {
    RoutineState& state = StateOf(routine);
    state.wait = WaitKind::Until;
    // Even when the wait begins in Update, before this step's routine phase, the predicate is
    // first tested on the next step.
    state.resumeStep = state.scheduler->Now() + 1;
    state.predicate = std::move(predicate);
    state.resumePoint = routine;
}

void WaitEndOfFrame::await_suspend(Routine::Handle routine) const {
    RoutineState& state = StateOf(routine);
    state.wait = WaitKind::EndOfFrame;
    // Between steps, Now() names a step whose end phase is already over, hence the extra one. A
    // routine that waits again from within the end phase gets the current step, but ResumeWhere
    // visits each state once per pass, so it resumes in the next step.
    state.resumeStep = state.scheduler->Now() + (state.scheduler->InStep() ? 0 : 1);
    state.resumePoint = routine;
}

// --- scheduler -----------------------------------------------------------------------------------

RoutineScheduler::~RoutineScheduler() {
    StopAll();
}

// Takes the frame over from `routine`, which is left empty. The state is on the heap, so `ref`
// survives growth of states_ when the new routine starts others. It is listed before its first
// run, so those get both higher ids and later places, as Find's binary search requires.
RoutineId RoutineScheduler::Start(Routine routine, const void* owner) {
    auto state = std::make_unique<RoutineState>();
    state->scheduler = this;
    state->id = nextId_++;
    state->owner = owner;
    state->root = std::exchange(routine.handle_, {});
    state->root.promise().state = state.get();
    state->resumePoint = state->root;
    RoutineState& ref = *state;
    byOwner_[owner].push_back(&ref);
    states_.push_back(std::move(state));
    Resume(ref);
    return ref.id;
}

RoutineState* RoutineScheduler::Find(RoutineId id) const {
    auto at =
        std::lower_bound(states_.begin(), states_.end(), id,
                         [](const auto& state, RoutineId wanted) { return state->id < wanted; });
    // lower_bound gives the first id not below the wanted one: among 3, 5 and 8, a search for 6
    // lands on 8, and this comparison turns that into nullptr.
    return at != states_.end() && (*at)->id == id ? at->get() : nullptr;
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
    const RoutineState* state = Find(id);
    return state && !state->finished;
}

void RoutineScheduler::Finish(RoutineState& state) {
    if (state.finished) return;
    state.finished = true;
    state.wait = WaitKind::None;
    state.predicate = nullptr;
    // A routine that stops itself (or whose owner it disables) is destroyed once it suspends.
    if (!state.running && state.root) {
        // The handle is emptied before the frame goes, so code run by the frame's destructors
        // cannot destroy it a second time.
        std::exchange(state.root, {}).destroy();
    }
}

void RoutineScheduler::Stop(RoutineId id) {
    if (RoutineState* state = Find(id)) Finish(*state);
}

// In start order; a frame's destructor may start routines under the same owner, which are
// stopped too, and no compaction runs meanwhile to move the list.
void RoutineScheduler::StopOwner(const void* owner) {
    auto listed = byOwner_.find(owner);
    if (listed == byOwner_.end()) return;
    // The reference holds even if a destructor starts routines under new owners, since
    // unordered_map does not move its elements on a rehash.
    const std::vector<RoutineState*>& list = listed->second;
    ++resumeDepth_;
    for (size_t i = 0; i < list.size(); ++i)
        Finish(*list[i]);
    --resumeDepth_;
}

void RoutineScheduler::StopAll() {
    for (size_t i = 0; i < states_.size(); ++i)
        Finish(*states_[i]);
    // Does nothing when called from inside a routine; the finished states then wait for a later
    // compaction.
    Compact();
}

void RoutineScheduler::Resume(RoutineState& state) {
    // The old wait is cleared before resuming because the coroutine may record its next one during
    // resume(); clearing afterwards would lose it.
    state.wait = WaitKind::None;
    state.predicate = nullptr;
    state.running = true;
    ++resumeDepth_;
    std::exchange(state.resumePoint, {}).resume();
    --resumeDepth_;
    state.running = false;
    // Covers a routine that ran to its end and one stopped while it was running, whose frame
    // Finish had to leave alone.
    if (state.root && (state.finished || state.root.done())) {
        state.finished = true;
        std::exchange(state.root, {}).destroy();
    }
}

template <class Due>
void RoutineScheduler::ResumeWhere(Due due) {
    const int64_t now = Now();
    // Routines started while this runs have already run up to their first wait.
    const size_t count = states_.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineState& state = *states_[i];
        if (!state.finished && !state.running && due(state, now)) Resume(state);
    }
    Compact();
}

void RoutineScheduler::ResumeDue() {
    ResumeWhere([](const RoutineState& state, int64_t now) {
        // Tested first, so a predicate is not called before its due step.
        if (state.resumeStep > now) return false;
        return state.wait == WaitKind::Steps ||
               (state.wait == WaitKind::Until && state.predicate());
    });
}

void RoutineScheduler::ResumeEndOfFrame() {
    ResumeWhere([](const RoutineState& state, int64_t now) {
        return state.wait == WaitKind::EndOfFrame && state.resumeStep <= now;
    });
}

void RoutineScheduler::Compact() {
    if (resumeDepth_ > 0) return;  // a routine on the stack still refers to its state
    const auto gone = [](const auto& s) { return s->finished && !s->running && !s->root; };
    bool any = false;
    for (const auto& s : states_) {
        if (!gone(s)) continue;
        any = true;
        auto listed = byOwner_.find(s->owner);
        // The raw pointer must leave the owner's list before states_ frees the state it points to.
        std::erase(listed->second, s.get());
        if (listed->second.empty()) byOwner_.erase(listed);
    }
    // erase_if keeps the order of the remaining states, which Find depends on.
    if (any) std::erase_if(states_, gone);
}

bool RoutineScheduler::AnyWaiting() const {
    return std::any_of(states_.begin(), states_.end(), [](const auto& s) {
        return !s->finished && !s->ambient && s->wait != WaitKind::None;
    });
}

bool RoutineScheduler::AnyAmbientWaiting() const {
    return std::any_of(states_.begin(), states_.end(), [](const auto& s) {
        return !s->finished && s->ambient && s->wait != WaitKind::None;
    });
}

void RoutineScheduler::SetAmbient(RoutineId id) {
    if (RoutineState* state = Find(id)) state->ambient = true;
}

size_t RoutineScheduler::Count() const {
    // Counted rather than taken from states_.size(), which includes finished states not yet
    // compacted away.
    return static_cast<size_t>(
        std::count_if(states_.begin(), states_.end(), [](const auto& s) { return !s->finished; }));
}

}  // namespace bonbon::engine
