/*
 * Reads named clips and plays them on nodes, step by step. The library parses JSON, sorts keys and
 * events by time and stores the clips; an animator plays its own copy, so later library changes do
 * not touch it. Position in a clip is the shared step counter minus the animator's start step.
 * Callbacks may play, stop, create or remove animators during the walk, so removal first marks an
 * animator and frees it after the walk ends.
 */
#include "engine/ClipAnimation.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/FrameTime.h"
#include "engine/Log.h"

namespace bonbon::engine {

// --- library -------------------------------------------------------------------------------------

void ClipLibrary::Add(Clip clip) {
    // Advance and ApplyTracks rely on time order; a stable sort keeps entries of equal time as
    // listed.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    for (auto& track : clip.tracks) {
        std::stable_sort(track.keys.begin(), track.keys.end(),
                         [](const ClipKey& a, const ClipKey& b) { return a.time < b.time; });
    }
    // The key is a copy, so the stored clip keeps its own name when moved in.
    std::string name = clip.name;
    clips_.insert_or_assign(std::move(name), std::move(clip));
}

const Clip* ClipLibrary::Find(std::string_view name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : &it->second;
}

namespace {

std::optional<ClipChannel> ChannelNamed(std::string_view name) {
    if (name == "scale") return ClipChannel::Scale;
    if (name == "scaleX") return ClipChannel::ScaleX;
    if (name == "scaleY") return ClipChannel::ScaleY;
    if (name == "alpha") return ClipChannel::Alpha;
    if (name == "rotation") return ClipChannel::Rotation;
    if (name == "x") return ClipChannel::X;
    if (name == "y") return ClipChannel::Y;
    return std::nullopt;
}

// Reads one clip; an empty string on success, else the problem.
std::string ReadClip(const nlohmann::json& j, Clip& clip) {
    if (!j.is_object()) return "a clip is not an object";
    if (!j.contains("name") || !j["name"].is_string()) return "a clip has no \"name\" text";
    clip.name = j["name"].get<std::string>();
    const std::string where = "clip \"" + clip.name + "\": ";
    if (!j.contains("duration") || !j["duration"].is_number()) {
        return where + "no \"duration\" number";
    }
    clip.duration = j["duration"].get<double>();
    // Zero is accepted: such a clip still lasts one step, the minimum StepsForSeconds returns.
    if (clip.duration < 0.0) return where + "negative \"duration\"";
    if (j.contains("loop")) {
        if (!j["loop"].is_boolean()) return where + "\"loop\" is not true or false";
        clip.loop = j["loop"].get<bool>();
    }
    // A missing list reads as an empty array, so events, tracks and a track's keys are optional.
    for (const auto& e : j.value("events", nlohmann::json::array())) {
        if (!e.is_object() || !e.contains("time") || !e["time"].is_number() ||
            !e.contains("name") || !e["name"].is_string()) {
            return where + "an event needs a \"time\" number and a \"name\" text";
        }
        clip.events.push_back({e["time"].get<double>(), e["name"].get<std::string>()});
    }
    for (const auto& t : j.value("tracks", nlohmann::json::array())) {
        if (!t.is_object() || !t.contains("channel") || !t["channel"].is_string()) {
            return where + "a track needs a \"channel\" text";
        }
        auto channel = ChannelNamed(t["channel"].get<std::string>());
        if (!channel) return where + "unknown channel \"" + t["channel"].get<std::string>() + "\"";
        ClipTrack track{*channel, {}};
        for (const auto& k : t.value("keys", nlohmann::json::array())) {
            if (!k.is_array() || k.size() != 2 || !k[0].is_number() || !k[1].is_number()) {
                return where + "a key is not a [time, value] pair";
            }
            track.keys.push_back({k[0].get<double>(), k[1].get<float>()});
        }
        clip.tracks.push_back(std::move(track));
    }
    return {};
}

}  // namespace

