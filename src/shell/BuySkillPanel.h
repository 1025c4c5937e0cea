// BuySkillPanel: the booster purchase panel (panel kind BuySkill), opened by the game screen's
// booster bar and the pre-level panel for a booster the player has none of; the opener sets
// `kind` first. Three boosters for the kind's gold price: bought once per panel (the counts
// update where they are shown), then the panel closes itself after 2.5 s; short of gold it opens
// the gold shop above and stays, and shows the new gold when it is back on top.
#pragma once

#include "core/LevelsType.h"
#include "engine/Node.h"
#include "shell/BasePanel.h"

namespace bonbon {

class BuySkillPanel final : public BasePanel {
  public:
    static inline Put_SkillType kind = Put_SkillType::skill_spoon;  // what the next one sells
    static BuySkillPanel* panel;
    ~BuySkillPanel() override;

    void OnBuy();

  protected:
    void Bind() override;
    void InitUI() override;
    void OnResume() override;

  private:
    void ShowGold();

    Put_SkillType shown_ = Put_SkillType::skill_spoon;
    bool bought_ = false;
    engine::Node* title_ = nullptr;
    engine::Node* icon_ = nullptr;
    engine::Node* remark_ = nullptr;
    engine::Node* gold_ = nullptr;
    engine::Node* price_ = nullptr;
    engine::Node* message_ = nullptr;
};

}  // namespace bonbon
