/*
 * Drives the fixed step and manages the lifetime of scene objects. Step advances the counter that
 * routines, tweens and animations read through pointers, then runs the phases in order.
 * Destruction has two stages: DestroyObject detaches an object at once, while FreeDestroyed
 * releases its memory later, so pointers held during a step stay usable. Other threads hand work
 * in through Post, guarded by a mutex, and RunPosted runs it at the next step.
 */
#include "engine/Runtime.h"

#include <algorithm>
#include <cassert>

namespace bonbon::engine {
namespace {

Runtime* gCurrent = nullptr;
thread_local Runtime* gSpawning = nullptr;

}  // namespace

Runtime::Runtime() : audio_(std::make_unique<NullAudio>()) {
    previousCurrent_ = gCurrent;
    gCurrent = this;
}

Runtime::~Runtime() {
    // Routines and callbacks may refer to objects and nodes: stop them first.
    routines_.StopAll();
    tweens_.KillAll();
    animations_.RemoveAll();
    particles_.Clear();
    // Walked by index because OnDestroy may spawn objects, which can move the list's storage;
    // those are then destroyed here too.
    for (size_t i = 0; i < objects_.size(); ++i) {
        if (!objects_[i]->destroyed_) DestroyObject(*objects_[i]);
    }
    // OnDestroy handlers may have started routines or tweens since the first round, so both are
    // stopped again before the memory goes.
    routines_.StopAll();
    tweens_.KillAll();
    FreeDestroyed();
    nodes_.DestroyAll();
    if (gCurrent == this) gCurrent = previousCurrent_;
}

Runtime& Runtime::Current() {
    assert(gCurrent && "no runtime exists");
    return *gCurrent;
}

Runtime* Runtime::CurrentOrNull() {
    return gCurrent;
}

Runtime* Runtime::Spawning() {
    return gSpawning;
}

// Remembers the outer value, so a constructor that spawns another object gets its own runtime back
// afterwards.
Runtime::SpawnScope::SpawnScope(Runtime* runtime) : previous(gSpawning) {
    gSpawning = runtime;
}

Runtime::SpawnScope::~SpawnScope() {
    gSpawning = previous;
}

void Runtime::Register(std::unique_ptr<SceneObject> object, bool hasOwnUpdate) {
    if (hasOwnUpdate) updated_.push_back(object.get());
    objects_.push_back(std::move(object));
}

void Runtime::DestroyObject(SceneObject& object) {
    if (object.destroyed_) return;
    // Runs while the object's handle, routines, tweens and nodes are still in place, so the
    // handler can use them; they are taken down only afterwards.
    object.OnDestroy();
    object.destroyed_ = true;
    ++destroyedUnfreed_;
    objectTable_.Remove(object.handle_);
    routines_.StopOwner(&object);
    tweens_.KillOwner(&object);
    animations_.RemoveOwner(&object);
    for (const auto& node : object.ownedNodes_)
        nodes_.Destroy(node);
    object.ownedNodes_.clear();
}

void Runtime::FreeDestroyed() {
    // Most steps destroy nothing: the object lists are walked only when something died.
    if (destroyedUnfreed_ > 0) {
        // Those a destructor below destroys are counted anew and go at the next call.
        destroyedUnfreed_ = 0;
        // Must come before the objects are freed, since the test reads through the raw pointers.
        std::erase_if(updated_, [](const SceneObject* object) { return object->destroyed_; });
        // Move the dead out before freeing them: a destructor may destroy or spawn other objects.
        std::vector<std::unique_ptr<SceneObject>> dead;
        for (auto& object : objects_) {
            if (object->destroyed_) dead.push_back(std::move(object));
        }
        std::erase(objects_, nullptr);
        dead.clear();
    }
    // Outside the condition because nodes can be destroyed without any object dying.
    nodes_.FreeDestroyed();
}

void Runtime::Step() {
    // Advanced before anything runs, so a wait begun in this step counts from this step's number.
    ++step_;
    nodes_.SetStep(step_);
    inStep_ = true;

    RunPosted();
    input_.Sample();
    ui_.Dispatch(input_);

    // Objects spawned during this phase wait for the next step.
    const size_t count = updated_.size();
    for (size_t i = 0; i < count; ++i) {
        SceneObject* object = updated_[i];
        // Checked at its turn, not up front: an earlier Update in this loop may have disabled or
        // destroyed the object.
        if (object->enabled_ && !object->destroyed_) object->Update();
    }

    routines_.ResumeDue();

    tweens_.Advance();
    animations_.Advance();
    particles_.Advance();

    routines_.ResumeEndOfFrame();

    // Cleared before freeing, so an end-of-frame wait begun by a destructor is due in the next
    // step, not in the end phase that has just passed.
    inStep_ = false;
    FreeDestroyed();
}

void Runtime::RunSteps(int steps) {
    for (int i = 0; i < steps; ++i)
        Step();
}

void Runtime::RunSeconds(double seconds) {
    RunSteps(StepsForSeconds(seconds));
}

void Runtime::ClearScene() {
    ++scene_;
    nodes_.BeginBatch();
    for (size_t i = 0; i < objects_.size(); ++i) {
        SceneObject& object = *objects_[i];
        if (!object.destroyed_ && !object.keepAcrossScenes_) DestroyObject(object);
    }
    particles_.Clear();
    // The scene's own nodes go too: every root that no kept object created.
    std::vector<Node*> kept;
    for (const auto& object : objects_) {
        if (object->destroyed_) continue;
        for (const auto& handle : object->ownedNodes_) {
            // Handles whose node is already gone give null and are skipped. Nodes that are not
            // roots may be collected too, but they match nothing below.
            if (Node* node = handle.Get()) kept.push_back(node);
        }
    }
    for (Node* root : nodes_.Roots()) {
        if (std::find(kept.begin(), kept.end(), root) == kept.end()) nodes_.Destroy(root);
    }
    nodes_.EndBatch();
    // During a step the caller may be an object's own Update, and Step still walks updated_, so
    // freeing is left to the end of that step.
    if (!inStep_) FreeDestroyed();
}

size_t Runtime::ObjectCount() const {
    return static_cast<size_t>(std::count_if(objects_.begin(), objects_.end(),
                                             [](const auto& o) { return o && !o->destroyed_; }));
}

void Runtime::SetAudio(std::unique_ptr<AudioDevice> audio) {
    audio_ = audio ? std::move(audio) : std::make_unique<NullAudio>();
}

Node* Runtime::WorldPointTestAtScreen(Vec2 screen) const {
    return WorldPointTest(camera_.ScreenToWorld(screen));
}

bool Runtime::IsQuiet() const {
    if (input_.HasPending() || tweens_.CountBusy() > 0 || animations_.AnyPlaying() ||
        particles_.Count() > 0 || routines_.AnyWaiting()) {
        return false;
    }
    // Other threads may be posting, so posted_ is read under the lock, and only after the checks
    // that need none.
    std::lock_guard lock(postedMutex_);
    return posted_.empty();
}

bool Runtime::IsIdle() const {
    // Adds what IsQuiet tolerates: tweens it does not count as busy, ambient routines and clips,
    // and objects that keep the runtime awake.
    if (!IsQuiet() || tweens_.Count() > 0 || routines_.AnyAmbientWaiting() ||
        animations_.AnyAmbientPlaying())
        return false;
    return std::none_of(objects_.begin(), objects_.end(), [](const auto& o) {
        return o && !o->destroyed_ && o->enabled_ && o->keepAwake_;
    });
}

void Runtime::Post(std::function<void()> task) {
    std::function<void()> wake;
    {
        std::lock_guard lock(postedMutex_);
        posted_.push_back(std::move(task));
        anyPosted_.store(true, std::memory_order_release);
        // Copied under the lock but called after it is released: a hook that itself calls Post or
        // SetWakeHook would otherwise deadlock on this non-recursive mutex.
        wake = wakeHook_;
    }
    if (wake) wake();
}

void Runtime::SetWakeHook(std::function<void()> hook) {
    std::lock_guard lock(postedMutex_);
    wakeHook_ = std::move(hook);
}

void Runtime::RunPosted() {
    if (!anyPosted_.load(std::memory_order_acquire)) return;
    std::vector<std::function<void()>> tasks;
    {
        std::lock_guard lock(postedMutex_);
        // Swapping the list out lets tasks run without the lock. A task that posts another adds it
        // to the emptied posted_, so it runs in the next step, not in this loop.
        tasks.swap(posted_);
        // Changed under the same lock as posted_, here and in Post, so a task added just after the
        // swap sets the flag again and is not forgotten.
        anyPosted_.store(false, std::memory_order_relaxed);
    }
    for (auto& task : tasks)
        task();
}

}  // namespace bonbon::engine
