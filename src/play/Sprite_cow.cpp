/*
 * Plays a creature's clips on one scene node: Show swaps the pose picture while the animator moves
 * the node. The constructor loads the clip data, builds node and animator and starts the idle
 * loop; a one-shot that finishes hands back to PlayStatic. The waiter of the current one-shot sits
 * in reactionEnd_, and EndReaction tells it before the next clip's waiter is stored.
 */
#include "play/Sprite_cow.h"

#include "core/DataManager.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "play/CreatureLayout.h"

namespace bonbon {
namespace {

constexpr const char* kClipsResource = "Data/CreatureClips";

}  // namespace

Sprite_cow::Sprite_cow(std::string kind, engine::Vec2 at, float size, int order)
    : kind_(std::move(kind)), size_{size, size} {
    std::string problem;
    if (auto text = DataManager::Get().resources->LoadText(kClipsResource, &problem)) {
        clips_.LoadJson(*text, kClipsResource);
    } else {
        engine::Log(std::string(kClipsResource) + ": " + problem + "; the figures stand still");
    }
    engine::Node& node = CreateNode(nullptr, engine::Space::Ui);
    node.name = "Sprite_cow " + kind_;
    node.SetPosition(at);
    node.SetSorting(kCreatureLayer, order);
    node_ = node.GetHandle();
    animator_ = GetRuntime().Animations().Create(node, this);
    PlayStatic();
}

void Sprite_cow::Show(const std::string& clip) {
    current_ = clip;
    if (engine::Node* node = node_.Get()) {
        node->SetPicture("Pictures/creature/" + kind_ + "_" + clip, size_);
    }
}

void Sprite_cow::PlayStatic() {
    EndReaction();
    Show(kStatic);
    engine::Animator* animator = animator_.Get();
    const engine::Clip* clip = clips_.Find(kStatic);
    // The idle loop only breathes: the window may draw it a few times a second.
    if (animator != nullptr && clip != nullptr) animator->PlayAmbient(*clip);
}

void Sprite_cow::PlayOnce(const std::string& name, std::function<void()> onEnd) {
    engine::Animator* animator = animator_.Get();
    const engine::Clip* clip = clips_.Find(name);
    // A reaction cut short by another has ended all the same: whoever waits on it goes on.
    EndReaction();
    // Nothing is shown or started here, so current_ keeps its clip; onEnd still runs, or a caller
    // waiting on the reaction would never go on.
    if (animator == nullptr || clip == nullptr) {
        engine::Log("creature " + kind_ + ": no clip '" + name + "'; the reaction is skipped");
        if (onEnd) onEnd();
        return;
    }
    reactionEnd_ = std::move(onEnd);
    Show(name);
    // The waiter is told through PlayStatic, whose EndReaction runs before current_ changes to
    // "static".
    animator->Play(*clip, [this] { PlayStatic(); });
}

// The slot is emptied before the call, so a waiter that starts another clip from inside its
// callback is not called a second time.
void Sprite_cow::EndReaction() {
    std::function<void()> ended = std::move(reactionEnd_);
    reactionEnd_ = nullptr;
    if (ended) ended();
}

void Sprite_cow::PlayLoseAn(bool bcontinue, LevelsType kind) {
    // A walking figure is left alone even when moves were bought.
    if (current_ == kWalk) return;
    if (bcontinue) {
        PlayStatic();
        return;
    }
    switch (kind) {
        case LevelsType::COMMON:
            PlayOnce(kSad);
            break;
        case LevelsType::WOLF:
            PlayOnce(kHappy);
            break;
        case LevelsType::TIGER:
            PlayOnce(kAngry);
            break;
        default:
            break;
    }
}

}  // namespace bonbon
