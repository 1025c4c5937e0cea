/*
 * Binds an object to one runtime for life: construction registers it there, and routines, delayed
 * calls and nodes are then requested from that runtime, tagged or recorded as this object's so
 * they can end with it.
 */
#include "engine/SceneObject.h"

#include "engine/Runtime.h"

namespace bonbon::engine {

SceneObject::SceneObject() {
    // Must come first: the creation index and the handle are both taken from this runtime.
    runtime_ = Runtime::Spawning();
    if (!runtime_) runtime_ = &Runtime::Current();
    // The handle exists from the start, so a constructor can hand it out (a widget's node).
    creationIndex_ = runtime_->nextCreationIndex_++;
    handle_ = runtime_->objectTable_.Add(this);
}

SceneObject::~SceneObject() {
    // After Destroy() the handle already reads absent, so there may be no entry left to remove.
    if (handle_.Get() == this) runtime_->objectTable_.Remove(handle_);
}

void SceneObject::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Only routines stop here; After() calls stay scheduled, and After() still accepts new ones
    // while disabled.
    if (!enabled_) StopAllRoutines();
}

void SceneObject::Destroy() {
    if (destroyed_) return;
    runtime_->DestroyObject(*this);
}

RoutineId SceneObject::StartRoutine(Routine routine) {
    // A routine started on a stopped object would outlive the reason it was started.
    if (destroyed_ || !enabled_) return 0;
    return runtime_->Routines().Start(std::move(routine), this);
}

RoutineId SceneObject::StartAmbientRoutine(Routine routine) {
    const RoutineId id = StartRoutine(std::move(routine));
    // Id 0 means nothing was started, so there is nothing to mark.
    if (id != 0) runtime_->Routines().SetAmbient(id);
    return id;
}

void SceneObject::StopRoutine(RoutineId id) {
    runtime_->Routines().Stop(id);
}

void SceneObject::StopAllRoutines() {
    runtime_->Routines().StopOwner(this);
}

bool SceneObject::IsRoutineRunning(RoutineId id) const {
    return runtime_->Routines().IsRunning(id);
}

void SceneObject::After(double seconds, std::function<void()> fn) {
    if (destroyed_) return;
    runtime_->Tweens().DelayedCall(seconds, std::move(fn)).SetOwner(this);
}

Node& SceneObject::CreateNode(Node* parent, Space space) {
    Node& node = runtime_->Nodes().Create(parent, space);
    ownedNodes_.push_back(node.GetHandle());
    return node;
}

}  // namespace bonbon::engine
