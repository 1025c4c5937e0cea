/*
 * Drives a Runtime by hand and compares what ran, and on which step, with exact expectations.
 * Scene objects, routines, tweens and delayed calls write to a trace, a counter or a step number
 * held by the test body and reached through pointers or references, so those locals must outlive
 * the last step that uses them. Game time moves through Step, RunSteps and RunSeconds at 60 steps
 * a second, which makes the expected step numbers exact. The later tests cover object lifetime,
 * handles whose target is gone, and the idle and quiet states.
 */
#include "engine/Runtime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bonbon::engine {
namespace {

using Trace = std::vector<std::string>;

// Appends "<name>.update" every step.
class Recorder : public SceneObject {
  public:
    // The trace is borrowed and must outlive the last Update. Several recorders share one trace,
    // so the order of its entries is the order of the calls.
    Recorder(Trace* trace, std::string name) : trace_(trace), name_(std::move(name)) {}
    void Update() override { trace_->push_back(name_ + ".update"); }

  private:
    Trace* trace_;
    std::string name_;
};

// Writes only after the wait, so a caller that starts *resumedAt at -1 can tell a routine still
// waiting from one that resumed on some step.
Routine WaitThenMark(double seconds, int64_t* resumedAt) {
    co_await WaitSeconds(seconds);
    *resumedAt = Runtime::Current().StepIndex();
}

TEST(Runtime, OneStepRunsInputUpdatesRoutinesTweensThenEndOfFrame) {
    Runtime runtime;
    Trace trace;
    auto& a = runtime.Spawn<Recorder>(&trace, "a");
    runtime.Spawn<Recorder>(&trace, "b");
    Node& node = a.CreateNode();
    // The trace is passed as a parameter because a coroutine copies its parameters into its frame.
    // A capture would live in the temporary lambda, which is gone when this statement ends, before
    // the routine first resumes.
    a.StartRoutine([](Trace* t) -> Routine {
        co_await WaitFrames(1);
        t->push_back("routine");
        co_await WaitEndOfFrame();
        t->push_back("end-of-frame");
    }(&trace));
    // 0.01 s is shorter than one step of 1/60 s (about 0.0167 s), so the tween completes within
    // the single step and its callback lands between the routine and the end of the frame.
    runtime.Tweens().MoveTo(node, {1, 0}, 0.01).OnComplete([&] { trace.push_back("tween"); });
    runtime.Step();
    EXPECT_EQ(trace, (Trace{"a.update", "b.update", "routine", "tween", "end-of-frame"}));
    EXPECT_EQ(runtime.StepIndex(), 1);
    EXPECT_DOUBLE_EQ(runtime.Time(), 1.0 / 60.0);
}

TEST(Runtime, WaitsResumeOnTheStepTheResumeRuleGives) {
    struct Case {
        double seconds;
        int64_t step;
    };
    // The step is the delay times 60, rounded up: 0.17 s gives 10.2 and so step 11, 0.05 s gives
    // 3, 0.001 s gives 0.06 and so step 1, and 1 s gives 60.
    for (auto c : {Case{0.17, 11}, Case{0.05, 3}, Case{0.001, 1}, Case{1.0, 60}}) {
        Runtime runtime;
        auto& owner = runtime.Spawn<SceneObject>();
        int64_t resumedAt = -1;
        owner.StartRoutine(WaitThenMark(c.seconds, &resumedAt));
        // Stops one step short, so the two checks pin the exact step: an early resume fails the
        // first, a late one the second. For 0.001 s this runs no step at all.
        runtime.RunSteps(static_cast<int>(c.step) - 1);
        EXPECT_EQ(resumedAt, -1) << c.seconds;
        runtime.Step();
        EXPECT_EQ(resumedAt, c.step) << c.seconds;
    }
}

TEST(Runtime, WaitStartedMidStepCountsFromThatStep) {
    Runtime runtime;
    int64_t resumedAt = -1;
    class Starter : public SceneObject {
      public:
        explicit Starter(int64_t* out) : out_(out) {}
        void Update() override {
            // The wait counts from the step that is running: step 5 plus the 11 steps of a 0.17 s
            // wait gives 16. The index equals 5 during one step, so a single routine starts.
            if (GetRuntime().StepIndex() == 5) StartRoutine(WaitThenMark(0.17, out_));
        }
        int64_t* out_;
    };
    runtime.Spawn<Starter>(&resumedAt);
    runtime.RunSteps(20);
    EXPECT_EQ(resumedAt, 16);
}

Routine Child(Trace* trace) {
    trace->push_back("child starts");
    co_await WaitFrames(2);
    trace->push_back("child ends");
}

Routine Parent(Trace* trace) {
    trace->push_back("parent starts");
    co_await Child(trace);
    trace->push_back("parent resumes at " + std::to_string(Runtime::Current().StepIndex()));
    co_await Child(trace);
    trace->push_back("parent ends");
}

TEST(Routines, NestedAwaitRunsTheChildAndResumesTheParentWhenItEnds) {
    Runtime runtime;
    Trace trace;
    auto& owner = runtime.Spawn<SceneObject>();
    const RoutineId id = owner.StartRoutine(Parent(&trace));
    EXPECT_EQ(trace, (Trace{"parent starts", "child starts"}));  // runs at once up to a wait
    // The first child waits from step 0 to step 2, and the parent goes on in that same step. The
    // second child therefore waits from step 2 to step 4, and four steps finish everything.
    runtime.RunSteps(4);
    EXPECT_EQ(trace, (Trace{"parent starts", "child starts", "child ends", "parent resumes at 2",
                            "child starts", "child ends", "parent ends"}));
    EXPECT_FALSE(owner.IsRoutineRunning(id));
    EXPECT_EQ(runtime.Routines().Count(), 0u);
}

TEST(Routines, WaitUntilResumesOnTheFirstStepItsPredicateHolds) {
    Runtime runtime;
    auto& owner = runtime.Spawn<SceneObject>();
    bool flag = true;  // already true: still waits for the next step
    int64_t resumedAt = -1;
    owner.StartRoutine([](bool* f, int64_t* out) -> Routine {
        co_await WaitUntil([f] { return *f; });
        *out = Runtime::Current().StepIndex();
        *f = false;
        co_await WaitUntil([f] { return *f; });
        *out = Runtime::Current().StepIndex();
    }(&flag, &resumedAt));
    EXPECT_EQ(resumedAt, -1);
    runtime.Step();
    EXPECT_EQ(resumedAt, 1);
    // Step 1 cleared the flag and began the second wait, so steps 2 to 6 find the predicate false.
    // Setting the flag resumes nothing by itself; the routine goes on in step 7.
    runtime.RunSteps(5);
    EXPECT_EQ(resumedAt, 1);
    flag = true;
    runtime.Step();
    EXPECT_EQ(resumedAt, 7);
}

TEST(Routines, EndOfFrameOutsideAStepWaitsForTheNextStepsEnd) {
    Runtime runtime;
    auto& owner = runtime.Spawn<SceneObject>();
    int64_t resumedAt = -1;
    owner.StartRoutine([](int64_t* out) -> Routine {
        co_await WaitEndOfFrame();
        *out = Runtime::Current().StepIndex();
    }(&resumedAt));
    // The routine began to wait while no step was running, so the first frame end it can meet is
    // that of step 1.
    runtime.Step();
    EXPECT_EQ(resumedAt, 1);
}

// Counts how often a coroutine frame holding it is destroyed. A local of a suspended routine dies
// only with its frame, so the count tells a freed routine from one that is merely never resumed.
struct Alive {
    int* counter;
    ~Alive() { ++*counter; }
};

Routine TouchesOwner(SceneObject* owner, int* resumes, int* framesDestroyed) {
    Alive alive{framesDestroyed};
    // Never returns, so the frame can go away only by being stopped from outside. The check in the
    // loop fails if the routine is ever resumed after its owner was destroyed.
    for (;;) {
        co_await WaitFrames(1);
        ++*resumes;
        EXPECT_FALSE(owner->Destroyed());
    }
}

TEST(Routines, DestroyingOrDisablingTheOwnerStopsAndFreesItsRoutines) {
    for (bool destroy : {true, false}) {
        Runtime runtime;
        auto& owner = runtime.Spawn<SceneObject>();
        int resumes = 0;
        int framesDestroyed = 0;
        owner.StartRoutine(TouchesOwner(&owner, &resumes, &framesDestroyed));
        runtime.RunSteps(3);
        EXPECT_EQ(resumes, 3);
        if (destroy) {
            owner.Destroy();
        } else {
            owner.SetEnabled(false);
        }
        // Checked before any further step: both ways of stopping must free the suspended frame at
        // once, not on the next step.
        EXPECT_EQ(framesDestroyed, 1);
        runtime.RunSteps(3);
        EXPECT_EQ(resumes, 3);
        EXPECT_EQ(runtime.Routines().Count(), 0u);
    }
}

Routine CountFrames(int frames, int* count) {
    for (int i = 0; i < frames; ++i) {
        co_await WaitFrames(1);
        ++*count;
    }
}

// Routines are found by id and by owner through indexes that ended routines leave: a stop
// must reach exactly the routines it names, before and after others ended and were freed.
TEST(Routines, StoppingByIdOrOwnerReachesExactlyTheNamedRoutines) {
    Runtime runtime;
    auto& a = runtime.Spawn<SceneObject>();
    auto& b = runtime.Spawn<SceneObject>();
    int ofA = 0;
    int ofB = 0;
    // Ends by itself on step 1, so it has already left when the stops below look for the others.
    const RoutineId ends = a.StartRoutine(CountFrames(1, &ofA));
    const RoutineId longA = a.StartRoutine(CountFrames(100, &ofA));
    const RoutineId longB = b.StartRoutine(CountFrames(100, &ofB));
    const RoutineId stopped = a.StartRoutine(CountFrames(100, &ofA));
    runtime.RunSteps(2);
    EXPECT_FALSE(a.IsRoutineRunning(ends));
    a.StopRoutine(stopped);
    EXPECT_FALSE(a.IsRoutineRunning(stopped));
    EXPECT_TRUE(a.IsRoutineRunning(longA));
    // Left are longA and longB: one routine ended and one was stopped.
    EXPECT_EQ(runtime.Routines().Count(), 2u);
    a.Destroy();
    EXPECT_FALSE(runtime.Routines().IsRunning(longA));
    EXPECT_TRUE(runtime.Routines().IsRunning(longB));
    ofA = ofB = 0;
    const RoutineId later = b.StartRoutine(CountFrames(100, &ofB));
    runtime.RunSteps(3);
    EXPECT_EQ(ofA, 0);
    // longB and later each add one per step, so three steps give 2 x 3 = 6. Nothing of a's may
    // count any more.
    EXPECT_EQ(ofB, 6);
    b.Destroy();
    EXPECT_FALSE(runtime.Routines().IsRunning(later));
    EXPECT_EQ(runtime.Routines().Count(), 0u);
}

TEST(Routines, ARoutineThatDestroysItsOwnerEndsAtItsNextWait) {
    Runtime runtime;
    auto& owner = runtime.Spawn<SceneObject>();
    int after = 0;
    owner.StartRoutine([](SceneObject* self, int* out) -> Routine {
        co_await WaitFrames(1);
        // Destroys the owner from inside the routine's own frame, which cannot be freed while it
        // is executing. The next line still runs, the following wait is where the frame goes, and
        // so the count stays at 1.
        self->Destroy();
        ++*out;  // still running: the frame is destroyed once it suspends
        co_await WaitFrames(1);
        ++*out;
    }(&owner, &after));
    runtime.RunSteps(3);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(runtime.ObjectCount(), 0u);
}

TEST(SceneObjects, DestroyDuringUpdateIsSafeAndLaterObjectsStillRun) {
    Runtime runtime;
    Trace trace;
    class Killer : public SceneObject {
      public:
        // Takes the address of the pointer because the victim is spawned after the killer, so that
        // its turn comes later in the same step. The pointer is filled in before the first step
        // runs.
        Killer(Trace* t, SceneObject** victim) : trace(t), victim(victim) {}
        void Update() override {
            trace->push_back("killer");
            (*victim)->Destroy();
            Destroy();
        }
        Trace* trace;
        SceneObject** victim;
    };
    SceneObject* victim = nullptr;
    runtime.Spawn<Killer>(&trace, &victim);
    victim = &runtime.Spawn<Recorder>(&trace, "victim");
    auto& survivor = runtime.Spawn<Recorder>(&trace, "survivor");
    // Taken while the victim is alive; after the step the handle can still be asked, whereas the
    // raw pointer must not be followed.
    Handle<SceneObject> victimHandle = victim->GetHandle();
    runtime.Step();
    EXPECT_EQ(trace, (Trace{"killer", "survivor.update"}));
    EXPECT_FALSE(victimHandle);
    EXPECT_EQ(runtime.ObjectCount(), 1u);
    EXPECT_EQ(survivor.GetHandle().Get(), &survivor);
}

TEST(SceneObjects, ObjectsSpawnedDuringUpdateStartOnTheNextStep) {
    Runtime runtime;
    Trace trace;
    class Spawner : public SceneObject {
      public:
        explicit Spawner(Trace* t) : trace(t) {}
        void Update() override {
            // Spawns in the middle of a step's updates. The child must not get its turn in that
            // step, or the trace would not be empty after the first one.
            if (!spawned) GetRuntime().Spawn<Recorder>(trace, "child");
            spawned = true;
        }
        Trace* trace;
        bool spawned = false;
    };
    runtime.Spawn<Spawner>(&trace);
    runtime.Step();
    EXPECT_TRUE(trace.empty());
    runtime.Step();
    EXPECT_EQ(trace, (Trace{"child.update"}));
}

// Objects without an Update of their own are passed over; one inherited from a base class is
// still theirs, and all run in creation order (a disabled one waits until it is enabled).
TEST(SceneObjects, InheritedUpdatesRunInCreationOrderAmongPlainObjects) {
    Runtime runtime;
    Trace trace;
    class Inherits : public Recorder {
      public:
        using Recorder::Recorder;
    };
    runtime.Spawn<Recorder>(&trace, "a");
    runtime.Spawn<SceneObject>();
    auto& b = runtime.Spawn<Inherits>(&trace, "b");
    runtime.Spawn<SceneObject>().Destroy();
    runtime.Spawn<Recorder>(&trace, "c");
    b.SetEnabled(false);
    runtime.Step();
    b.SetEnabled(true);
    runtime.Step();
    // Once enabled again, b runs between a and c: it kept its place in creation order and did not
    // move to the end.
    EXPECT_EQ(trace, (Trace{"a.update", "c.update", "a.update", "b.update", "c.update"}));
    EXPECT_EQ(runtime.ObjectCount(), 4u);
}

TEST(SceneObjects, ClearSceneKeepsOnlyObjectsKeptAcrossScenesAndTheirNodes) {
    Runtime runtime;
    auto& kept = runtime.Spawn<SceneObject>();
    kept.SetKeepAcrossScenes(true);
    Handle<Node> keptNode = kept.CreateNode().GetHandle();
    auto& scene = runtime.Spawn<SceneObject>();
    Handle<Node> sceneNode = scene.CreateNode().GetHandle();
    // Belongs to no object, so no kept owner can save it from ClearScene.
    Handle<Node> freeNode = runtime.Nodes().Create().GetHandle();
    runtime.ClearScene();
    EXPECT_EQ(runtime.ObjectCount(), 1u);
    EXPECT_TRUE(keptNode);
    EXPECT_FALSE(sceneNode);
    EXPECT_FALSE(freeNode);
}

TEST(Handles, AStaleHandleStaysAbsentAfterItsSlotIsReused) {
    Runtime runtime;
    Node& first = runtime.Nodes().Create();
    Handle<Node> stale = first.GetHandle();
    Node& child = runtime.Nodes().Create(&first);
    Handle<Node> childHandle = child.GetHandle();
    runtime.Nodes().Destroy(&first);
    EXPECT_FALSE(stale);
    EXPECT_FALSE(childHandle);  // the subtree goes with it
    Node& reused = runtime.Nodes().Create();
    // Two slots are free by now, the parent's and the child's, and the parent's is expected to be
    // taken again. With equal indexes, the index alone cannot tell the old handle from the new
    // one.
    EXPECT_EQ(reused.GetHandle().Index(), stale.Index());
    EXPECT_EQ(stale.Get(), nullptr);
    EXPECT_EQ(reused.GetHandle().Get(), &reused);
    EXPECT_FALSE(stale == reused.GetHandle());
}

TEST(Handles, AHandleOutlivingItsRuntimeReadsAbsent) {
    Handle<SceneObject> handle;
    {
        Runtime runtime;
        handle = runtime.Spawn<SceneObject>().GetHandle();
        EXPECT_TRUE(handle);
    }
    // The handle was copied out of the scope, so asking it must not depend on the runtime still
    // existing.
    EXPECT_FALSE(handle);
}

TEST(Runtime, CurrentIsTheNewestLiveRuntime) {
    Runtime outer;
    EXPECT_EQ(&Runtime::Current(), &outer);
    {
        Runtime inner;
        EXPECT_EQ(&Runtime::Current(), &inner);
    }
    EXPECT_EQ(&Runtime::Current(), &outer);
}

TEST(Runtime, IsIdleOnlyWhenNothingWaitsOrMoves) {
    Runtime runtime;
    auto& owner = runtime.Spawn<SceneObject>();
    EXPECT_TRUE(runtime.IsIdle());
    owner.After(0.1, [] {});
    EXPECT_FALSE(runtime.IsIdle());
    // 0.1 s is 6 steps, just enough for the delayed call to fire and leave nothing waiting.
    runtime.RunSeconds(0.1);
    EXPECT_TRUE(runtime.IsIdle());
    // A press that no step has handled yet counts as work, so the runtime must not be idle before
    // the next Step.
    runtime.GetInput().Press({1, 1});
    EXPECT_FALSE(runtime.IsIdle());
    runtime.Step();
    owner.SetKeepAwake(true);
    EXPECT_FALSE(runtime.IsIdle());
    owner.SetKeepAwake(false);
    int ran = 0;
    runtime.Post([&] { ++ran; });
    EXPECT_FALSE(runtime.IsIdle());
    runtime.Step();
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(runtime.IsIdle());
}

// A routine that only polls lets the window batch its steps (quiet) but never sleep (idle): the
// game time it waits on must still run.
TEST(Runtime, AnAmbientRoutineIsQuietButNeverIdle) {
    Runtime runtime;
    auto& owner = runtime.Spawn<SceneObject>();
    int ticks = 0;
    // The lambda captures by reference and its routines reach ticks through the closure, so it is
    // a named local that stays alive while they run.
    auto poll = [&]() -> Routine {
        for (;;) {
            co_await WaitSeconds(0.1);
            ++ticks;
        }
    };
    owner.StartAmbientRoutine(poll());
    EXPECT_TRUE(runtime.IsQuiet());
    EXPECT_FALSE(runtime.IsIdle());
    runtime.RunSeconds(0.5);
    // 0.5 s is 30 steps and each wait takes 6, so the routine ticks on steps 6, 12, 18, 24 and 30.
    EXPECT_EQ(ticks, 5);
    // The same code started the ordinary way ends the quiet state: what counts is how a routine
    // was started, not what it does.
    const RoutineId plain = owner.StartRoutine(poll());
    EXPECT_FALSE(runtime.IsQuiet());
    owner.StopRoutine(plain);
    EXPECT_TRUE(runtime.IsQuiet());
}

TEST(DelayedCalls, FireOnceOnTheResumeRuleStepUnlessTheOwnerIsDestroyed) {
    Runtime runtime;
    auto& kept = runtime.Spawn<SceneObject>();
    auto& doomed = runtime.Spawn<SceneObject>();
    int64_t firedAt = -1;
    int doomedFired = 0;
    kept.After(0.05, [&] { firedAt = runtime.StepIndex(); });
    doomed.After(0.05, [&] { ++doomedFired; });
    // Both calls were due on step 3, so only the destruction of its owner can keep the second from
    // firing.
    doomed.Destroy();
    runtime.RunSteps(10);
    EXPECT_EQ(firedAt, 3);
    EXPECT_EQ(doomedFired, 0);
}

}  // namespace
}  // namespace bonbon::engine
