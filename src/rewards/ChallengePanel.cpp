/*
 * Builds an entry for each filled challenge slot and handles its claim and replace buttons. InitUI
 * creates the entries, or shows a note when there are none; Btn1 and Btn2 pass the tap to
 * DailyChallenges, then read the slot again and redraw. The slots in the profile are the truth and
 * the entries just a picture of them, so a redraw must come after the rule has run. The map is
 * refreshed after every claim or replace that succeeds.
 */
#include "rewards/ChallengePanel.h"

#include "core/DataManager.h"
#include "map/LevelSceneUI.h"
#include "profile/Util.h"
#include "rewards/ChallengeCounters.h"
#include "rewards/DailyChallenges.h"
#include "shell/ShellState.h"
#include "shell/ShopPictures.h"
#include "shell/SoundController.h"
#include "shell/UI.h"

namespace bonbon::rewards {
namespace {

constexpr engine::Vec2 kFrame{660, 1000};
constexpr engine::Vec2 kRow{610, 250};
constexpr float kBarWidth = 300.0f;
constexpr float kBarHeight = 30.0f;
constexpr engine::Color kWhite{255, 255, 255, 255};
constexpr double kReceivedSeconds = 2.0;  // the rewards just claimed stay shown this long

// Slots 1, 2 and 3 land at -290, -15 and 260, which leaves 25 between rows 250 high.
float RowY(int slot) {
    return -290.0f + 275.0f * static_cast<float>(slot - 1);
}

}  // namespace

ChallengePanel::~ChallengePanel() {
    // A newer panel may already have taken the pointer.
    if (panel == this) panel = nullptr;
}

void ChallengePanel::Bind() {
    title_ = &AddFrame(kFrame, true);
    NullObj_ = &AddImage(nullptr, "Pictures/ui/row", {kRow.x, 200}, {0, -80});
    nullText_ = &AddLabel(NullObj_, {"", 34.0f, kPanelInk}, {0, 0}, 540, 2);
    NullObj_->SetVisible(false);
}

ChallengeObj& ChallengePanel::MakeEntry(int slot) {
    // Allocated on its own so that its address stays the same when entries_ grows; the button
    // handlers below keep a raw pointer to it.
    auto entry = std::make_unique<ChallengeObj>();
    ChallengeObj& e = *entry;
    // Fixed when the entry is made. Claim and ReplaceChallenge receive this day, not the current
    // one, so they can tell which day the entry belongs to.
    e.stimetemp = profile::Util::GetNowTime_Day();
    e.root = &AddImage(nullptr, "Pictures/ui/row", kRow, {0, RowY(slot)});
    e.objImg = &AddImage(e.root, "Pictures/ui/star", {96, 96}, {-235, -50});
    e.objTitle =
        &AddLabel(e.root, {"", 36.0f, kPanelInk, engine::TextAlign::Left}, {-170, -80}, 250, 1);
    e.objTitle2 =
        &AddLabel(e.root, {"", 26.0f, kPanelInk, engine::TextAlign::Left}, {-170, -30}, 250, 2);
    engine::Node& bar =
        AddImage(e.root, "Pictures/ui/bar_frame", {kBarWidth + 12, kBarHeight + 12}, {-20, 30});
    e.imgline = &AddImage(&bar, "Pictures/ui/bar_fill", {kBarWidth, kBarHeight}, {0, 0});
    e.imglineText = &AddLabel(&bar, {"", 26.0f, kWhite}, {0, 0}, kBarWidth, 1);
    for (size_t j = 0; j < e.reward.size(); ++j) {
        e.reward[j] = &AddImage(e.root, "Pictures/ui/coin", {60, 60},
                                {-230.0f + 120.0f * static_cast<float>(j), 88});
        e.rewardText[j] =
            &AddLabel(e.reward[j], {"", 28.0f, kPanelInk, engine::TextAlign::Left}, {34, 4}, 80, 1);
    }
    ChallengeObj* raw = &e;
    e.ClaimButton = &AddButton(e.root, "S_ClaimButton", "Pictures/ui/btn_green",
                               ChallengeObj::kButton, {200, -50}, [this, raw] { Btn1(*raw); });
    e.btn1text = &AddCaption(*e.ClaimButton, 32.0f, 170);
    e.btn2Obj = &AddButton(e.root, "S_btn2Obj", "Pictures/ui/btn_orange", ChallengeObj::kButton,
                           {200, 50}, [this, raw] { Btn2(*raw); });
    // The replace costs gold: its price beside its name.
    AddImage(&e.btn2Obj->GetNode(), "Pictures/ui/coin", {36, 36}, {-72, 0});
    AddLabel(&e.btn2Obj->GetNode(), {std::to_string(DailyChallenges::kReplacePrice), 24.0f, kWhite},
             {-72, 0}, 36, 1);
    e.btn3text = &AddCaption(*e.btn2Obj, 28.0f, 124);
    e.btn3text->SetPosition({18, 0});
    // Moves just the owning pointer, so the reference returned and the pointer held by the
    // handlers stay valid.
    entries_.push_back(std::move(entry));
    return e;
}

void ChallengePanel::InitUI() {
    panel = this;
    auto& language = Shell().language;
    language.SetLanguageFont(title_, "Challenge_Title");
    // While this key is 0 or missing no entry is made, and the panel falls through to the empty
    // note.
    if (DataManager::Get().GetDBKey("DB_ChallengeOpen", 0) != 0) {
        for (int slot = 1; slot <= kChallengeSlots; ++slot) {
            const int id = SlotChallenge(slot);
            // Entries are made for filled slots only, so the position in entries_ need not match
            // the slot; the slot is kept in the entry's index.
            if (id > 0) MakeEntry(slot).InitObj(id, slot);
        }
    }
    // Made after the entries, so it shows above them.
    received_ = &AddImage(nullptr, "Pictures/ui/slot", {440, 200}, {0, 0});
    received_->SetVisible(false);
    // The number of entries at opening. RemoveEntry does not lower it.
    iCount = static_cast<int>(entries_.size());
    if (iCount == 0) {
        NullObj_->SetVisible(true);
        language.SetLanguageFont(nullText_, "Challenge_objtitle");
    } else {
        bnull = true;
    }
}

// Claims the finished challenge, shows what was paid, then puts the slot's next challenge into the
// same entry or hides the entry.
void ChallengePanel::Btn1(ChallengeObj& entry) {
    if (!entry.brewardok || Exiting()) return;
    const int slot = entry.index;
    const std::vector<RewardItem> paid =
        DailyChallenges(DataManager::Get().random).Claim(slot, entry.stimetemp);
    // Nothing was paid, so the panel stays as it is. This return also protects the centring below,
    // where size() - 1 would wrap around for an empty list.
    if (paid.empty()) return;
    // What was received, over the panel.
    for (engine::Node* child : received_->Children())
        child->SetVisible(false);
    for (size_t j = 0; j < paid.size(); ++j) {
        // Centres the icons at a spacing of 130: two stand at -65 and 65, three at -130, 0 and
        // 130.
        const float x = (static_cast<float>(j) - static_cast<float>(paid.size() - 1) / 2) * 130;
        engine::Node& icon = AddImage(received_, ItemPicture(paid[j].id), {80, 80}, {x, -20});
        AddLabel(&icon, {"x" + std::to_string(paid[j].amount), 30.0f, kPanelInk}, {0, 58}, 120, 1);
    }
    received_->SetVisible(true);
    After(kReceivedSeconds, [this] { received_->SetVisible(false); });
    if (SoundController* sound = SoundController::Sound) sound->playNow("reward");
    RefreshMap();
    // Read after the claim, which changes what the slot holds; the id shown before is out of date
    // by now.
    const int next = SlotChallenge(slot);
    if (next < 1) {
        RemoveEntry(entry);
    } else {
        entry.InitObj(next, slot);
    }
    bool slotFree = false;
    for (int s = 1; s <= kChallengeSlots; ++s)
        slotFree = slotFree || SlotChallenge(s) == 0;
    if (iCount == 1 && bnull && slotFree) {
        bnull = false;
        NullObj_->SetVisible(true);
        Shell().language.SetLanguageFont(nullText_, "Challenge_objtitle");
    }
}

// Asks for another challenge in this slot and acts on the answer. Without enough gold it opens the
// gold shop and leaves the entry unchanged.
void ChallengePanel::Btn2(ChallengeObj& entry) {
    if (Exiting()) return;
    const int slot = entry.index;
    switch (DailyChallenges(DataManager::Get().random).ReplaceChallenge(slot, entry.stimetemp)) {
        case DailyChallenges::Replace::NotEnoughGold:
            UI::Instance().OpenPanel(UIPanelType::BuyGold);
            return;
        case DailyChallenges::Replace::Replaced:
            // The day's replace is shared by all slots, so using it on one entry greys the button
            // on every entry.
            for (const auto& other : entries_)
                other->ShowReplaceUsed();
            // The slot already holds the new id, so it is read again instead of being taken from
            // the entry.
            entry.InitObj(SlotChallenge(slot), slot);
            RefreshMap();
            return;
        // In these cases the entry keeps its challenge and the map needs no refresh.
        case DailyChallenges::Replace::AlreadyUsed:
        case DailyChallenges::Replace::NoneEligible:
        case DailyChallenges::Replace::Refused:
            return;
    }
}

// Used when a claimed slot has no follow-up challenge.
void ChallengePanel::RemoveEntry(ChallengeObj& entry) {
    // The entry's nodes stay with the panel (its buttons' handlers point at it), hidden.
    entry.iNowID = 0;
    // Btn1 tests this first, so even a late tap on the hidden entry claims nothing.
    entry.brewardok = false;
    entry.root->SetVisible(false);
    entry.ClaimButton->SetInteractable(false);
    entry.btn2Obj->SetInteractable(false);
}

// Does nothing when no map screen exists. The calls that change the profile come before it, so the
// map shows the new state.
void ChallengePanel::RefreshMap() const {
    if (map::LevelSceneUI* screen = map::LevelSceneUI::action) {
        screen->RefreshUI();
        screen->ResChallenge();
    }
}

}  // namespace bonbon::rewards
