// LoseBuyStepPanel: the extra-moves offer (panel kind LoseBuyStep), opened when an attempt runs
// out of moves with objectives open. It shows the reminder, the 15-second countdown, the gold
// button (50 gold for 5 moves; too little gold opens the gold shop on top) and, on the first
// offer of an attempt, the free-video button. Its rules are ExtraMovesOffer's; declining, or the
// countdown's end with no move left, ends the attempt lost.
#pragma once

#include <optional>

#include "play/ExtraMovesOffer.h"
#include "shell/BasePanel.h"
#include "shell/RewardedVideoDispatcher.h"

namespace bonbon {

class LoseBuyStepPanel final : public BasePanel {
  public:
    static LoseBuyStepPanel* panel;
    ~LoseBuyStepPanel() override;

    void OnBuy_Button();
    void OnFreeBtn();
    void OnS_CloseButton() override;
    const ExtraMovesOffer* Offer() const { return offer_ ? &*offer_ : nullptr; }

  protected:
    void Bind() override;
    void InitUI() override;
    void OnPause() override;
    void OnResume() override;
    void OnUpdate() override;

  private:
    void EndLost();

    std::optional<ExtraMovesOffer> offer_;
    engine::Node* title_ = nullptr;
    engine::Node* remark_ = nullptr;
    engine::Node* question_ = nullptr;
    engine::Node* count_ = nullptr;
    engine::Node* gold_ = nullptr;
    engine::Node* freeText_ = nullptr;
    engine::Node* price_ = nullptr;
    BtnAnimationBase* buy_ = nullptr;
    BtnAnimationBase* free_ = nullptr;
    VideoScreen video_{"loseBuyStep"};
    int shownCount_ = -1;
};

}  // namespace bonbon
