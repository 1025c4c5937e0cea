/*
 * Connects the widgets of the extra-moves panel to an ExtraMovesOffer, which holds the rules. Bind
 * creates the nodes; InitUI needs them, fills in their texts and creates offer_ with hooks that
 * open the gold shop, end the attempt as lost or close this panel. Frame time and button presses
 * go into offer_, and its decisions come back through those hooks.
 */
#include "shell/LoseBuyStepPanel.h"

#include "board/LevelManager.h"
#include "engine/Runtime.h"
#include "play/PassLevel.h"
#include "profile/UserManager.h"
#include "profile/Util.h"
#include "shell/SceneChrome.h"
#include "shell/ServicesState.h"
#include "shell/ShellState.h"
#include "shell/SoundController.h"
#include "shell/UI.h"

namespace bonbon {
namespace {

using profile::UserManager;

constexpr engine::Vec2 kFrame{620, 720};
constexpr engine::Color kWhite{255, 255, 255, 255};

}  // namespace

LoseBuyStepPanel* LoseBuyStepPanel::panel = nullptr;

LoseBuyStepPanel::~LoseBuyStepPanel() {
    // When a newer panel has taken the static pointer, the handler registered under this name is
    // that panel's as well, so the older one must leave both alone.
    if (panel != this) return;
    panel = nullptr;
    Services().pay->ClearHandler("loseBuyStep");
}

void LoseBuyStepPanel::Bind() {
    title_ = &AddFrame(kFrame, true);
    remark_ = &AddLabel(nullptr, {"", 40.0f, kPanelInk}, {0, -200}, 540, 1);
    question_ = &AddLabel(nullptr, {"", 32.0f, kPanelInk}, {0, -120}, 540);
    engine::Node& clock = AddImage(nullptr, "Pictures/ui/timer", {150, 150}, {0, 20});
    count_ = &AddLabel(&clock, {"15", 56.0f, kWhite}, {0, -6});
    AddImage(nullptr, "Pictures/ui/coin", {40, 40}, {-40, 135});
    gold_ = &AddLabel(nullptr, {"", 32.0f, kPanelInk}, {20, 135}, 200, 1);
    buy_ = &AddButton(nullptr, "Buy_Button", "Pictures/ui/btn_green", {250, 110}, {0, 250},
                      [this] { OnBuy_Button(); });
    AddImage(&buy_->GetNode(), "Pictures/ui/coin", {52, 52}, {-70, -2});
    price_ = &AddCaption(*buy_, 44.0f, 120);
    price_->SetPosition({20, 0});
    free_ = &AddButton(nullptr, "FreeBtn", "Pictures/ui/btn_blue", {250, 110}, {140, 250},
                       [this] { OnFreeBtn(); });
    freeText_ = &AddCaption(*free_, 28.0f, 220);
}

void LoseBuyStepPanel::InitUI() {
    panel = this;
    offer_.emplace(ExtraMovesOffer::Hooks{[] { UI::Instance().OpenPanel(UIPanelType::BuyGold); },
                                          [this] { EndLost(); },
                                          [this] { UI::Instance().ClosePanelOf(*this); }});
    const auto& language = Shell().language;
    language.SetLanguageFont(title_, "BUY_MOVE_TITLE");
    language.SetLanguageFont(remark_, "BUY_MOVE_Lose2Text1");
    language.SetLanguageFont(question_, "BUY_MOVE_TEXT");
    language.SetLanguageFont(freeText_, "BUY_MOVE_TEXT_FreeMoves");
    price_->SetTextString(std::to_string(ExtraMovesOffer::kPrice));
    gold_->SetTextString(std::to_string(UserManager::getGold()));
    // Bind centres the buy button for the case where it stands alone; it moves left only when the
    // free button is there at x 140.
    if (offer_->FreeVideoOffered()) {
        buy_->GetNode().SetPosition({-140, 250});
    } else {
        free_->GetNode().SetVisible(false);
    }
    // Paid by the dispatcher only for the completed video this panel started.
    Services().pay->SetHandler("loseBuyStep", [this] {
        if (offer_) offer_->OnVideoCompleted();
    });
    SetKeepAwake(true);
}

void LoseBuyStepPanel::OnUpdate() {
    if (!offer_) return;
    offer_->Tick(engine::Runtime::DeltaTime());
    // The text is set only when the number changes. shownCount_ starts at -1, so the first update
    // already replaces the 15 from Bind.
    if (offer_->Shown() != shownCount_) {
        shownCount_ = offer_->Shown();
        count_->SetTextString(std::to_string(shownCount_));
    }
}

void LoseBuyStepPanel::OnPause() {
    if (offer_) offer_->Pause();
}

void LoseBuyStepPanel::OnResume() {
    if (!offer_) return;
    offer_->Resume();
    // The gold shop can open over this panel and change the amount, so it is read again on return.
    gold_->SetTextString(std::to_string(UserManager::getGold()));
}

void LoseBuyStepPanel::OnBuy_Button() {
    if (!offer_ || Exiting()) return;
    // Only a completed purchase plays the sound; for other results nothing more is done here.
    if (offer_->BuyWithGold(profile::Util::GetNowTime()) == ExtraMovesOffer::Buy::Bought) {
        if (auto* sound = SoundController::Sound) sound->playNow("ui_shop_buy");
    }
}

void LoseBuyStepPanel::OnFreeBtn() {
    if (!offer_ || Exiting()) return;
    // The order of the two tests matters: the video is tried only after the offer has accepted the
    // start, and if it does not show, the offer is told that it was abandoned.
    if (offer_->StartFreeVideo(true) && !video_.ShowVideo()) offer_->OnVideoAbandoned();
}

void LoseBuyStepPanel::OnS_CloseButton() {
    // The button does not close the panel itself. It tells the offer, which answers through the
    // hooks given in InitUI.
    if (offer_) offer_->Decline();
}

void LoseBuyStepPanel::EndLost() {
    // The lose panel opens on top; the offer stays beneath it until the scene changes (and
    // closes only when nothing opened over it).
    if (PassLevel::action != nullptr) PassLevel::action->Lose();
    UI::Instance().ClosePanelOf(*this);
}

}  // namespace bonbon
