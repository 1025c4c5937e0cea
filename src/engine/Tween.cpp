/*
 * Runs timed changes as lists of segments, each paired by index with a run that holds its planned
 * steps and captured start value. Appending a segment plans it at once; Advance then compares the
 * steps elapsed since the tween's start with that plan, captures the start value when a segment
 * begins, and applies the eased value. Ending a tween only flags it and updates the counts. The
 * object stays in the manager's lists until a sweep, which waits until no advance or kill is under
 * way, because callbacks may start, kill or extend tweens in the middle of a pass.
 */
#include "engine/Tween.h"

#include <algorithm>

#include "engine/FrameTime.h"

namespace bonbon::engine {
namespace {

// The point at t in [0, 1] of the Bezier curve through `work` (start, controls..., end). De
// Casteljau, reducing `work` in place: exact at both ends for any degree.
Vec2 ReduceBezier(std::vector<Vec2>& work, float t) {
    // Without this check size() - 1 would wrap around on an empty vector.
    if (work.empty()) return {};
    for (size_t level = work.size() - 1; level > 0; --level) {
        // Each level blends neighbours and leaves one point fewer. With x values 0, 10, 0 and t =
        // 0.5, the first level gives 5, 5 and the second 5. Working upwards in place is sound
        // because work[i + 1] still holds the previous level's point when it is read.
        for (size_t i = 0; i < level; ++i)
            work[i] = Lerp(work[i], work[i + 1], t);
    }
    return work[0];
}

}  // namespace

// --- Tween ---------------------------------------------------------------------------------------

TweenSegment& Tween::Append(TweenProperty property, double seconds, Ease ease) {
    TweenSegment& s = segments_.emplace_back();
    s.property = property;
    s.seconds = seconds;
    s.ease = ease;
    // Planning reads only the property and the length, so callers can fill in targets, setters and
    // callbacks afterwards through the returned reference.
    Plan(segments_.size() - 1);
    return s;
}

Tween& Tween::SetEase(Ease ease) {
    // Easing does not affect the planned steps, so nothing is planned again. With no segment yet,
    // the call has no effect.
    if (!segments_.empty()) segments_.back().ease = ease;
    return *this;
}

Tween& Tween::SetDelay(double seconds) {
    delay_ = std::max(0.0, seconds);
    // The delay shifts the sums of the whole sequence, so planning restarts from the first
    // segment.
    Plan(0);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}

Tween& Tween::SetOwner(const SceneObject* owner) {
    // A managed tween also stands in its owner's list, which has to change together with owner_;
    // writing the field alone would leave the list wrong.
    if (manager_) {
        manager_->ChangeOwner(*this, owner);
    } else {
        owner_ = owner;
    }
    return *this;
}

Tween& Tween::SetAmbient() {
    // busy_ must drop exactly once per tween. A tween that is already ambient has been taken off,
    // and for a killed one Ended has done the counting.
    if (!ambient_ && !killed_ && manager_) --manager_->busy_;
    ambient_ = true;
    return *this;
}

Tween& Tween::AppendMove(Vec2 to, double seconds, Ease ease) {
    Append(TweenProperty::Position, seconds, ease).to = to;
    return *this;
}

Tween& Tween::AppendScale(Vec2 to, double seconds, Ease ease) {
    Append(TweenProperty::Scale, seconds, ease).to = to;
    return *this;
}

Tween& Tween::AppendRotate(float degrees, double seconds, Ease ease) {
    Append(TweenProperty::Rotation, seconds, ease).toValue = degrees;
    return *this;
}

Tween& Tween::AppendFade(float alpha, double seconds, Ease ease) {
    Append(TweenProperty::Alpha, seconds, ease).toValue = alpha;
    return *this;
}

Tween& Tween::AppendPath(std::vector<Vec2> controls, Vec2 to, double seconds, Ease ease) {
    TweenSegment& s = Append(TweenProperty::Path, seconds, ease);
    s.to = to;
    s.controls = std::move(controls);
    return *this;
}

Tween& Tween::AppendInterval(double seconds) {
    Append(TweenProperty::None, seconds, Ease::Linear);
    return *this;
}

Tween& Tween::AppendCallback(std::function<void()> callback) {
    // A None segment of zero length is what Plan treats as instant, so the callback fires on the
    // step where the segment before it ends.
    Append(TweenProperty::None, 0.0, Ease::Linear).callback = std::move(callback);
    return *this;
}

void Tween::Kill() {
    End();
}

void Tween::End() {
    // The guard keeps the manager's counts right when a tween is ended twice, as happens when
    // Finish ends it before the completion callback and again on its way out.
    if (killed_) return;
    killed_ = true;
    if (manager_) manager_->Ended(*this);
}

void Tween::Reset() {
    // What the tween holds goes in the order its destructor would let it go.
    onComplete_ = nullptr;
    // clear() keeps the capacity of both vectors, which is what makes a spare tween cheap to
    // reuse. The manager must call Unlist before Reset, since the node handle, owner and slot that
    // Unlist needs are wiped below.
    runs_.clear();
    segments_.clear();
    node_ = {};
    killed_ = false;
    hasNode_ = false;
    ambient_ = false;
    current_ = 0;
    startStep_ = 0;
    id_ = 0;
    manager_ = nullptr;
    owner_ = nullptr;
    ownerSlot_ = 0;
    delay_ = 0.0;
}

// Every segment ends on the step the resume rule gives for the time summed so far, so a long
// sequence does not drift by rounding each part. A zero-length callback step ends with the
// segment before it. The segments before `first` are planned already: an appended segment
// goes on from the sums of the one before, without planning the sequence again.
void Tween::Plan(size_t first) {
    // One more run per appended segment (a spare tween keeps the buffer's room).
    while (runs_.size() < segments_.size())
        runs_.emplace_back();
    double seconds = delay_;
    int64_t previousEnd = 0;
    // The sums are picked up from the previous run, with negative lengths counted as zero just as
    // in the loop below.
    if (first > 0) {
        const SegmentRun& before = runs_[first - 1];
        seconds = before.beginSeconds + std::max(0.0, segments_[first - 1].seconds);
        previousEnd = before.endStep;
    } else if (delay_ > 0.0) {
        previousEnd = StepsForSeconds(delay_);
    }
    // Sums stay in seconds and only the end of each segment is turned into steps. With a delay of
    // 0.1 and lengths 0.2 and 0.3, the segments begin at 0.1 and 0.3 seconds and end on
    // StepsForSeconds of 0.3 and 0.6.
    for (size_t i = first; i < segments_.size(); ++i) {
        const TweenSegment& s = segments_[i];
        runs_[i].beginStep = previousEnd;
        runs_[i].beginSeconds = seconds;
        seconds += std::max(0.0, s.seconds);
        // Only a None segment can be instant; a move or fade of zero length still takes its end
        // from StepsForSeconds.
        const bool instant = s.property == TweenProperty::None && s.seconds <= 0.0;
        runs_[i].endStep = instant ? previousEnd : StepsForSeconds(seconds);
        previousEnd = runs_[i].endStep;
    }
}

void Tween::Begin(size_t index, Node* node) {
    const TweenSegment& s = segments_[index];
    SegmentRun& run = runs_[index];
    // Callers test this flag first, so the start value is captured once and later steps blend from
    // the same point.
    run.begun = true;
    // Without a node there is nothing to read, so the start comes from the segment itself, as for
    // a Value tween.
    if (!node) {
        run.fromValue = s.fromValue;
        return;
    }
    switch (s.property) {
        case TweenProperty::Position:
        case TweenProperty::Path:
            run.fromVec = node->Position();
            break;
        case TweenProperty::Scale:
            run.fromVec = node->Scale();
            break;
        case TweenProperty::Rotation:
            run.fromValue = node->Rotation();
            break;
        case TweenProperty::Alpha:
            run.fromValue = node->Alpha();
            break;
        case TweenProperty::Value:
            run.fromValue = s.fromValue;
            break;
        case TweenProperty::None:
            break;
    }
}

void Tween::Apply(const TweenSegment& s, const SegmentRun& run, Node* node, float fraction) {
    const float e = Evaluate(s.ease, fraction);
    // Value is handled before the node check because its tweens are created without a node.
    if (s.property == TweenProperty::Value) {
        if (s.setter) s.setter(Lerp(run.fromValue, s.toValue, e));
        return;
    }
    if (!node) return;
    switch (s.property) {
        case TweenProperty::Position:
            node->SetPosition(Lerp(run.fromVec, s.to, e));
            break;
        case TweenProperty::Path: {
            // ReduceBezier overwrites its input, so it gets a fresh copy and the segment's
            // controls survive for the next step. With no controls the copy holds two points and
            // the path is a straight line.
            std::vector<Vec2> points;
            points.reserve(s.controls.size() + 2);
            points.push_back(run.fromVec);
            points.insert(points.end(), s.controls.begin(), s.controls.end());
            points.push_back(s.to);
            node->SetPosition(ReduceBezier(points, e));
            break;
        }
        case TweenProperty::Scale:
            node->SetScale(Lerp(run.fromVec, s.to, e));
            break;
        case TweenProperty::Rotation:
            node->SetRotation(Lerp(run.fromValue, s.toValue, e));
            break;
        case TweenProperty::Alpha:
            node->SetAlpha(Lerp(run.fromValue, s.toValue, e));
            break;
        case TweenProperty::Value:
        case TweenProperty::None:
            break;
    }
}

bool Tween::ChangesProperty(TweenProperty property) const {
    // All segments are searched, including finished ones and those not begun, so a kill by
    // property ends a whole sequence even when just one of its parts matches. A Path counts as
    // Position, but asking for Path does not match a Position segment.
    return std::any_of(segments_.begin(), segments_.end(), [property](const TweenSegment& s) {
        return s.property == property ||
               (property == TweenProperty::Position && s.property == TweenProperty::Path);
    });
}

// --- TweenManager --------------------------------------------------------------------------------

Tween& TweenManager::Add(Node* node) {
    std::unique_ptr<Tween> tween;
    if (spare_.empty()) {
        tween = std::make_unique<Tween>();
    } else {
        tween = std::move(spare_.back());
        spare_.pop_back();
    }
    // Growing ids appended at the back keep tweens_ sorted by id, which Find relies on.
    tween->id_ = nextId_++;
    tween->manager_ = this;
    tween->startStep_ = *currentStep_;
    if (node) {
        tween->node_ = node->GetHandle();
        tween->hasNode_ = true;
        const uint32_t slot = tween->node_.Index();
        // Growing the outer vector can move the inner lists, so no reference to a node's list may
        // be held across a call that adds a tween.
        if (slot >= byNode_.size()) byNode_.resize(slot + 1);
        byNode_[slot].push_back(tween.get());
    }
    ++live_;
    // A new tween counts as busy until SetAmbient takes it off again.
    ++busy_;
    // The reference is to the tween's own heap object, so it survives the move of the pointer and
    // later growth of tweens_.
    Tween& ref = *tween;
    tweens_.push_back(std::move(tween));
    return ref;
}

Tween& TweenManager::MoveTo(Node& node, Vec2 to, double seconds) {
    return Add(&node).AppendMove(to, seconds);
}

Tween& TweenManager::ScaleTo(Node& node, Vec2 to, double seconds) {
    return Add(&node).AppendScale(to, seconds);
}

Tween& TweenManager::RotateTo(Node& node, float degrees, double seconds) {
    return Add(&node).AppendRotate(degrees, seconds);
}

Tween& TweenManager::FadeTo(Node& node, float alpha, double seconds) {
    return Add(&node).AppendFade(alpha, seconds);
}

Tween& TweenManager::PathTo(Node& node, std::vector<Vec2> controls, Vec2 to, double seconds) {
    return Add(&node).AppendPath(std::move(controls), to, seconds);
}

Tween& TweenManager::Sequence(Node& node) {
    return Add(&node);
}

Tween& TweenManager::Value(float from, float to, double seconds,
                           std::function<void(float)> setter) {
    Tween& tween = Add(nullptr);
    TweenSegment& s = tween.Append(TweenProperty::Value, seconds, Ease::Linear);
    // Begin copies fromValue into the run only when the segment starts, so setting it after Append
    // is early enough.
    s.toValue = to;
    s.fromValue = from;
    s.setter = std::move(setter);
    return tween;
}

Tween& TweenManager::DelayedCall(double seconds, std::function<void()> fn) {
    // The function is the tween's completion callback, so segments appended to the returned tween
    // postpone it. Even with 0 seconds it waits for a later step, because Advance skips a tween
    // whose elapsed count is 0.
    return Add(nullptr).AppendInterval(seconds).OnComplete(std::move(fn));
}

void TweenManager::Finish(Tween& tween, bool fireCallbacks) {
    // A tween whose node is already gone skips the jump and its callbacks and is simply ended.
    Node* node = tween.hasNode_ ? tween.node_.Get() : nullptr;
    if (fireCallbacks && (!tween.hasNode_ || node)) {
        // Jump to the end: every remaining segment lands on its end value and fires.
        for (; tween.current_ < tween.segments_.size() && !tween.killed_; ++tween.current_) {
            const size_t i = tween.current_;
            // A segment that had begun keeps its captured start; the others take theirs now, from
            // where the previous end value left the node.
            if (!tween.runs_[i].begun) tween.Begin(i, node);
            Tween::Apply(tween.segments_[i], tween.runs_[i], node, 1.0f);
            // The callback is copied out because it may append to this same tween, and growing
            // segments_ would move the function while it runs.
            if (auto callback = tween.segments_[i].callback) callback();
            if (tween.hasNode_) node = tween.node_.Get();
            if (tween.hasNode_ && !node) break;
        }
        if (!tween.killed_ && tween.onComplete_) {
            // Ending first means the callback finds this tween inactive, and killing it again from
            // there does nothing.
            tween.End();
            auto callback = std::move(tween.onComplete_);
            callback();
        }
    }
    tween.End();
}

void TweenManager::Advance() {
    const int64_t now = *currentStep_;
    // While this count is above zero no sweep runs, so tweens met in this pass stay in place even
    // if a callback kills them or calls Advance itself.
    ++running_;
    // Tweens created by callbacks during this pass wait for the next step (their start is now).
    for (size_t t = 0; t < tweens_.size(); ++t) {
        // Indexing is needed because callbacks may grow tweens_, which would invalidate iterators;
        // the tween itself does not move.
        Tween& tween = *tweens_[t];
        if (tween.killed_) continue;
        const int64_t elapsed = now - tween.startStep_;
        if (elapsed <= 0) continue;
        Node* node = tween.hasNode_ ? tween.node_.Get() : nullptr;
        if (tween.hasNode_ && !node) {
            tween.End();  // its node is gone: nothing left to show or report
            continue;
        }
        // One step can finish several segments. A segment begins on the step where the one before
        // it ends, so the loop goes on until it meets one that is not due or still in progress.
        for (;;) {
            const size_t i = tween.current_;
            if (i >= tween.segments_.size()) {
                // Every segment has ended (a callback may have killed it or added one more).
                if (!tween.killed_) {
                    tween.End();
                    if (tween.onComplete_) {
                        auto callback = std::move(tween.onComplete_);
                        callback();
                    }
                }
                break;
            }
            const TweenSegment& s = tween.segments_[i];
            const auto& run = tween.runs_[i];
            if (elapsed < run.beginStep) break;
            if (!run.begun) tween.Begin(i, node);
            if (elapsed >= run.endStep) {
                Tween::Apply(s, run, node, 1.0f);
                // The index moves on before the callback runs, so a callback that kills this tween
                // with completion does not fire the same segment again.
                ++tween.current_;
                if (s.callback) {
                    // Copied for the same reason as in Finish. After the call s and run may
                    // dangle, so the loop fetches them again on its next turn.
                    auto callback = s.callback;
                    callback();
                }
                if (tween.killed_) break;
                // The callback may have destroyed the node, so the pointer is looked up again
                // before another segment uses it.
                if (tween.hasNode_ && !(node = tween.node_.Get())) {
                    tween.End();
                    break;
                }
                continue;
            }
            // A pause (a delayed call's wait, a gap in a sequence) shows nothing until it ends.
            if (s.property == TweenProperty::None) break;
            // Progress is measured from the exact start in seconds, not from beginStep. At 0.15
            // seconds, a segment of 0.2 that began at 0.1 is a quarter done. The clamp covers
            // steps that fall outside the exact span.
            const double seconds = static_cast<double>(elapsed) * kStepSeconds - run.beginSeconds;
            const float fraction =
                s.seconds > 0.0 ? static_cast<float>(std::clamp(seconds / s.seconds, 0.0, 1.0))
                                : 1.0f;
            Tween::Apply(s, run, node, fraction);
            break;
        }
    }
    // Only the outermost pass sweeps.
    if (--running_ == 0) Sweep();
}

void TweenManager::Sweep() {
    if (unswept_ == 0) return;
    unswept_ = 0;
    // Survivors slide down over the gaps in order. With A, an ended B and C, C moves from index 2
    // to 1 and kept ends at 2. Find's binary search depends on that order.
    size_t kept = 0;
    for (size_t i = 0; i < tweens_.size(); ++i) {
        if (tweens_[i]->killed_) {
            Unlist(*tweens_[i]);
            tweens_[i]->Reset();
            spare_.push_back(std::move(tweens_[i]));
        } else if (kept++ != i) {
            tweens_[kept - 1] = std::move(tweens_[i]);
        }
    }
    tweens_.resize(kept);
}

void TweenManager::Ended(const Tween& tween) {
    --live_;
    ++unswept_;
    // SetAmbient has already lowered busy_ for an ambient tween.
    if (!tween.ambient_) --busy_;
}

// Owner lists are unordered: a tween leaves its list by taking the last one's place. An
// emptied list stays for the owner's next tween (a candy starts one on every landing) until
// the owner is destroyed.
void TweenManager::ChangeOwner(Tween& tween, const SceneObject* owner) {
    if (tween.owner_ == owner) return;
    if (tween.owner_) {
        // The lookup needs no check: a tween that names an owner is in that owner's list, and
        // KillOwner clears owner_ before it erases the list.
        std::vector<Tween*>& list = byOwner_.find(tween.owner_)->second;
        Tween* last = list.back();
        // Removing A from A, B, C puts C in slot 0 and records that slot in C. If the tween is
        // itself the last, it is copied onto itself and then popped.
        list[tween.ownerSlot_] = last;
        last->ownerSlot_ = tween.ownerSlot_;
        list.pop_back();
    }
    tween.owner_ = owner;
    if (owner) {
        std::vector<Tween*>& list = byOwner_[owner];
        tween.ownerSlot_ = list.size();
        list.push_back(&tween);
    }
}

void TweenManager::Unlist(Tween& tween) {
    ChangeOwner(tween, nullptr);
    // Unlike an owner's list, a node's list keeps its order, so the entry is erased rather than
    // swapped.
    if (tween.hasNode_) std::erase(byNode_[tween.node_.Index()], &tween);
}

Tween* TweenManager::Find(TweenId id) const {
    auto at =
        std::lower_bound(tweens_.begin(), tweens_.end(), id,
                         [](const auto& tween, TweenId wanted) { return tween->id_ < wanted; });
    // Ended tweens still waiting for a sweep are found by the search but reported as absent.
    if (at == tweens_.end() || (*at)->id_ != id || (*at)->killed_) return nullptr;
    return at->get();
}

void TweenManager::Kill(TweenId id, bool complete) {
    if (Tween* tween = Find(id)) {
        // Completion callbacks run inside Finish, and the raised count stops them from sweeping
        // away the tween in use. The ended tween itself is left for a later sweep.
        ++running_;
        Finish(*tween, complete);
        --running_;
    }
}

void TweenManager::KillOwner(const SceneObject* owner) {
    if (!owner) return;
    auto listed = byOwner_.find(owner);
    if (listed == byOwner_.end()) return;
    // The owner goes: its list with it, its tweens no longer naming it.
    for (Tween* tween : listed->second) {
        // End fires no callback and leaves the owner lists alone, so this list cannot change
        // during the walk.
        tween->End();
        tween->owner_ = nullptr;
    }
    byOwner_.erase(listed);
}

// The node's list is read afresh on every turn: a completion callback may start tweens on this
// node (they are killed too, as they come after) or on others (which may move the lists).
void TweenManager::KillNode(const Node& node, bool complete,
                            std::optional<TweenProperty> property) {
    const Handle<Node> handle = node.GetHandle();
    const uint32_t slot = handle.Index();
    ++running_;
    // Ended tweens keep their places while running_ is raised, so the index stays valid; new
    // tweens join at the end.
    for (size_t i = 0; slot < byNode_.size() && i < byNode_[slot].size(); ++i) {
        Tween& tween = *byNode_[slot][i];
        if (tween.killed_ || !(tween.node_ == handle)) continue;
        if (property && !tween.ChangesProperty(*property)) continue;
        Finish(tween, complete);
    }
    --running_;
}

void TweenManager::KillAll() {
    for (auto& tween : tweens_)
        tween->End();
    // When called from a callback, the tweens are only flagged here and the outer pass still holds
    // valid objects.
    if (running_ == 0) Sweep();
}

bool TweenManager::IsActive(TweenId id) const {
    return Find(id) != nullptr;
}

size_t TweenManager::Count() const {
    // Not the size of tweens_, which also includes ended tweens awaiting a sweep.
    return live_;
}

size_t TweenManager::CountBusy() const {
    return busy_;
}

}  // namespace bonbon::engine
