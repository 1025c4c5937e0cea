// SkillPlayBtn: one pre-level booster button of the pre-level panel (boosters 9 extra moves, 10
// striped candy, 11 colour bomb). Shows the booster with its count, an "add" sign when none is
// owned, the tick while it is chosen, or, still locked, the level that unlocks it. A press
// switches the choice flag in DataManager::preLevel, or opens the booster purchase panel when
// none is owned; a locked button ignores presses without a sound. Choosing spends nothing: the
// game screen spends the booster when its effect is placed.
#pragma once

#include "engine/Node.h"

namespace bonbon {

struct SkillPlayBtnNodes {
    engine::Node* BtnBg = nullptr;            // the background: open or locked
    engine::Node* Prop = nullptr;             // holds the booster picture
    engine::Node* SkillCount = nullptr;       // the count badge
    engine::Node* CountText = nullptr;        // the number on it
    engine::Node* SelectImg = nullptr;        // the tick
    engine::Node* addimage = nullptr;         // the "add" sign
    engine::Node* SkillOpenRemark = nullptr;  // " Lv14 to unlock" on a locked button
};

class SkillPlayBtn {
  public:
    explicit SkillPlayBtn(SkillPlayBtnNodes nodes) : nodes_(nodes) {}

    // Sets the button up for booster `index` (9..11) from the profile and the run's choice: a
    // choice that no longer applies (locked, or none owned) is cleared, one that does shows its
    // tick.
    void InitSkill(int index);
    void ClickSelect();

    int iSkillType() const { return iSkillType_; }
    bool bSelect() const { return bSelect_; }

  private:
    void Lock();
    bool& Choice() const;
    int Count() const;
    bool Locked() const;
    void ShowChoice();

    SkillPlayBtnNodes nodes_;
    int iSkillType_ = 9;
    bool bSelect_ = false;
};

}  // namespace bonbon
