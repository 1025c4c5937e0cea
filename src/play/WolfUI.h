// WolfUI: the boss display of a boss level: a frame in the creature band with the boss's
// hit-point bar and its percentage. The level controller sets the share of hit points left
// (SetBlood) and starts the bar draining towards it (UpdateBlood); the bar then steps down by
// 0.01 every 0.03 s and never below that share. Once it has drained to empty it shows "0%",
// tells the controller that the boss is beaten and removes itself. Registers in `action` while
// it lives. The boss figure is a Sprite_cow of its own; the boss's objective boxes are the
// HUD's boxes. A boss without boxes, worn down by plain candies, shows the candies and the hits
// still to deal over its bar instead.
#pragma once

#include <string>

#include "engine/Handle.h"
#include "engine/Node.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"

namespace bonbon {

class WolfUI : public engine::SceneObject {
  public:
    static inline WolfUI* action = nullptr;
    static inline std::string static_fBlood;  // the percentage shown while draining

    // `hitsByCandies`: the boss has no objective boxes (the candy row and the hits left show).
    explicit WolfUI(bool hitsByCandies);
    ~WolfUI() override;

    // The share of hit points to drain to: `fBlood` while `power` (hit points left, rounded up)
    // is 1 or more, else 0; the percentage text follows it.
    void SetBlood(int power, float fBlood);
    // Starts the bar draining towards the share set last.
    void UpdateBlood() { isUpdateSwtich = true; }

    float f_aspirine = 1.0f;      // the fill shown
    float f_Now_blood = 0.0f;     // the fill to reach
    bool isUpdateSwtich = false;  // draining

  private:
    engine::Routine Drain();
    void ShowHitsLeft(int hits);
    void ShowFill(float fill, const std::string& text);

    engine::Handle<engine::Node> wolfBlood;     // the fill
    engine::Handle<engine::Node> txtwolfBlood;  // the percentage
    engine::Handle<engine::Node> bloodImage;    // the bar's trough
    engine::Handle<engine::Node> hitsLeft_;     // "x 115" beside the candy row, or none
};

}  // namespace bonbon
