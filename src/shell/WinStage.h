// WinStage: the game screen making way for the win screen. The game scene hands it the parts of
// its screen when the board is built: the header ("TopParent1"), the interface of the attempt
// (`GameUIPanel`: the HUD, the booster bar, the creatures and whatever else the attempt's objects
// put on the screen) and the board root (`ScreenPanel`). When the win screen opens it calls
// MoveWin: the three slide to world y -16 (off the bottom of the screen) in kSlideSeconds and the
// curtain is hidden. The girl who dances there is the win screen's own (RoleGirl).
//
// The slide's tweens are this object's: they go with the scene, so leaving the win screen in
// the middle of the slide touches nothing that is gone.
#pragma once

#include <vector>

#include "engine/Handle.h"
#include "engine/Node.h"
#include "engine/SceneObject.h"

namespace bonbon {

class WinStage : public engine::SceneObject {
  public:
    static WinStage* action;
    static constexpr float kWorldY = -16.0f;  // where the screen slides to, world units
    static constexpr double kSlideSeconds = 0.6;

    explicit WinStage(std::vector<engine::Handle<engine::Node>> screen);
    ~WinStage() override;

    // Slides the game screen away and hides the curtain. Once only.
    void MoveWin();
    // The y a node of the screen ends at: kWorldY, in its space's units.
    float SlideTarget(const engine::Node& node) const;
    const std::vector<engine::Handle<engine::Node>>& Screen() const { return screen_; }

  private:
    std::vector<engine::Handle<engine::Node>> screen_;
    bool moved_ = false;
};

}  // namespace bonbon
