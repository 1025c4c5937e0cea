/*
 * Builds the map screen's overlay (header counters, feature buttons, free gift, sliding side menu)
 * and keeps it current. The constructor creates the nodes first and refreshes them afterwards,
 * because the refresh methods write through pointers that the Build methods set. From then on
 * Update drives everything: it refreshes the timers and the gift, shows or hides the button that
 * scrolls back to the player's level, and answers the back key. RefreshTimers does its work once
 * per clock second, while RefreshUI rereads gold and stars and forces the timers to follow. Most
 * buttons simply open a panel through the panel manager.
 */
#include "map/LevelSceneUI.h"

#include <cmath>

#include "core/DataManager.h"
#include "engine/Runtime.h"
#include "engine/Ui.h"
#include "map/MapController.h"
#include "map/MapLayout.h"
#include "profile/LivesText.h"
#include "profile/ProfileAccess.h"
#include "profile/UserManager.h"
#include "profile/Util.h"
#include "shell/SceneChrome.h"
#include "shell/ServicesState.h"
#include "shell/ShellState.h"
#include "shell/SoundController.h"
#include "shell/UI.h"

namespace bonbon::map {
namespace {

// Below the panel manager's windows and panels, above the map's own nodes.
constexpr int kScreenLayer = 40;
constexpr float kIcon = 104.0f;
constexpr float kLeftX = 68.0f;
constexpr float kRightX = engine::kScreenWidth - 68.0f;
constexpr engine::Color kWhiteText{255, 255, 255, 255};
constexpr engine::Color kDarkText{90, 40, 120, 255};
constexpr int64_t kLongestWheelLock = 300;  // seconds between two free spins
constexpr int kWheelVideoDraws = 3;         // the day's draws bought with a video
// The side menu slides in from beyond the left edge to beside its toggle.
constexpr engine::Vec2 kMenuSize{300, 620};
// Positions are picture centres: x is 208 here, so the 300 wide menu covers 58 to 358.
constexpr engine::Vec2 kMenuShown{kLeftX + 140, engine::kScreenHeight - 480};
// The centre lies at x -160, which puts the menu's right edge at -10, just off the screen.
constexpr engine::Vec2 kMenuHidden{-kMenuSize.x / 2 - 10, engine::kScreenHeight - 480};
constexpr double kMenuSlideSeconds = 0.25;

void Open(UIPanelType kind) {
    UI::Instance().OpenPanel(kind);
}

// Clock time in whole seconds, comparable with the timestamps kept in the profile; the menu's
// debounce uses game time instead.
int64_t Now() {
    return profile::Util::GetNowTime();
}

// Sorts `node` and its subtree onto the screen layer, keeping their relative orders.
void OnScreenLayer(engine::Node& node, int order) {
    // The order is the depth in the tree, so labels, dots and locks sort above the button they
    // belong to; siblings share one order.
    node.SetSorting(kScreenLayer, order);
    for (engine::Node* child : node.Children())
        OnScreenLayer(*child, order + 1);
}

}  // namespace

// True as soon as one of the three challenge slots has reached its target; a slot with id 0 is
// empty and is passed over.
bool LevelSceneUI::IsCompleteTask() {
    auto& dm = DataManager::Get();
    const DataTable& table = dm.tables.dDataChallenge;
    for (int i = 1; i <= 3; ++i) {
        const int id = dm.GetDBKey(profile::NumberKey("DB_ChallengeID", i), 0);
        const std::string key = std::to_string(id);
        // A challenge whose row is missing counts as not complete.
        if (id <= 0 || !table.Has(key)) continue;
        // The progress key joins the id, the word "Challenge" and the row's titlekey: id 12 with
        // titlekey "A" is counted under "12ChallengeA".
        const int count = dm.GetDBKey(key + "Challenge" + table.Text(key, "titlekey"), 0);
        if (count >= table.Int(key, "number")) return true;
    }
    return false;
}

bool LevelSceneUI::IsSignOpenToday() {
    // A rule that has been set replaces the profile check entirely.
    if (SignOpenRule) return SignOpenRule();
    // The day is part of the key, so a new day reads the default 0 and the sign-in opens again
    // without a reset.
    return DataManager::Get().GetDBKey("DB_Sgin_" + profile::Util::GetNowTime_Day(), 0) == 0;
}

LevelSceneUI::LevelSceneUI() {
    action = this;
    bLevelOpenBtn = false;
    if (auto& ads = Services().ads) ads->HideBanner();
    engine::Node& root = CreateNode(nullptr, engine::Space::Ui);
    BuildHeader(root);
    BuildFeatureButtons(root);
    BuildFreeGift(root);
    BuildSideMenu(root);
    // Has to follow the Build calls: the walk reaches only the nodes that exist by now, and a node
    // added later needs its own sorting.
    OnScreenLayer(root, 0);
    RefreshUI();
    RefreshTimers();
}

LevelSceneUI::~LevelSceneUI() {
    // If another window has already taken over `action`, this one leaves both the pointer and the
    // "AdFree" handler as they are.
    if (action != this) return;
    action = nullptr;
    if (auto& pay = Services().pay) pay->ClearHandler("AdFree");
}

BtnAnimationBase& LevelSceneUI::IconButton(engine::Node& parent, std::string name, std::string icon,
                                           engine::Vec2 position, std::function<void()> onClick) {
    // "S_" buttons stay still: a map at rest draws nothing and costs nothing.
    return SpawnAnimatedButton(&parent, "S_" + name, "Pictures/map/" + icon, {kIcon, kIcon},
                               position, std::move(onClick));
}

engine::Node& LevelSceneUI::Dot(BtnAnimationBase& button) {
    engine::Node& dot =
        engine::CreateImage(this, &button.GetNode(), "Pictures/map/red_dot", {30, 30});
    // With y down, this is 37 pixels right of the button's centre and 37 above it, its upper right
    // corner.
    dot.SetPosition({kIcon * 0.36f, -kIcon * 0.36f});
    return dot;
}

void LevelSceneUI::BuildHeader(engine::Node& root) {
    engine::Node& bar = engine::CreateImage(this, &root, "Pictures/ui/header", {720, 130});
    bar.SetPosition({360, 62});
    // Places a pill with its icon on the bar and returns it, so the caller can hang labels and a
    // button on it. Places are relative to the parent: x -220 on a bar centred at 360 is 140 on
    // the screen.
    const auto slot = [&](float x, const char* icon) -> engine::Node& {
        engine::Node& pill = engine::CreateImage(this, &bar, "Pictures/ui/bar_frame", {180, 64});
        pill.SetPosition({x, 0});
        engine::Node& picture = engine::CreateImage(this, &pill, icon, {72, 72});
        // The pill is 180 wide, so -90 centres the icon on its left edge.
        picture.SetPosition({-90, 0});
        return pill;
    };
    engine::Node& gold = slot(-220, "Pictures/ui/coin");
    goldText_ = &engine::CreateLabel(this, &gold, {"0", 38.0f, kWhiteText});
    goldText_->SetPosition({10, 0});
    IconButton(gold, "addGold", "icon_plus", {84, 0}, [] { Open(UIPanelType::BuyGold); })
        .GetNode()
        .SetScale(0.5f);
    engine::Node& lives = slot(30, "Pictures/map/icon_heart");
    livesText_ = &engine::CreateLabel(this, &lives, {"", 30.0f, kWhiteText});
    // The same place as the heart picture, so the number of lives stands on the heart and the
    // countdown beside it on the pill.
    livesText_->SetPosition({-90, 0});
    livesTimer_ = &engine::CreateLabel(this, &lives, {"", 34.0f, kWhiteText});
    livesTimer_->SetPosition({20, 0});
    // Opens the panel for buying lives, in spite of its name. The pointer is kept because
    // RefreshTimers hides the button when there is nothing to buy.
    addStar =
        &IconButton(lives, "addStar", "icon_plus", {84, 0}, [] { Open(UIPanelType::BuyLives); });
    addStar->GetNode().SetScale(0.5f);
    engine::Node& stars = slot(250, "Pictures/map/icon_star");
    BangStar = &engine::CreateLabel(this, &stars, {"0", 38.0f, kWhiteText});
    BangStar->SetPosition({10, 0});
}

void LevelSceneUI::BuildFeatureButtons(engine::Node& root) {
    auto& dm = DataManager::Get();
    BtnAnimationBase& sign = IconButton(root, "SignBtn", "icon_sign", {kLeftX, 210}, [] {
        Open(UIPanelType::Sign);
    });
    SignHongdian = &Dot(sign);
    LotterUIBtn = &IconButton(root, "LotterUIBtn", "icon_wheel", {kLeftX, 330}, [] {
        Open(UIPanelType::Lottery);
    });
    // The lock and the time label below are filled in by RefreshTimers, which shows both only
    // while the wheel is locked.
    lotteryLock_ =
        &engine::CreateImage(this, &LotterUIBtn->GetNode(), "Pictures/map/lock", {44, 44});
    lotteryLock_->SetPosition({32, 30});
    LotterUIHongdian = &Dot(*LotterUIBtn);
    LotterTimeText = &engine::CreateLabel(this, &LotterUIBtn->GetNode(), {"", 28.0f, kDarkText});
    LotterTimeText->SetPosition({0, kIcon * 0.62f});
    ChallengeBtn = &IconButton(root, "ChallengeBtn", "icon_challenge", {kLeftX, 450}, [] {
        Open(UIPanelType::Challenge);
    });
    ChallengeBtn_ = &Dot(*ChallengeBtn);
    // Read once while building; RefreshTimers does not look at this key again.
    ChallengeBtn->GetNode().SetVisible(dm.GetDBKey("DB_ChallengeOpen", 0) == 1);
    // Must come after ChallengeBtn_ is set, since ResChallenge writes through it.
    ResChallenge();
    BtnAnimationBase& gift = IconButton(root, "AwardCatalogueBtn", "icon_gift", {kRightX, 210}, [] {
        Open(UIPanelType::AwardCatalogue);
    });
    giftDot_ = &Dot(gift);
    IconButton(root, "ShopBtn", "icon_shop", {kRightX, 330}, [] {
        Open(UIPanelType::BuyGold);
    });
    SetMapTopBtn = &IconButton(root, "SetMapTopBtn", "icon_mylevel",
                               {kRightX, engine::kScreenHeight - 80}, [this] { SETMAP(); });
}

void LevelSceneUI::BuildSideMenu(engine::Node& root) {
    // Covers the whole screen while the menu is open, and a tap on it closes the menu through the
    // same toggle that opened it.
    MaskBg = &SpawnAnimatedButton(
        &root, "S_MaskBg", "Pictures/ui/mask", {engine::kScreenWidth, engine::kScreenHeight},
        {engine::kScreenWidth / 2, engine::kScreenHeight / 2}, [this] { OpenBtn(); });
    MaskBg->GetNode().SetAlpha(0.35f);
    MaskBg->GetNode().SetVisible(false);
    ExtendObj = &engine::CreateImage(this, &root, "Pictures/map/menu_body", kMenuSize);
    // Starts at the hidden place and invisible, the state SlideMenu also leaves behind after
    // closing.
    ExtendObj->SetPosition(kMenuHidden);
    ExtendObj->SetVisible(false);
    const auto& language = Shell().language;
    struct Entry {
        const char* icon;
        const char* label;
        UIPanelType kind;
    };
    const Entry entries[] = {{"icon_mail", "Map_Mail", UIPanelType::Message},
                             {"icon_friends", "Map_Friends", UIPanelType::Friends},
                             {"icon_menu", "Setting_Set", UIPanelType::Setting},
                             {"icon_backpack", "Map_Backpack", UIPanelType::BeiBao},
                             {"icon_service", "Map_GameService", UIPanelType::Login}};
    // Five entries 120 apart run from -240 to 240, which centres the column in the 620 high menu.
    float y = -240;
    int n = 1;
    for (const Entry& entry : entries) {
        // A copy, because the click handler outlives both this loop and the local array.
        const UIPanelType kind = entry.kind;
        BtnAnimationBase& button = IconButton(*ExtendObj, "Setting_Btn_0" + std::to_string(n++),
                                              entry.icon, {-90, y}, [this, kind] {
                                                  // OpenBtn toggles, so it is called only while the
                                                  // menu is open; an entry pressed during the slide
                                                  // out would otherwise open the menu again.
                                                  if (bLevelOpenBtn) OpenBtn();
                                                  Open(kind);
                                              });
        button.GetNode().SetScale(0.85f);
        engine::Node& label = engine::CreateLabel(
            this, &button.GetNode(),
            {language.Text(entry.label), 30.0f, kDarkText, engine::TextAlign::Left});
        label.SetPosition({70, 0});
        y += 120;
    }
    IconButton(root, "SetBtn", "icon_menu", {kLeftX, engine::kScreenHeight - 80},
               [this] { OpenBtn(); });
}

void LevelSceneUI::OpenBtn() {
    // The debounce runs on game time, which only moves forwards; the stamp is still stored for
    // whoever reads the profile.
    const double now = GetRuntime().Time();
    if (now - lastToggle_ < kMenuDebounceSeconds) return;
    // Only an accepted press sets the stamp, so quick repeated taps do not prolong the wait.
    lastToggle_ = now;
    DataManager::Get().SaveDBKey("DB_OpenBtn1", profile::Util::GetNowTime_FF());
    if (SoundController::Sound) SoundController::Sound->playNow("button_menu_show");
    bLevelOpenBtn = !bLevelOpenBtn;
    MaskBg->GetNode().SetVisible(bLevelOpenBtn);
    SlideMenu(bLevelOpenBtn);
}

void LevelSceneUI::SlideMenu(bool open) {
    auto& tweens = GetRuntime().Tweens();
    // Ends a slide still under way. Without this, a closing slide could hide the menu on
    // completion after the player had opened it again, and two moves would pull at the same node.
    tweens.KillNode(*ExtendObj);
    if (open) {
        ExtendObj->SetVisible(true);
        tweens.MoveTo(*ExtendObj, kMenuShown, kMenuSlideSeconds)
            .SetEase(engine::Ease::OutBack)
            .SetOwner(this);
        return;
    }
    // The menu turns invisible only when the move is complete, so the slide out can be seen.
    tweens.MoveTo(*ExtendObj, kMenuHidden, kMenuSlideSeconds)
        .SetEase(engine::Ease::InQuad)
        .SetOwner(this)
        .OnComplete([this] { ExtendObj->SetVisible(false); });
}

void LevelSceneUI::RefreshUI() {
    auto& dm = DataManager::Get();
    iNowGold = profile::UserManager::getGold();
    goldText_->SetTextString(std::to_string(iNowGold));
    if (dm.GetDBKey("DB_AllLevelStar", 0) == 0) {
        // An old profile may lack the total: it is the sum of the levels' stars.
        int total = 0;
        const int passed = ClampPassed(dm.GetDBKey("DB_iNowPassLevelID", 0));
        for (int level = 1; level <= passed; ++level)
            total += dm.GetDBKey(profile::NumberKey("DB_LevelStar_", level), 0);
        // A sum of 0 is not stored, so a profile without stars is summed again at the next
        // refresh. Stars of 3, 2 and 3 on three levels store 8, and from then on the loop is
        // skipped.
        if (total > 0) dm.SaveDBKey("DB_AllLevelStar", total);
    }
    BangStar->SetTextString(std::to_string(dm.GetDBKey("DB_AllLevelStar", 0)));
    // No clock second is -1, so RefreshTimers runs in full even if it has already run in this
    // second.
    shownSecond_ = -1;
    RefreshTimers();
}

void LevelSceneUI::ResChallenge() {
    ChallengeBtn_->SetVisible(IsCompleteTask());
}

void LevelSceneUI::RefreshTimers() {
    const int64_t now = Now();
    // Update calls this at every step; the profile reads and text changes below happen only when
    // the second has changed.
    if (now == shownSecond_) return;
    shownSecond_ = now;
    using profile::UserManager;
    auto& dm = DataManager::Get();
    const int nextLife = UserManager::CalcTime();
    const int infinite = UserManager::getLoveInfinite();
    livesText_->SetTextString(infinite > 0 ? "∞" : std::to_string(UserManager::getPower()));
    // More lives can only be bought while some are missing.
    addStar->GetNode().SetVisible(infinite <= 0 && nextLife > 0);
    // Infinite lives come first and show their own remaining time; otherwise the label shows the
    // wait for the next life, or the "full" text when nothing is missing.
    if (infinite > 0) {
        livesTimer_->SetTextString(profile::FormatInfiniteTime(infinite));
    } else {
        livesTimer_->SetTextString(nextLife > 0 ? profile::FormatLifeTime(nextLife)
                                                : Shell().language.Text("Lives_Full"));
    }
    // The wheel's lock: a clock set back never locks it for longer than one wait of 300 s;
    // the cap is stored, so the lock runs out instead of following the clock.
    int64_t wheelAt = dm.GetDBKey("DB_Lottey_NextTime", 0);
    // With now at 1000, a stored 5000 becomes 1300 and is saved; a stored 1300 or less is left
    // alone.
    if (wheelAt > now + kLongestWheelLock) {
        wheelAt = now + kLongestWheelLock;
        profile::SaveTimestamp("DB_Lottey_NextTime", wheelAt);
    }
    // The daily dots follow the clock: a new day brings back the sign-in's, a lock that ran
    // out the video gift's.
    SignHongdian->SetVisible(IsSignOpenToday());
    // The gift's dot and the wheel's lock are separate waits: one comes from the ad wait, the
    // other from the stored wheel time.
    const bool giftLocked = UserManager::GetAdNeedTime() > 0;
    giftDot_->SetVisible(!giftLocked);
    const bool locked = wheelAt > now;
    // The dot says a draw is waiting: one of the day's video draws, or a draw paid for (or a
    // prize chosen) and not yet finished.
    const bool drawWaiting =
        dm.GetDBKey("DB_Lottey_ChargesPaid", 0) == 1 || dm.GetDBKey("DB_Lottey_PendingID", 0) > 0 ||
        dm.GetDBKey("DB_Lottey_DayNumber" + profile::Util::GetNowTime_Day(), 0) < kWheelVideoDraws;
    // A waiting draw does not show while the wheel is locked, because the button takes no presses
    // then.
    LotterUIHongdian->SetVisible(!locked && drawWaiting);
    LotterTimeText->SetVisible(locked);
    lotteryLock_->SetVisible(locked);
    LotterUIBtn->SetInteractable(!locked);
    // The cast to int cannot overflow: the cap above keeps this wait at 300 seconds or less.
    if (locked)
        LotterTimeText->SetTextString(profile::FormatLifeTime(static_cast<int>(wheelAt - now)));
    CountFreeGiftDown();
    // Only a running countdown keeps the window stepping (in slow batches).
    SetKeepAwake(nextLife > 0 || infinite > 0 || locked || giftLocked || giftCounting_);
}

void LevelSceneUI::SETMAP() {
    MapController* map = MapController::controller;
    if (map == nullptr) return;
    const int passed = map->Passed();
    // Below 7 passed levels the first tile is used directly; from 7 on the tile is looked up from
    // the level. The scroll position comes from the level in both cases.
    map->SetMapAt(passed < 7 ? 0 : TileOfLevel(passed), ContentYForLevel(map->Layout(), passed));
}

void LevelSceneUI::HandleBackKey() {
    if (!BackKeyPressed(*this)) return;
    UI& ui = UI::Instance();
    // Null when no panel is open, which is why both tests below check the pointer before asking
    // for the type.
    const BasePanel* top = ui.TopPanel();
    if (top && top->GetUIPanelType() == UIPanelType::ReadBuy) {
        ui.ClosePanel();
        return;
    }
    static constexpr UIPanelType kClosable[] = {UIPanelType::BuyGold,
                                                UIPanelType::Challenge,
                                                UIPanelType::GameQuit,
                                                UIPanelType::Setting,
                                                UIPanelType::AwardCatalogue,
                                                UIPanelType::Lottery,
                                                UIPanelType::BuyLives,
                                                UIPanelType::Play,
                                                UIPanelType::Notice,
                                                UIPanelType::Login,
                                                UIPanelType::Sign};
    // With no panel on top, or one that is not in the list, the back key opens GameQuit. GameQuit
    // is itself in the list, so a second press closes it again.
    const bool closable = top && std::find(std::begin(kClosable), std::end(kClosable),
                                           top->GetUIPanelType()) != std::end(kClosable);
    if (closable) {
        ui.ClosePanel();
    } else {
        Open(UIPanelType::GameQuit);
    }
}

void LevelSceneUI::Update() {
    RefreshTimers();
    RefreshFreeGift();
    // Without a map controller the button keeps its last state.
    if (const MapController* map = MapController::controller) {
        const float target = ContentYForLevel(map->Layout(), map->Passed());
        // Shown only when the map is scrolled at least kMyLevelDistance away from the player's
        // level, in either direction; closer than that, a jump would hardly move the map.
        SetMapTopBtn->GetNode().SetVisible(std::abs(target - map->ContentY()) >= kMyLevelDistance);
    }
    HandleBackKey();
}

}  // namespace bonbon::map
