// Tweens: timed changes of a node's position, scale, rotation or alpha (straight or along a
// Bezier curve), of a plain float through a setter, sequences of such steps, and delayed calls.
// TweenManager (owned by the runtime) advances them in the tween phase of each step and fires
// their completion callbacks. A tween may have an owner scene object: destroying the owner kills
// it without its callback. A tween whose node is destroyed ends silently.
//
// Timing follows the resume rule: a tween of d seconds created during step k ends on step
// k + StepsForSeconds(delay + d); in a sequence every segment ends on StepsForSeconds of the
// summed durations so far. Start values are taken when a segment begins (after its delay), so a
// tween queued behind another moves on from wherever the first one left the node.
//
// Usage: runtime.Tweens().MoveTo(node, {1, 2}, 0.2).SetEase(Ease::OutBack).OnComplete(fn);
// The returned reference is valid until the tween ends; keep its TweenId to kill it later.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/Easing.h"
#include "engine/Geometry.h"
#include "engine/Handle.h"
#include "engine/Node.h"

namespace bonbon::engine {

class SceneObject;
class TweenManager;
using TweenId = uint64_t;

enum class TweenProperty { None, Position, Path, Scale, Rotation, Alpha, Value };

// One timed change inside a tween.
struct TweenSegment {
    TweenProperty property = TweenProperty::None;  // None: a pause (or a callback step)
    double seconds = 0.0;
    Ease ease = Ease::Linear;
    Vec2 to;                            // Position, Scale (x, y), Path end point
    float toValue = 0.0f;               // Rotation (degrees), Alpha, Value
    std::vector<Vec2> controls;         // Path: Bezier control points between start and `to`
    float fromValue = 0.0f;             // Value: the start value (Value tweens do not read a node)
    std::function<void(float)> setter;  // Value: receives the eased value every step
    std::function<void()> callback;     // fired when this segment ends (sequence callbacks)
};

class Tween {
  public:
    // Builders on the last appended segment (or the whole tween for delay and callbacks).
    Tween& SetEase(Ease ease);
    Tween& SetDelay(double seconds);  // a pause before the first segment
    Tween& OnComplete(std::function<void()> callback);
    Tween& SetOwner(const SceneObject* owner);
    // Marks a slow, endless decoration (a breathing button): it does not keep the window at its
    // full frame rate, so a screen where only such tweens run is drawn a few times a second.
    Tween& SetAmbient();

    // Sequence building: each appended segment starts when the previous one ends.
    Tween& AppendMove(Vec2 to, double seconds, Ease ease = Ease::Linear);
    Tween& AppendScale(Vec2 to, double seconds, Ease ease = Ease::Linear);
    Tween& AppendRotate(float degrees, double seconds, Ease ease = Ease::Linear);
    Tween& AppendFade(float alpha, double seconds, Ease ease = Ease::Linear);
    Tween& AppendPath(std::vector<Vec2> controls, Vec2 to, double seconds,
                      Ease ease = Ease::Linear);
    Tween& AppendInterval(double seconds);
    Tween& AppendCallback(std::function<void()> callback);

    TweenId Id() const { return id_; }
    // Kills the tween (no callback).
    void Kill();

  private:
    friend class TweenManager;
    // Marks the tween ended (once) and tells its manager, which keeps the live counts.
    void End();
    struct SegmentRun {
        int64_t beginStep = 0;  // steps after the start at which the segment takes its start
        int64_t endStep = 0;    // steps after the start at which the segment ends
        double beginSeconds = 0.0;
        bool begun = false;
        Vec2 fromVec;
        float fromValue = 0.0f;
    };
    // Appends a segment, planned from its length, for the caller to fill in its target (the
    // reference holds until the next append).
    TweenSegment& Append(TweenProperty property, double seconds, Ease ease);
    // Back to a fresh tween that keeps its segment storage, for the manager to hand out again.
    void Reset();
    void Plan(size_t first);
    void Begin(size_t index, Node* node);
    static void Apply(const TweenSegment& s, const SegmentRun& run, Node* node, float fraction);
    bool ChangesProperty(TweenProperty property) const;

