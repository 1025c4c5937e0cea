/*
 * Sells three boosters of one kind for gold. InitUI copies the kind set by the opener and derives
 * the picture, text and price from that copy, which OnBuy then uses for the purchase. A refused
 * purchase leads to the gold shop and leaves the panel ready for another try; a successful one
 * locks it until it closes.
 */
#include "shell/BuySkillPanel.h"

#include <string>

#include "profile/UserManager.h"
#include "shell/ShellState.h"
#include "shell/ShopPictures.h"
#include "shell/SoundController.h"
#include "shell/UI.h"

namespace bonbon {
namespace {

using profile::UserManager;

constexpr engine::Vec2 kFrame{580, 720};
constexpr engine::Vec2 kIcon{180, 180};

}  // namespace

BuySkillPanel* BuySkillPanel::panel = nullptr;

BuySkillPanel::~BuySkillPanel() {
    if (panel == this) panel = nullptr;
}

void BuySkillPanel::Bind() {
    title_ = &AddFrame(kFrame, true);
    icon_ = &AddImage(nullptr, "", kIcon, {0, -160});
    // Fixed text that must match the amount of 3 passed to buySkill in OnBuy.
    AddLabel(icon_, {"x3", 44.0f, kPanelInk}, {70, 75}, 100, 1);
    remark_ = &AddLabel(nullptr, {"", 32.0f, kPanelInk}, {0, 0}, 480);
    AddImage(nullptr, "Pictures/ui/row", {300, 76}, {0, 95});
    AddImage(nullptr, "Pictures/ui/coin", {48, 48}, {-90, 95});
    gold_ = &AddLabel(nullptr, {"", 36.0f, kPanelInk, engine::TextAlign::Left}, {-56, 95}, 170, 1);
    message_ = &AddLabel(nullptr, {"", 32.0f, {210, 70, 46, 255}}, {0, 165}, 500, 1);
    auto& buy = AddButton(nullptr, "BuyButton", "Pictures/ui/btn_green", {300, 104}, {0, 262},
                          [this] { OnBuy(); });
    AddImage(&buy.GetNode(), "Pictures/ui/coin", {52, 52}, {-70, -2});
    price_ = &AddCaption(buy, 44.0f, 120);
    price_->SetPosition({20, 0});
}

void BuySkillPanel::InitUI() {
    panel = this;
    // The static kind can be changed for the next panel, so this one works from its own copy and
    // charges for the booster it shows.
    shown_ = kind;
    const auto& language = Shell().language;
    language.SetLanguageFont(title_, "SKILLBUYTITLE");
    language.SetLanguageFont(remark_,
                             "SKILLBUYREMARK" + std::to_string(UserManager::LockFlag(shown_)));
    icon_->SetPicture(ItemPicture(UserManager::ItemOfSkill(shown_)), kIcon);
    price_->SetTextString(std::to_string(UserManager::SkillPrice(shown_)));
    ShowGold();
}

void BuySkillPanel::ShowGold() {
    gold_->SetTextString(std::to_string(UserManager::getGold()));
}

void BuySkillPanel::OnBuy() {
    if (bought_ || Exiting()) return;
    // Any refusal is treated as a lack of gold. bought_ stays false then, so the button works
    // again once the shop is closed.
    if (!UserManager::buySkill(UserManager::SkillPrice(shown_), 3, shown_)) {
        UI::Instance().OpenPanel(UIPanelType::BuyGold);
        return;
    }
    // Set before the 2.5 s wait, during which the panel is still open and further presses must not
    // buy again.
    bought_ = true;
    if (auto* sound = SoundController::Sound) sound->playNow("ui_shop_buy");
    ShowGold();
    Shell().language.SetLanguageFont(message_, "Shop_Bought");
    After(2.5, [this] { UI::Instance().ClosePanelOf(*this); });
}

void BuySkillPanel::OnResume() {
    ShowGold();
}

}  // namespace bonbon