bool ClipLibrary::LoadJson(std::string_view text, std::string_view sourceName) {
    const auto fail = [sourceName](const std::string& problem) {
        Log("clips " + std::string(sourceName) + ": " + problem);
        return false;
    };
    // The last argument turns parse exceptions off; bad text comes back as a discarded value.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) return fail("not valid JSON");
    if (!doc.is_object() || !doc.contains("clips") || !doc["clips"].is_array()) {
        return fail("no \"clips\" array");
    }
    // Clips gather here first, so a failure in a later one leaves the library as it was.
    std::vector<Clip> clips;
    for (const auto& j : doc["clips"]) {
        Clip clip;
        if (std::string problem = ReadClip(j, clip); !problem.empty()) return fail(problem);
        clips.push_back(std::move(clip));
    }
    for (auto& clip : clips)
        Add(std::move(clip));
    return true;
}

// --- animator ------------------------------------------------------------------------------------

void Animator::Play(const Clip& clip, std::function<void()> onComplete) {
    clip_ = clip;
    playing_ = true;
    ambient_ = false;
    startStep_ = *currentStep_;
    nextEvent_ = 0;
    onComplete_ = std::move(onComplete);
    // Shows the first frame at once; Advance does nothing until the step counter moves on.
    ApplyTracks(0.0);
}

void Animator::PlayAmbient(const Clip& clip) {
    Play(clip);
    // Set after Play, which clears the flag.
    ambient_ = true;
}

void Animator::Play(std::string_view clipName, std::function<void()> onComplete) {
    const Clip* clip = library_ ? library_->Find(clipName) : nullptr;
    if (!clip) {
        LogOnce("clip " + std::string(clipName),
                "clip \"" + std::string(clipName) + "\" not found");
        Stop();
        return;
    }
    Play(*clip, std::move(onComplete));
}

// The node keeps its current pose, and the pending callback is dropped without firing.
void Animator::Stop() {
    playing_ = false;
    onComplete_ = nullptr;
}

// Finds the first key later than `seconds` and blends from the key before it. With keys [0,1],
// [0.5,1.1], [1,1], a time of 0.25 s gives t = 0.5 and the value 1.05. Tracks apply in list order,
// so a later one overrides an earlier one on the same property.
void Animator::ApplyTracks(double seconds) {
    Node* node = node_.Get();
    if (!node) return;
    for (const ClipTrack& track : clip_.tracks) {
        if (track.keys.empty()) continue;
        float value = track.keys.front().value;
        if (seconds >= track.keys.back().time) {
            value = track.keys.back().value;
        } else {
            for (size_t i = 1; i < track.keys.size(); ++i) {
                const ClipKey& a = track.keys[i - 1];
                const ClipKey& b = track.keys[i];
                if (seconds < b.time) {
                    const double span = b.time - a.time;
                    // Times before the first key clamp to t = 0. Two keys at one time have no
                    // span, so t is 1 instead of a division by zero.
                    const float t = span > 0.0
                                        ? static_cast<float>(std::max(0.0, seconds - a.time) / span)
                                        : 1.0f;
                    value = Lerp(a.value, b.value, t);
                    break;
                }
            }
        }
        switch (track.channel) {
            case ClipChannel::Scale:
                node->SetScale(value);
                break;
            case ClipChannel::ScaleX:
                node->SetScale({value, node->Scale().y});
                break;
            case ClipChannel::ScaleY:
                node->SetScale({node->Scale().x, value});
                break;
            case ClipChannel::Alpha:
                node->SetAlpha(value);
                break;
            case ClipChannel::Rotation:
                node->SetRotation(value);
                break;
            case ClipChannel::X:
                node->SetPosition({value, node->Position().y});
                break;
            case ClipChannel::Y:
                node->SetPosition({node->Position().x, value});
                break;
        }
    }
}

// A 1 s clip started on step 100 ends on step 160; its event at 0.5 s fires on step 130.
void Animator::Advance(int64_t now) {
    if (!playing_ || removed_) return;
    const int64_t elapsed = now - startStep_;
    if (elapsed <= 0) return;
    const int64_t endStep = StepsForSeconds(clip_.duration);
    // Reveals whether a listener started another clip: elapsed is above 0 here, so a new start
    // step differs from this one.
    const int64_t playedStart = startStep_;
    // Events due by this step, in time order; a listener may replace or stop the clip.
    while (nextEvent_ < clip_.events.size() &&
           StepsForSeconds(clip_.events[nextEvent_].time) <= std::min(elapsed, endStep)) {
        // The name is copied and the index moved on before the call, since the listener may
        // replace clip_ and its events. The cap at endStep leaves out events past the end: in a 1
        // s clip, one at 2 s is due at step 120, beyond 60.
        const std::string name = clip_.events[nextEvent_++].name;
        if (listener_) listener_(name);
        if (!playing_ || removed_ || startStep_ != playedStart) return;
    }
    if (elapsed < endStep) {
        ApplyTracks(static_cast<double>(elapsed) * kStepSeconds);
        return;
    }
    ApplyTracks(clip_.duration);
    if (clip_.loop) {
        // The restart comes before the callback, so a Play or Stop made there stands.
        startStep_ = now;
        nextEvent_ = 0;
        if (onComplete_) {
            auto callback = onComplete_;  // kept: it fires again at the end of every pass
            callback();
        }
        return;
    }
    // Cleared first so the callback can start the next clip; moving the function out keeps it
    // alive when Play assigns onComplete_.
    playing_ = false;
    if (onComplete_) {
        auto callback = std::move(onComplete_);
        callback();
    }
}

