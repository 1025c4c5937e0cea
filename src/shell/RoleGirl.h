// RoleGirl: `GIRL`, the girl who dances on the win screen. The win panel makes her under its
// root, behind its frame, hidden; Generate() shows her popping up with "role_girl_generate" and,
// when that ends, loops "role_girl_dance" while her sparkles (`role_girl_win_dance_lizi`) are
// thrown into the air on the beat. She is drawn in parts (body, arms, head) that turn about
// their joints; each part plays the clip's track set named "<clip>/<part>", the figure as a
// whole the clip itself (pictures, layout and clips: tools/make_stage_art.py).
//
// She never shows her rest pose: she is made hidden and is shown only once the first clip has
// set its first pose. She goes with the panel (and so with the scene); her dance and sparkles
// run only while she is on the screen.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ClipAnimation.h"
#include "engine/Handle.h"
#include "engine/Node.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"

namespace bonbon {

class RoleGirl : public engine::SceneObject {
  public:
    static constexpr const char* kGenerate = "role_girl_generate";
    static constexpr const char* kDance = "role_girl_dance";
    static constexpr double kSparkleBeat = 0.6;  // seconds between two throws of sparkles

    // Her feet at the origin of `stand` (Ui), drawn at `scale` and sorted like `stand`.
    RoleGirl(engine::Node& stand, float scale);

    // Shows her and plays the pop-up, then the endless dance. Once only.
    void Generate();
    // The clip the whole figure plays ("" before Generate).
    const std::string& CurrentAnimation() const { return current_; }
    engine::Node* Figure() const { return figure_.Get(); }

  private:
    // Plays `clip` on the figure and each part's "<clip>/<part>"; `done` when the figure's ends.
    void Play(const std::string& clip, std::function<void()> done = {});
    engine::Routine Sparkles();

    engine::ClipLibrary clips_;
    engine::Handle<engine::Node> figure_;
    struct Limb {
        std::string name;
        engine::Handle<engine::Animator> animator;
    };
    engine::Handle<engine::Animator> figureAnimator_;
    std::vector<Limb> parts_;
    std::string current_;
    float scale_;
};

}  // namespace bonbon
