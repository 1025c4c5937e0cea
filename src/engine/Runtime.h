// The runtime: the one object that runs the game's fixed steps of 1/60 s and owns what lives in
// a scene (scene objects, nodes, routines, tweens, clip animators, particles), the input state,
// the camera and the audio device. It never reads the wall clock: the window back end calls
// Step() as wall time passes; tests and `bonbon sim` call it back to back.
//
// Order inside one step:
//   1. input is sampled and routed to UI widgets (posted main-loop tasks run here too);
//   2. every live, enabled scene object's Update(), in creation order (objects created during
//      this phase get their first Update on the next step);
//   3. routines whose wait has ended resume;
//   4. tweens, clip animators, particles and delayed calls advance and fire their callbacks;
//   5. end-of-frame routines resume; objects and nodes destroyed this step are freed.
//
// Game code reaches the runtime through Runtime::Current(): a runtime makes itself current when
// constructed and restores the previous one when destroyed, so each test can make a fresh one.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/ClipAnimation.h"
#include "engine/FrameTime.h"
#include "engine/Handle.h"
#include "engine/Input.h"
#include "engine/Node.h"
#include "engine/Particles.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/Tween.h"
#include "engine/Ui.h"

namespace bonbon::engine {

class Runtime {
  public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The current runtime (the most recently constructed one still alive). Asserts there is one.
    static Runtime& Current();
    static Runtime* CurrentOrNull();

    // --- the clock -------------------------------------------------------------------------------
    // Runs one fixed step (see the order above).
    void Step();
    void RunSteps(int steps);
    // Runs StepsForSeconds(seconds) steps.
    void RunSeconds(double seconds);
    // Number of the step running now, or of the last one run (0 before the first).
    int64_t StepIndex() const { return step_; }
    // Game time of the current step in seconds (StepIndex x 1/60).
    double Time() const { return SecondsAtStep(step_); }
    static constexpr double DeltaTime() { return kStepSeconds; }
    bool InStep() const { return inStep_; }

    // --- scene objects ---------------------------------------------------------------------------
    // Creates a scene object owned by this runtime; its constructor may already use the runtime.
    template <class T, class... Args>
    T& Spawn(Args&&... args) {
        SpawnScope scope(this);
        auto object = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *object;
        Register(std::move(object), kHasOwnUpdate<T>);
        return ref;
    }
    // Destroys every object not kept across scenes, all particles, and every root node that no
    // kept object created (a kept object's nodes survive only at or under its own roots).
    void ClearScene();
    size_t ObjectCount() const;
    // Counts ClearScene calls: the window drops what only a left scene drew when it changes.
    uint64_t SceneIndex() const { return scene_; }

    // --- parts -----------------------------------------------------------------------------------
    NodeTree& Nodes() { return nodes_; }
    const NodeTree& Nodes() const { return nodes_; }
    TweenManager& Tweens() { return tweens_; }
    ClipLibrary& Clips() { return clips_; }
    AnimationSystem& Animations() { return animations_; }
    ParticleSystem& Particles() { return particles_; }
    RoutineScheduler& Routines() { return routines_; }
    Input& GetInput() { return input_; }
    const Input& GetInput() const { return input_; }
    Camera& GetCamera() { return camera_; }
    const Camera& GetCamera() const { return camera_; }
    UiSystem& Ui() { return ui_; }
    AudioDevice& Audio() { return *audio_; }
    // Replaces the audio device (the window installs SDL_mixer's); null restores NullAudio.
    void SetAudio(std::unique_ptr<AudioDevice> audio);

    // --- touch tests -----------------------------------------------------------------------------
    // Topmost touchable Ui node at a screen point (logical pixels), or nullptr.
    Node* UiHitTest(Vec2 screen) const { return ui_.HitTest(screen); }
    // Topmost touchable World node whose touch area holds the world point, or nullptr.
    Node* WorldPointTest(Vec2 world) const { return nodes_.TouchedAt(Space::World, world); }
    // WorldPointTest of a screen point through the camera.
    Node* WorldPointTestAtScreen(Vec2 screen) const;

    // --- the window loop -------------------------------------------------------------------------
    // True when stepping would change nothing by itself: no tween, animation, particle, delayed
    // call or waiting routine, no queued input or posted task, and no object keeping it awake.
    bool IsIdle() const;
    // True when nothing animates or waits on time but ambient tweens, routines and clips and
    // objects kept awake (IsIdle but for those): they only poll or breathe, so the window may run
    // their steps in batches and draw a few times a second.
    bool IsQuiet() const;
    // Queues `task` to run on the main loop at the start of the next step; safe from any thread
    // (answers of background work). Calls the wake hook so a blocked window loop wakes.
    void Post(std::function<void()> task);
    void SetWakeHook(std::function<void()> hook);
    // Window pixels per logical pixel (1 without a window), told by the window as it pumps its
    // events: pictures that tile the screen edge to edge put their edges on whole pixels with it.
    float PixelScale() const { return pixelScale_; }
    void SetPixelScale(float scale) { pixelScale_ = scale > 0.0f ? scale : 1.0f; }

  private:
    friend class SceneObject;
    // Whether T, or a class between it and SceneObject, declares Update. Most objects (the
    // pieces) never do, and the update phase need not call an empty function for each of them
    // every step. An Update name that cannot be taken plainly (overloaded, not public) counts
    // as declared, the safe side.
    template <class T>
    static constexpr bool kHasOwnUpdate = !requires {
        requires std::is_same_v<decltype(&T::Update), void (SceneObject::*)()>;
    };
    struct SpawnScope {
        explicit SpawnScope(Runtime* runtime);
        ~SpawnScope();
        Runtime* previous;
    };
    void Register(std::unique_ptr<SceneObject> object, bool hasOwnUpdate);
    void DestroyObject(SceneObject& object);
    void RunPosted();
    void FreeDestroyed();
    static Runtime* Spawning();

    int64_t step_ = 0;
    uint64_t scene_ = 0;
    float pixelScale_ = 1.0f;
    bool inStep_ = false;
    Runtime* previousCurrent_ = nullptr;

    // Declared so that destruction runs routines, tweens and animators down before objects
    // and nodes go (members are destroyed in reverse order).
    NodeTree nodes_;
    HandleTable<SceneObject> objectTable_;
    std::vector<std::unique_ptr<SceneObject>> objects_;  // creation order
    std::vector<SceneObject*> updated_;  // those of objects_ that declare Update, creation order
    size_t destroyedUnfreed_ = 0;        // objects destroyed since the last FreeDestroyed
    uint64_t nextCreationIndex_ = 0;
    ClipLibrary clips_;
    Input input_;
    Camera camera_;
    UiSystem ui_{&nodes_};
    std::unique_ptr<AudioDevice> audio_;
    ParticleSystem particles_{&nodes_};
    AnimationSystem animations_{&clips_, &step_};
    TweenManager tweens_{&step_};
    RoutineScheduler routines_{&step_, &inStep_};

    mutable std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
    // Whether posted_ may hold tasks: lets a step without any skip the lock.
    std::atomic<bool> anyPosted_{false};
    std::function<void()> wakeHook_;
};

}  // namespace bonbon::engine
