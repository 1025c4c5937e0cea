// GameCurtain: the theatre curtain over the board at the start of a level. The game scene makes
// it with the board; its two halves `left` and `right` take their closed still poses at once
// ("fx_lianzi_close_static_L" / "_R"), so the first frame shows the HUD above a closed curtain.
// The level intro's close routine opens it (Playlianzi: "fx_lianzi_open_L" / "_R"): each half
// gathers towards its own edge and fades, then both are hidden and nothing of the curtain
// animates any more. The win screen hides it (Hide) in case it never opened.
//
// It covers the board only: the HUD above and the booster bar below draw clear of it, and it
// takes no touches.
#pragma once

#include "engine/ClipAnimation.h"
#include "engine/Handle.h"
#include "engine/Node.h"
#include "engine/SceneObject.h"

namespace bonbon {

class GameCurtain : public engine::SceneObject {
  public:
    static GameCurtain* action;
    // Where it hangs (logical pixels): from under the HUD to the top of the booster bar.
    static constexpr float kTop = 360.0f;
    static constexpr float kHeight = 700.0f;

    GameCurtain();
    ~GameCurtain() override;

    // Opens the curtain; once open, both halves are hidden. A second call does nothing.
    void Playlianzi();
    void Hide();
    // Whether any half still shows.
    bool Shown() const;
    engine::Node* Left() const { return left_.Get(); }
    engine::Node* Right() const { return right_.Get(); }

  private:
    // A half hung from its outer edge at `edgeX`, its cloth's centre `inward` (signed) from
    // there, in its closed still pose.
    engine::Handle<engine::Node> MakeHalf(const char* side, float edgeX, float inward,
                                          engine::Handle<engine::Animator>& animator);

    engine::ClipLibrary clips_;
    engine::Handle<engine::Node> left_;
    engine::Handle<engine::Node> right_;
    engine::Handle<engine::Animator> leftAnimator_;
    engine::Handle<engine::Animator> rightAnimator_;
    bool opening_ = false;
};

}  // namespace bonbon