// --- system --------------------------------------------------------------------------------------

Handle<Animator> AnimationSystem::Create(Node& node, const SceneObject* owner) {
    auto animator = std::make_unique<Animator>();
    animator->library_ = library_;
    animator->currentStep_ = currentStep_;
    animator->node_ = node.GetHandle();
    animator->owner_ = owner;
    Handle<Animator> handle = table_.Add(animator.get());
    animator->self_ = handle;
    if (owner) byOwner_[owner].push_back(animator.get());
    animators_.push_back(std::move(animator));
    return handle;
}

void AnimationSystem::Remove(const Handle<Animator>& animator) {
    if (Animator* a = animator.Get()) {
        Retire(*a);
        Compact();
    }
}

void AnimationSystem::RemoveOwner(const SceneObject* owner) {
    if (!owner) return;
    auto listed = byOwner_.find(owner);
    if (listed == byOwner_.end()) return;
    for (Animator* a : listed->second) {
        // Retired animators stay listed until Compact; retiring one twice would count it twice.
        if (!a->removed_) Retire(*a);
    }
    Compact();
}

void AnimationSystem::RemoveAll() {
    for (auto& a : animators_) {
        if (!a->removed_) Retire(*a);
    }
    Compact();
}

// An animator whose node is gone stays in the list until the next Advance, so the node is checked
// too.
bool AnimationSystem::AnyPlaying() const {
    return std::any_of(animators_.begin(), animators_.end(), [](const auto& a) {
        return !a->removed_ && a->playing_ && !a->ambient_ && a->node_.Get();
    });
}

bool AnimationSystem::AnyAmbientPlaying() const {
    return std::any_of(animators_.begin(), animators_.end(), [](const auto& a) {
        return !a->removed_ && a->playing_ && a->ambient_ && a->node_.Get();
    });
}

void AnimationSystem::Advance() {
    const int64_t now = *currentStep_;
    // While this is above 0 Compact returns at once, so a callback that removes animators frees
    // none during the walk. A count, unlike a flag, allows nested calls.
    ++advancing_;
    // Walks by index because a callback may create an animator and grow the vector. A new one is
    // reached in this same walk, but if it is playing its elapsed count is 0 and it waits for the
    // next step.
    for (size_t i = 0; i < animators_.size(); ++i) {
        Animator& a = *animators_[i];
        if (a.removed_) continue;
        if (!a.node_.Get()) {  // its node is gone
            Retire(a);
            continue;
        }
        a.Advance(now);
    }
    --advancing_;
    Compact();
}

// The handle goes absent at once, though the animator's memory remains until Compact.
void AnimationSystem::Retire(Animator& animator) {
    animator.removed_ = true;
    ++retired_;
    table_.Remove(animator.self_);
}

void AnimationSystem::Compact() {
    if (advancing_ > 0 || retired_ == 0) return;
    retired_ = 0;
    // Owner lists hold raw pointers, so they are cleared before the animators are freed. An
    // owner's entry goes with its last animator, so the lookup succeeds for the earlier ones.
    for (const auto& a : animators_) {
        if (!a->removed_ || !a->owner_) continue;
        auto listed = byOwner_.find(a->owner_);
        std::erase(listed->second, a.get());
        if (listed->second.empty()) byOwner_.erase(listed);
    }
    std::erase_if(animators_, [](const auto& a) { return a->removed_; });
}

}  // namespace bonbon::engine
