// UnlookPanel: the booster-unlock panel (panel kind Unlook) that the game scene opens instead of
// the win screen when the level just won unlocked a booster (PassLevel::FreeDropsID). A gift box
// opens with the "reward" sound; at its "use" moment the booster shows with the claim button.
// Claim (once per panel) flies the booster to its button on the booster bar while the panel
// leaves; on arrival the bar shows the booster unlocked and the win screen opens. The flight
// belongs to the booster bar, so it outlives the panel and dies with the game screen.
#pragma once

#include <string>

#include "engine/Node.h"
#include "shell/BasePanel.h"

namespace bonbon {

class UnlookPanel final : public BasePanel {
  public:
    static UnlookPanel* panel;
    ~UnlookPanel() override;

    static constexpr double kUseSeconds = 0.9;     // the box's "use" moment after it starts
    static constexpr double kFlightSeconds = 0.8;  // the booster's flight to its button

    // The booster of the unlock order (1 spoon, 2 shuffle, 3 brush, 4 dropper, 5 cream).
    int index = 1;

    void OnS_ClaimButton();
    // The back key: claims once the claim button shows.
    void OnS_CloseButton() override;
    BtnAnimationBase& ClaimButton() const { return *claimButton_; }

  protected:
    void Bind() override;
    void InitUI() override;
    void OnUpdate() override;

  private:
    // The gift box's clip: it shakes, the lid lifts off, and its "use" event fires.
    void PlayBoxAdd();
    void OnBoxEvent(const std::string& name);
    // On the booster's arrival at its button.
    static void Unskill(int index);

    bool boxStarted_ = false;
    engine::Node* title_ = nullptr;
    engine::Node* box_ = nullptr;
    engine::Node* lid_ = nullptr;
    engine::Node* skillImg_ = nullptr;   // the booster picture
    engine::Node* skillImgS_ = nullptr;  // its glow
    engine::Node* btnText_ = nullptr;
    BtnAnimationBase* claimButton_ = nullptr;
};

}  // namespace bonbon