    // What every step reads comes first, together, so a step touches as few cache lines of
    // each tween as it can. Reset sets every member back: a new member goes there too.
    bool killed_ = false;
    bool hasNode_ = false;
    bool ambient_ = false;
    size_t current_ = 0;
    int64_t startStep_ = 0;
    Handle<Node> node_;
    std::vector<TweenSegment> segments_;
    std::vector<SegmentRun> runs_;
    TweenId id_ = 0;
    TweenManager* manager_ = nullptr;
    const SceneObject* owner_ = nullptr;
    size_t ownerSlot_ = 0;  // where the tween stands in its owner's list
    double delay_ = 0.0;
    std::function<void()> onComplete_;
};

class TweenManager {
  public:
    explicit TweenManager(const int64_t* currentStep) : currentStep_(currentStep) {}
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Node tweens, from the node's value when they begin to `to` (local units, degrees, 0..1).
    Tween& MoveTo(Node& node, Vec2 to, double seconds);
    Tween& ScaleTo(Node& node, Vec2 to, double seconds);
    Tween& ScaleTo(Node& node, float to, double seconds) {
        return ScaleTo(node, {to, to}, seconds);
    }
    Tween& RotateTo(Node& node, float degrees, double seconds);
    Tween& FadeTo(Node& node, float alpha, double seconds);
    // Along a Bezier curve from the node's position through `controls` to `to` (one control:
    // quadratic, two: cubic, more: the curve of that degree).
    Tween& PathTo(Node& node, std::vector<Vec2> controls, Vec2 to, double seconds);
    // An empty sequence on `node` to fill with Append... calls.
    Tween& Sequence(Node& node);
    // A float from `from` to `to`, handed to `setter` every step (score counters, bars).
    Tween& Value(float from, float to, double seconds, std::function<void(float)> setter);
    // Calls `fn` after `seconds` (resume rule), unless its owner is destroyed first.
    Tween& DelayedCall(double seconds, std::function<void()> fn);

    // Kill: without callbacks. `complete` first jumps to the end values and fires them.
    void Kill(TweenId id, bool complete = false);
    void KillOwner(const SceneObject* owner);
    // Tweens on `node`; with a property, only the tweens whose segments change that property.
    void KillNode(const Node& node, bool complete = false,
                  std::optional<TweenProperty> property = std::nullopt);
    void KillAll();

    bool IsActive(TweenId id) const;
    size_t Count() const;
    // Live tweens that are not ambient.
    size_t CountBusy() const;

    // Tween phase of a step: advances every tween, fires callbacks of those that end.
    void Advance();

  private:
    friend class Tween;
    Tween& Add(Node* node);
    void Finish(Tween& tween, bool fireCallbacks);
    // The live tween with `id`, or nullptr.
    Tween* Find(TweenId id) const;
    void ChangeOwner(Tween& tween, const SceneObject* owner);
    void Unlist(Tween& tween);
    void Ended(const Tween& tween);
    // Drops the ended tweens, keeping the order of the rest; their objects go to `spare_`.
    void Sweep();

    const int64_t* currentStep_;
    // In start order, which is id order: ids only grow and a sweep keeps the order, so a tween
    // is found by its id with a binary search. Ended tweens stay until the sweep.
    std::vector<std::unique_ptr<Tween>> tweens_;
    // The tweens on the node of each node slot, in start order (a slot reused by a new node
    // still lists its old node's ended tweens until the sweep: the handle tells them apart).
    // A big board kills a node's tweens on every landing: this spares a walk of them all.
    std::vector<std::vector<Tween*>> byNode_;
    // The tweens of each owner, in no order (killing by owner fires nothing), kept until the
    // owner is killed.
    std::unordered_map<const SceneObject*, std::vector<Tween*>> byOwner_;
    size_t live_ = 0;
    size_t busy_ = 0;  // live and not ambient
    // Tweens ended since the last sweep: a step where none ended has nothing to sweep.
    size_t unswept_ = 0;
    // Ended tweens, reset: a board starts and ends tweens every step, and reusing them (and
    // their segment buffers) spares an allocation or three per tween.
    std::vector<std::unique_ptr<Tween>> spare_;
    TweenId nextId_ = 1;
    // Advances and kills under way (a callback may start another): tweens are swept, or
    // dropped by KillAll, only when none is, since one of them may be holding a tween.
    int running_ = 0;
};

}  // namespace bonbon::engine
