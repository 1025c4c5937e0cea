// Scene objects: the base of every object the game runs per frame (controllers, pieces, widgets).
// The runtime owns them (create them with Runtime::Spawn<T>(...)), calls Update() once per step
// in creation order while they are enabled, and destroys them when they call Destroy() or the
// scene is cleared. What an object owns dies with it: its routines, delayed calls, tweens it
// owns, clip animators it owns and the nodes it created with CreateNode.
//
// Destroy() is safe at any moment, also from inside an Update, a routine or a callback: the object
// stops at once (handles read absent, no more Update, routines and tweens gone) and its memory is
// freed at the end of the step, so `this` stays usable until the calling code returns.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Handle.h"
#include "engine/Node.h"
#include "engine/Routine.h"

namespace bonbon::engine {

class Runtime;

class SceneObject {
  public:
    SceneObject();
    virtual ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    // The per-frame call (update phase of every step while enabled and alive).
    virtual void Update() {}

    // A disabled object gets no Update and its routines are stopped (not resumed later).
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    // Stops the object now and frees it at the end of the step (see above). Idempotent.
    void Destroy();
    bool Destroyed() const { return destroyed_; }

    uint64_t CreationIndex() const { return creationIndex_; }
    Runtime& GetRuntime() const { return *runtime_; }

    // A checked handle to this object, typed as the caller knows it to be.
    template <class T = SceneObject>
    Handle<T> GetHandle() const {
        return handle_.StaticCast<T>();
    }

    // --- routines and delayed calls (owned by this object) --------------------------------------
    RoutineId StartRoutine(Routine routine);
    // A routine that only polls on a slow beat (RoutineScheduler::SetAmbient).
    RoutineId StartAmbientRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineId id) const;
    // Calls `fn` after `seconds` of game time (resume rule) unless this object is destroyed first.
    void After(double seconds, std::function<void()> fn);

    // --- nodes owned by this object -------------------------------------------------------------
    // A new node under `parent` (its space) or a root of `space`; destroyed with this object.
    Node& CreateNode(Node* parent = nullptr, Space space = Space::World);

    // Kept when the scene is cleared (the long-lived objects that survive scene changes).
    bool KeptAcrossScenes() const { return keepAcrossScenes_; }
    void SetKeepAcrossScenes(bool keep) { keepAcrossScenes_ = keep; }

    // The window normally stops stepping when nothing is animating or waiting; an object whose
    // Update counts time by itself (a hint timer, a countdown) sets this to keep it stepping.
    bool KeepsAwake() const { return keepAwake_; }
    void SetKeepAwake(bool keepAwake) { keepAwake_ = keepAwake; }

  protected:
    // Called once when the object is destroyed, before its routines, tweens and nodes go.
    virtual void OnDestroy() {}

  private:
    friend class Runtime;

    Runtime* runtime_ = nullptr;
    Handle<SceneObject> handle_;
    uint64_t creationIndex_ = 0;
    bool enabled_ = true;
    bool destroyed_ = false;
    bool keepAcrossScenes_ = false;
    bool keepAwake_ = false;
    std::vector<Handle<Node>> ownedNodes_;
};

}  // namespace bonbon::engine
