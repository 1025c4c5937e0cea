// Clip animation, our stand-in for skeletal animation: named clips with a duration, named events
// at given times, looping or not, and keyframe tracks that drive a node's scale, alpha or
// rotation or position so the clip shows. ClipLibrary holds the clips (built in code or read from a
// JSON resource); AnimationSystem (owned by the runtime) holds one Animator per animated node and
// advances them in the tween phase of each step. Durations that game logic waits on belong in
// data, not in art: the game reads them from its clips or tables.
//
// Timing follows the resume rule: an event at time e of a clip started during step k fires on
// step k + StepsForSeconds(e) (events at 0 on the first step after the start); the clip ends on
// step k + StepsForSeconds(duration). Events of one step fire in time order, then the completion
// callback. A looping clip restarts on its end step and fires the callback at the end of every
// pass; a non-looping clip fires it once and stays on its last frame.
//
// JSON format (one object): {"clips":[{"name":"idle","duration":1.0,"loop":true,
//   "events":[{"time":0.3,"name":"hit"}],
//   "tracks":[{"channel":"scale","keys":[[0,1],[0.5,1.1],[1,1]]}]}]}
// channels: "scale", "scaleX", "scaleY", "alpha", "rotation", "x", "y" (the node's local position,
// in its parent's units: a figure's parts move as bones do); keys are [time, value] pairs.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Handle.h"
#include "engine/Node.h"

namespace bonbon::engine {

class SceneObject;

enum class ClipChannel { Scale, ScaleX, ScaleY, Alpha, Rotation, X, Y };

struct ClipKey {
    double time = 0.0;  // seconds from the clip start
    float value = 0.0f;
};

struct ClipTrack {
    ClipChannel channel = ClipChannel::Scale;
    std::vector<ClipKey> keys;  // by time; values between keys are linear, outside held
};

struct ClipEvent {
    double time = 0.0;  // seconds
    std::string name;
};

struct Clip {
    std::string name;
    double duration = 0.0;  // seconds
    bool loop = false;
    std::vector<ClipEvent> events;
    std::vector<ClipTrack> tracks;
};

class ClipLibrary {
  public:
    void Add(Clip clip);  // replaces a clip of the same name
    const Clip* Find(std::string_view name) const;
    // Adds the clips of a JSON document; false and one log line naming `sourceName` and the
    // problem when it is malformed (no clip of a malformed document is added).
    bool LoadJson(std::string_view text, std::string_view sourceName);

  private:
    std::map<std::string, Clip, std::less<>> clips_;
};

class Animator {
  public:
    using EventListener = std::function<void(const std::string& event)>;

    // Plays `clip` from its start, replacing what played (the old one's callback does not fire).
    // An unknown clip name logs once and stops the animator.
    void Play(const Clip& clip, std::function<void()> onComplete = {});
    void Play(std::string_view clipName, std::function<void()> onComplete = {});
    // Plays `clip` as a slow idle decoration (a figure breathing): like an ambient tween it does
    // not keep the window at its full frame rate.
    void PlayAmbient(const Clip& clip);
    void Stop();
    bool IsPlaying() const { return playing_; }
    // Receives every event of every clip this animator plays.
    void SetEventListener(EventListener listener) { listener_ = std::move(listener); }
    Handle<Node> GetNode() const { return node_; }

  private:
    friend class AnimationSystem;
    void Advance(int64_t now);
    void ApplyTracks(double seconds);

    const ClipLibrary* library_ = nullptr;
    const int64_t* currentStep_ = nullptr;
    Handle<Node> node_;
    const SceneObject* owner_ = nullptr;
    Clip clip_;
    bool playing_ = false;
    bool ambient_ = false;  // what plays is an idle decoration (PlayAmbient)
    int64_t startStep_ = 0;
    size_t nextEvent_ = 0;
    std::function<void()> onComplete_;
    EventListener listener_;
    bool removed_ = false;
    Handle<Animator> self_;
};

class AnimationSystem {
  public:
    AnimationSystem(const ClipLibrary* library, const int64_t* currentStep)
        : library_(library), currentStep_(currentStep) {}
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    // An animator for `node`; it goes when the node or the owner is destroyed, or on Remove.
    Handle<Animator> Create(Node& node, const SceneObject* owner = nullptr);
    void Remove(const Handle<Animator>& animator);
    void RemoveOwner(const SceneObject* owner);
    void RemoveAll();

    // Whether any animator is playing a clip that is not ambient; AnyAmbientPlaying, an
    // ambient one.
    bool AnyPlaying() const;
    bool AnyAmbientPlaying() const;
    // Tween phase of a step.
    void Advance();

  private:
    // Marks the animator gone and its handle absent; Compact frees it.
    void Retire(Animator& animator);
    void Compact();
    const ClipLibrary* library_;
    const int64_t* currentStep_;
    HandleTable<Animator> table_;
    std::vector<std::unique_ptr<Animator>> animators_;
    // Each owner's animators, until compacted away: every destroyed scene object removes its
    // own, which must not cost a walk of everyone's.
    std::unordered_map<const SceneObject*, std::vector<Animator*>> byOwner_;
    size_t retired_ = 0;  // retired and not yet compacted
    int advancing_ = 0;
};

}  // namespace bonbon::engine
