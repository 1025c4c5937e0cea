/*
 * Shows the nine gifts in a grid with a button that starts a video, and pays the next gift when
 * that video completes. Bind builds the nodes, InitUI registers the completion handler and fills
 * them in, and ShowGifts and ShowLock redraw from the profile afterwards. The flag watching_ links
 * a completion to the tap that started it, so OnWatch must set it before OnGiftVideo can pay.
 */
#include "rewards/AwardCataloguePanel.h"

#include <string>

#include "engine/Runtime.h"
#include "map/LevelSceneUI.h"
#include "profile/LivesText.h"
#include "profile/UserManager.h"
#include "profile/Util.h"
#include "shell/PayManager.h"
#include "shell/ServicesState.h"
#include "shell/ShellState.h"
#include "shell/ShopPictures.h"
#include "shell/SoundController.h"

namespace bonbon::rewards {
namespace {

constexpr engine::Vec2 kFrame{680, 960};
constexpr engine::Vec2 kCard{170, 170};
constexpr engine::Vec2 kPicture{96, 96};
constexpr float kCardGap = 190.0f;
constexpr engine::Vec2 kWatchPlace{0, 340};
constexpr engine::Color kWhite{255, 255, 255, 255};

// Lays index 0..8 out in rows of three. Index 5 is column 2 of row 1, which gives x = 190 and y =
// -245 + 190 = -55.
engine::Vec2 GiftPlace(int index) {
    return {kCardGap * static_cast<float>(index % 3 - 1),
            -245.0f + kCardGap * static_cast<float>(index / 3)};
}

}  // namespace

AwardCataloguePanel* AwardCataloguePanel::panel = nullptr;

AwardCataloguePanel::~AwardCataloguePanel() {
    // If another panel has taken over the static pointer, the handler under this placement is that
    // panel's and must stay registered.
    if (panel != this) return;
    panel = nullptr;
    Services().pay->ClearHandler(video_.Placement());
}

void AwardCataloguePanel::Bind() {
    Title = &AddFrame(kFrame, true);
    Introduce = &AddLabel(nullptr, {"", 32.0f, kPanelInk}, {0, -380}, 580);
    for (int i = 0; i < AwardCatalogue::kGifts; ++i) {
        // Index k stands for gift k + 1 in all four arrays.
        const size_t k = static_cast<size_t>(i);
        reverseImages[k] =
            &AddImage(nullptr, "Pictures/rewards/gift_next", {190, 190}, GiftPlace(i));
        // Added after the larger marker, so the card covers its middle and leaves a 10-unit rim
        // showing around the next gift.
        engine::Node& card = AddImage(nullptr, "Pictures/rewards/gift_card", kCard, GiftPlace(i));
        awardImages[k] = &AddImage(&card, "", kPicture, {0, -18});
        numberTexts[k] = &AddLabel(&card, {"", 30.0f, kPanelInk}, {0, 56}, 130, 1);
        // The last child of the card, so it lies over both the picture and the amount.
        given_[k] = &AddImage(&card, "Pictures/rewards/gift_done", kCard, {0, 0});
    }
    watch_ = &AddButton(nullptr, "WatchButton", "Pictures/ui/btn_green", {320, 104}, kWatchPlace,
                        [this] { OnWatch(); });
    AddImage(&watch_->GetNode(), "Pictures/map/icon_video", {64, 64}, {-110, -2});
    watchText_ = &AddCaption(*watch_, 40.0f, 200);
    watchText_->SetPosition({30, 0});
    // Sits in the same place as the watch button; ShowLock shows one of the two and hides the
    // other. Being a plain image, it takes no tap.
    locked_ = &AddImage(nullptr, "Pictures/ui/btn_orange", {320, 104}, kWatchPlace);
    locked_->SetAlpha(0.6f);
    AddImage(locked_, "Pictures/ui/timer", {60, 60}, {-110, -2});
    timetext = &AddLabel(locked_, {"", 44.0f, kWhite}, {30, 0}, 200, 1);
}

void AwardCataloguePanel::InitUI() {
    panel = this;
    const auto& language = Shell().language;
    language.SetLanguageFont(Title, "AwardCatalogue_Title");
    language.SetLanguageFont(Introduce, "AwardCatalogue_Introduce");
    language.SetLanguageFont(watchText_, "AwardCatalogue_Watch");
    // Paid by the dispatcher only for the completed video this panel started.
    Services().pay->SetHandler(video_.Placement(), [this] { OnGiftVideo(); });
    ShowGifts();
    ShowLock();
}

// With 4 stored, gift 5 gets the marker and gifts 1 to 4 look spent. After gift 9 the marker
// returns to 1 and no card looks spent.
void AwardCataloguePanel::ShowGifts() {
    marked_ = AwardCatalogue::NextGiftNumber();
    for (int gift = 1; gift <= AwardCatalogue::kGifts; ++gift) {
        const size_t k = static_cast<size_t>(gift - 1);
        const auto row = AwardCatalogue::Gift(gift);
        // A row that pays nothing keeps its card but loses picture and amount, so the grid has no
        // hole.
        awardImages[k]->SetVisible(row.has_value());
        numberTexts[k]->SetTextString(row ? "x" + std::to_string(row->amount) : "");
        if (row) awardImages[k]->SetPicture(ItemPicture(row->itemId), kPicture);
        reverseImages[k]->SetVisible(gift == marked_);
        // The gifts of this turn of the cycle already given look spent.
        given_[k]->SetVisible(gift < marked_);
    }
}

void AwardCataloguePanel::ShowLock() {
    const int wait = profile::UserManager::GetAdNeedTime();
    // Remembered so that OnUpdate redraws the countdown once per clock second instead of on every
    // step.
    shownSecond_ = profile::Util::GetNowTime();
    const bool locked = wait > 0;
    watch_->GetNode().SetVisible(!locked);
    locked_->SetVisible(locked);
    if (locked) timetext->SetTextString(profile::FormatLifeTime(wait));
    // A running countdown keeps the window stepping.
    SetKeepAwake(locked);
}

void AwardCataloguePanel::OnUpdate() {
    // A video of ours that ended without paying leaves nothing another screen's could claim.
    if (watching_ && video_.indexads == 0) watching_ = false;
    // Tests for a different second, not a later one, so the lock is also redrawn when the clock is
    // set back.
    if (profile::Util::GetNowTime() != shownSecond_) ShowLock();
}

void AwardCataloguePanel::OnWatch() {
    if (Exiting() || watching_ || !AwardCatalogue::CanWatch()) return;
    // Stays false when no video started, so the button can be tapped again.
    watching_ = video_.ShowVideo();
}

void AwardCataloguePanel::OnGiftVideo() {
    if (!watching_) return;
    // Cleared before paying, so a second completion for the same video stops at the check above.
    watching_ = false;
    // Tests the lock again and stores the gift. From here on the code only displays what has
    // already been paid.
    const auto gift = AwardCatalogue::GiveNext();
    if (!gift) return;
    if (auto* sound = SoundController::Sound) sound->playNow("reward");
    engine::Node& card = *awardImages[static_cast<size_t>(gift->number - 1)];
    GetRuntime()
        .Tweens()
        .Sequence(card)
        .AppendScale({1.3f, 1.3f}, 0.2, engine::Ease::OutQuad)
        .AppendScale({1.0f, 1.0f}, 0.4, engine::Ease::OutBack)
        .SetOwner(this);
    // Must follow GiveNext, since both calls read the number and lock it has just stored.
    ShowGifts();
    ShowLock();
    ShowProp({gift->itemId}, {gift->amount});
    // The pointer is null when no map screen exists.
    if (map::LevelSceneUI* screen = map::LevelSceneUI::action) screen->RefreshUI();
}

}  // namespace bonbon::rewards
