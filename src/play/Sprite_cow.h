// Sprite_cow: one creature figure of a level: the boss of a boss level, the creature of a
// creature level, or an animal to rescue. It shows the pose picture of the clip it plays
// ("Pictures/creature/<kind>_<clip>") and moves it by the clip's tracks; the clips and their
// durations come from "Data/CreatureClips" (the attack waits on them). "static" loops; every
// other clip plays once and then returns to "static".
//
// Created and addressed by the level controller (PassLevelCreatures.cpp), which holds it by a
// checked handle and tests it before every call. Deciding when a figure reacts is the
// controller's; this class only plays.
#pragma once

#include <functional>
#include <string>

#include "core/LevelsType.h"
#include "engine/ClipAnimation.h"
#include "engine/Geometry.h"
#include "engine/SceneObject.h"

namespace bonbon {

class Sprite_cow : public engine::SceneObject {
  public:
    static constexpr const char* kStatic = "static";  // idle, looping
    static constexpr const char* kAngry = "angry";
    static constexpr const char* kReady = "ready";
    static constexpr const char* kSad = "sad";
    static constexpr const char* kHappy = "happy";
    static constexpr const char* kWalk = "walk";

    // A figure of `kind` ("wolf", "cow", an animal name) centred at `at` on the screen (logical
    // pixels), `size` wide and high, drawn at sorting order `order` of the HUD's layer.
    Sprite_cow(std::string kind, engine::Vec2 at, float size, int order);

    // Plays `clip` once (a one-shot) and then "static" again; `onEnd` is told when the one-shot
    // ends or another clip cuts it short. A clip the data does not have is logged and ends at
    // once.
    void PlayOnce(const std::string& clip, std::function<void()> onEnd = {});
    // Loops "static".
    void PlayStatic();
    // The clip now playing ("static" between reactions).
    const std::string& CurrentAnimation() const { return current_; }

    // The reaction when the moves have run out: nothing while walking; with moves bought
    // (`bcontinue`) "static"; else once the reaction of the level kind: "sad" on a common level
    // (an animal), "happy" on a boss level, "angry" on a creature level.
    void PlayLoseAn(bool bcontinue, LevelsType kind);
    void PlayAnimationForHappy_Wolf() { PlayOnce(kHappy); }
    // The boss is beaten: it plays "sad".
    void finishSpriteNumberLang(float) { PlayOnce(kSad); }

    const std::string& Kind() const { return kind_; }

  private:
    void Show(const std::string& clip);
    // Tells the waiter of the reaction playing, if any, that it has ended.
    void EndReaction();

    std::string kind_;
    engine::Vec2 size_;
    engine::ClipLibrary clips_;
    engine::Handle<engine::Node> node_;
    engine::Handle<engine::Animator> animator_;
    std::string current_;
    std::function<void()> reactionEnd_;  // the waiter of the one-shot playing
};

}  // namespace bonbon
