/*
 * Keeps a booster button in step with the profile and with the run's choice flag. InitSkill has to
 * run first: it stores the booster index from which the count, the lock and the flag are looked
 * up. Later presses go through ClickSelect, which changes the flag and redraws, or leads to the
 * purchase panel.
 */
#include "shell/SkillPlayBtn.h"

#include <array>
#include <string>

#include "core/DataManager.h"
#include "core/LevelsType.h"
#include "profile/UserManager.h"
#include "shell/BuySkillPanel.h"
#include "shell/ShellState.h"
#include "shell/SoundController.h"
#include "shell/UI.h"

namespace bonbon {
namespace {

using profile::UserManager;

// Display text only, indexed by k - 1: booster 10 gives k = 2 and " Lv14 ". Whether a button is
// locked is decided by UserManager, so a changed unlock level has to be changed here too.
constexpr std::array<const char*, 3> kUnlockText = {" Lv8 ", " Lv14 ", " Lv18 "};

// Booster index 9..11 -> the pre-level number k 1..3 (anything else is clamped into range).
int PreLevelNumber(int index) {
    return index < 9 ? 1 : index > 11 ? 3 : index - 8;
}

Put_SkillType KindOf(int k) {
    // Relies on the three pre-level kinds being numbered consecutively from play1.
    return static_cast<Put_SkillType>(static_cast<int>(Put_SkillType::play1) + k - 1);
}

}  // namespace

// Returns a reference into DataManager, so assigning to it changes the run's choice itself.
bool& SkillPlayBtn::Choice() const {
    return DataManager::Get().preLevel.Of(PreLevelNumber(iSkillType_));
}

int SkillPlayBtn::Count() const {
    return UserManager::getSkill_play(PreLevelNumber(iSkillType_));
}

bool SkillPlayBtn::Locked() const {
    return UserManager::IsSkillLocked(KindOf(PreLevelNumber(iSkillType_)));
}

void SkillPlayBtn::InitSkill(int index) {
    iSkillType_ = index;
    const int count = Count();
    // Must come before bSelect_ is read, or a choice that no longer applies would still show its
    // tick.
    if (Locked() || count < 1) Choice() = false;
    bSelect_ = Choice();
    // Lock() does not touch the tick, so it is hidden before the locked case returns.
    nodes_.SelectImg->SetVisible(false);
    if (Locked()) {
        Lock();
        return;
    }
    nodes_.BtnBg->SetPicture("Pictures/ui/slot", {150, 150});
    nodes_.Prop->SetScale(1.0f);
    nodes_.SkillOpenRemark->SetTextString("");
    nodes_.SkillOpenRemark->SetVisible(false);
    ShowChoice();
}

void SkillPlayBtn::Lock() {
    nodes_.SkillOpenRemark->SetVisible(true);
    nodes_.SkillOpenRemark->SetTextString(kUnlockText[PreLevelNumber(iSkillType_) - 1] +
                                          Shell().language.Text("PLAY_UNLOCK"));
    nodes_.BtnBg->SetPicture("Pictures/ui/slot_locked", {150, 150});
    nodes_.SkillCount->SetVisible(false);
    nodes_.addimage->SetVisible(false);
    nodes_.Prop->SetScale(0.0f);
}

// Count, "add" sign or tick, from the count and bSelect_.
void SkillPlayBtn::ShowChoice() {
    const int count = Count();
    nodes_.SelectImg->SetVisible(bSelect_);
    nodes_.addimage->SetVisible(!bSelect_ && count < 1);
    nodes_.SkillCount->SetVisible(!bSelect_ && count >= 1);
    nodes_.CountText->SetTextString(std::to_string(count));
}

void SkillPlayBtn::ClickSelect() {
    if (Locked()) return;
    if (Count() < 1) {
        // The kind is static and is set before the panel opens, so that the panel can find out
        // which booster to offer.
        BuySkillPanel::kind = KindOf(PreLevelNumber(iSkillType_));
        UI::Instance().OpenPanel(UIPanelType::BuySkill);
    } else {
        bSelect_ = !bSelect_;
        // The member drives the display and the flag carries the choice beyond this button; both
        // must change together.
        Choice() = bSelect_;
        ShowChoice();
    }
    if (auto* sound = SoundController::Sound) sound->playNow("button");
}

}  // namespace bonbon
