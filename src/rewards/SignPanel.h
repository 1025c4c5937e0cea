// SignPanel: the sign-in calendar (panel kind Sign): seven day cards with their rewards and
// claimed marks, today's card lit, and the claim button, which claims the next day of the run
// once, shows it paid and closes the panel three seconds later. Opened from the map's sign-in
// button and by the map's automatic panel sequence. The day is fixed when the panel opens, so a
// panel left open over midnight claims the day it was opened on. The rules (which day, the run,
// what it pays) are SignIn's; this shows them and refreshes the map after a claim.
#pragma once

#include <array>
#include <string>

#include "engine/Node.h"
#include "rewards/SignIn.h"
#include "shell/BasePanel.h"

namespace bonbon::rewards {

inline constexpr const char* kSignPanelPath = "UIPanel/SignPanel";

class SignPanel final : public BasePanel {
  public:
    static SignPanel* panel;
    ~SignPanel() override;

    // Seconds from the claim button's tap to the claim, and from the claim to the panel closing.
    static constexpr double kClaimDelay = 0.2;
    static constexpr double kCloseDelay = 3.0;

    // The claim button.
    void OnContinue_Button();
    // Claims day `iDay` when it is the next day of the run; true when it paid.
    bool ClickSign(int iDay);

    // What the panel shows (tests).
    bool Claimed(int day) const { return cards_[static_cast<size_t>(day - 1)].ok->Visible(); }
    int LitDay() const { return litDay_; }
    bool ClaimButtonShown() const { return continue_->GetNode().Visible(); }
    const std::string& Day() const { return nowTime; }

  protected:
    void Bind() override;
    void InitUI() override;

  private:
    struct Card {
        engine::Node* node = nullptr;
        engine::Node* caption = nullptr;
        engine::Node* ok = nullptr;
        std::array<engine::Node*, SignIn::kBundle> images{};
        std::array<engine::Node*, SignIn::kBundle> nums{};
    };
    void ShowCard(int day);
    // The "add" look (lit and breathing) on `day`'s card, or back to "none" with 0.
    void Light(int day);
    // One breath of the lit card, then the next while it stays lit.
    void Breathe(int day);

    std::string nowTime;  // the day the panel opened on
    SignIn::Calendar calendar_;
    std::array<Card, SignIn::kDays> cards_;
    engine::Node* title_ = nullptr;
    BtnAnimationBase* continue_ = nullptr;
    engine::Node* continueText_ = nullptr;
    int litDay_ = 0;
};

}  // namespace bonbon::rewards
