#include "play/BoosterBar.h"

#include <string>

#include "board/DropController.h"
#include "board/GameLogicDriver.h"
#include "board/LevelManager.h"
#include "board/SkillLevel.h"
#include "core/DataManager.h"
#include "engine/Runtime.h"
#include "engine/Ui.h"
#include "play/PassLevel.h"
#include "profile/UserManager.h"

namespace bonbon {
namespace {

using profile::UserManager;

constexpr int kBarLayer = 40;     // with the HUD
constexpr int kMaskLayer = 11;    // over the pieces, under the previews
constexpr int kRemarkLayer = 95;  // over the bottom banner, under panels
constexpr float kButtonSize = 96.0f;
constexpr float kBadgeSize = 44.0f;
constexpr engine::Vec2 kBadgeAt{34, 34};
// Cream rather than white: near-white light is the special effects' on the board.
constexpr engine::Color kCountColour{255, 236, 160, 255};
constexpr engine::Color kUnlockColour{74, 35, 65, 255};  // dark on the grey locked disc
constexpr float kButtonGap = 132.0f;
// Over the bottom banner strip while a booster is aimed: the HUD above the board holds the
// moves, the goals and the star bar, and the board needs every row visible for aiming.
constexpr float kRemarkY = engine::kScreenHeight - 52.0f;
constexpr const char* kKeys[5] = {"1", "2", "3", "4", "5"};
constexpr const char* kIcons[5] = {"Pictures/booster/icon_spoon", "Pictures/booster/icon_dropper",
                                   "Pictures/booster/icon_brush", "Pictures/booster/icon_shuffle",
                                   "Pictures/booster/icon_cream"};
constexpr const char* kLocked = "Pictures/booster/icon_locked";
// The unlock order of the unlock panel, as kinds: spoon, shuffle, brush, dropper, cream.
constexpr Put_SkillType kUnlockOrder[5] = {Put_SkillType::skill_spoon, Put_SkillType::skill_xipai,
                                           Put_SkillType::skill_brush, Put_SkillType::skill_dropper,
                                           Put_SkillType::skill_cream};

Put_SkillType KindAt(size_t i) {
    return static_cast<Put_SkillType>(static_cast<int>(i) + 1);
}

bool InBar(Put_SkillType kind) {
    return kind >= Put_SkillType::skill_spoon && kind <= Put_SkillType::skill_cream;
}

// The board-ready test of the booster buttons: at rest, the level not won, moves left, no
// after-move step pending, panda mode off, and no objective icon in the air. Nor while the
// automatic shuffle owns the board: between its deals the pieces rest, yet a booster opened then
// would aim at a board about to be dealt again.
bool BoardReady() {
    if (!BoardAtRest() || PassLevel::isWinFlag() || LevelManager::Get().iNowMove <= 0) return false;
    const DropController* drop = DropController::Controlle;
    if ((drop != nullptr && drop->nowUserTransfer) || DataManager::Get().board.isPanda) return false;
    return PassLevel::action == nullptr ||
           (PassLevel::action->flyCount <= 0 && !PassLevel::action->isRestChange);
}

}  // namespace

BoosterBar::BoosterBar(float bottom, std::function<std::string(int)> remarkText,
                       double pressSeconds, std::shared_ptr<BoosterInventory> inventory)
    : stock_(std::move(inventory)),
      remarkText_(std::move(remarkText)),
      pressSeconds_(pressSeconds) {
    action = this;
    if (SkillLevel::action != nullptr) SkillLevel::action->SetInventory(stock_);

    engine::Node& root = CreateNode(nullptr, engine::Space::Ui);
    root.name = "BoosterBar";
    root_ = root.GetHandle();
    const float y = bottom - kHeight / 2;
    engine::Node& tray =
        engine::CreateImage(this, &root, "Pictures/booster/bar", {5 * kButtonGap + 20, kHeight});
    tray.SetPosition({360.0f, y});
    tray.SetSorting(kBarLayer, 0);
    for (size_t i = 0; i < 5; ++i) {
        const Put_SkillType kind = KindAt(i);
        auto& button =
            GetRuntime().Spawn<engine::Button>(&root, engine::Vec2{kButtonSize, kButtonSize});
        button.onClick = [this, kind] { Click(kind); };
        engine::Node& node = button.GetNode();
        node.SetPosition({360.0f + kButtonGap * (static_cast<float>(i) - 2.0f), y});
        node.SetSorting(kBarLayer, 1);
        node.SetPicture(kIcons[i], {kButtonSize, kButtonSize});
        buttons_[i] = node.GetHandle();
        presses_[i] = button.GetHandle<engine::Button>();
        engine::Node& badge = engine::CreateImage(this, &node, "Pictures/booster/badge_count",
                                                  {kBadgeSize, kBadgeSize});
        badge.SetPosition(kBadgeAt);
        badge.SetSorting(kBarLayer, 2);
        badges_[i] = badge.GetHandle();
        engine::Node& count = engine::CreateLabel(this, &badge, {"", 26.0f, kCountColour});
        count.SetSorting(kBarLayer, 3);
        counts_[i] = count.GetHandle();
        engine::Node& add =
            engine::CreateImage(this, &badge, "Pictures/booster/add", {kBadgeSize, kBadgeSize});
        add.SetSorting(kBarLayer, 3);
        adds_[i] = add.GetHandle();
        engine::Node& unlock = engine::CreateLabel(
            this, &node,
            {"Lv" + std::to_string(UserManager::UnlockLevel(kind) + 1), 24.0f, kUnlockColour});
        unlock.SetPosition({0, 22});
        unlock.SetSorting(kBarLayer, 2);
        unlockTexts_[i] = unlock.GetHandle();
        // The locks as the profile holds them when the level starts.
        ShowLock(i, UserManager::IsSkillLocked(kind));
    }
    const engine::Camera& camera = GetRuntime().GetCamera();
    engine::Node& mask = CreateNode(nullptr, engine::Space::World);
    mask.SetPicture("Pictures/ui/mask", camera.ViewSize());
    mask.SetPosition(camera.center);
    mask.SetSorting(kMaskLayer, 0);
    mask.SetVisible(false);
    mask_ = mask.GetHandle();
    engine::Node& back = engine::CreateImage(this, &root, "Pictures/booster/remark", {640, 64});
    back.SetPosition({360, kRemarkY});
    back.SetSorting(kRemarkLayer, 0);
    back.SetVisible(false);
    remarkBack_ = back.GetHandle();
    engine::Node& remark = engine::CreateLabel(this, &root, {"", 28.0f, engine::kWhite});
    remark.SetPosition({360, kRemarkY});
    remark.SetSorting(kRemarkLayer, 1);
    remark.SetVisible(false);
    remark_ = remark.GetHandle();
}

BoosterBar::~BoosterBar() {
    if (action == this) action = nullptr;
}

bool BoosterBar::ShowsLocked(Put_SkillType kind) const {
    return InBar(kind) && locked_[IndexOf(kind)];
}

void BoosterBar::ShowLock(size_t i, bool locked) {
    locked_[i] = locked;
    if (engine::Node* node = buttons_[i].Get()) {
        node->SetPicture(locked ? kLocked : kIcons[i], {kButtonSize, kButtonSize});
    }
    if (engine::Button* button = presses_[i].Get()) button->SetInteractable(!locked);
    if (engine::Node* badge = badges_[i].Get()) badge->SetVisible(!locked);
    if (engine::Node* text = unlockTexts_[i].Get()) text->SetVisible(locked);
    countsShown_[i] = -1;  // the badge is drawn anew on the next step
}

void BoosterBar::ShowCount(size_t i, int count) {
    countsShown_[i] = count;
    if (engine::Node* badge = badges_[i].Get()) {
        badge->SetPicture(count > 0 ? "Pictures/booster/badge_count" : "Pictures/booster/badge",
                          {kBadgeSize, kBadgeSize});
    }
    if (engine::Node* node = counts_[i].Get()) {
        node->SetTextString(count > 0 ? std::to_string(count) : "");
        node->SetVisible(count > 0);
    }
    if (engine::Node* add = adds_[i].Get()) add->SetVisible(count <= 0);
}

void BoosterBar::unSkill(int index) {
    if (index < 1 || index > 5) return;
    ShowLock(IndexOf(kUnlockOrder[index - 1]), false);
}

engine::Vec2 BoosterBar::UnlockButtonPosition(int index) const {
    const size_t i = index >= 1 && index <= 5 ? IndexOf(kUnlockOrder[index - 1]) : 2;
    const engine::Node* node = buttons_[i].Get();
    return node != nullptr ? node->Transform().position : engine::Vec2{};
}

void BoosterBar::Click(Put_SkillType kind) {
    SkillLevel* boosters = SkillLevel::action;
    if (boosters == nullptr || !InBar(kind) || locked_[IndexOf(kind)]) return;
    if (boosters->bskill_spoon) {
        // The open booster's own button closes it once its press has shown.
        if (kind != boosters->put_SkillType || closing_) return;
        closing_ = true;
        After(pressSeconds_, [this] {
            closing_ = false;
            if (SkillLevel::action != nullptr && SkillLevel::action->bskill_spoon) {
                SkillLevel::action->CloseSkill();
            }
        });
        return;
    }
    // The board must be ready, the pre-level boosters placed and no tutorial showing; one must
    // be owned, else the purchase is offered.
    const DataManager& dm = DataManager::Get();
    if (dm.board.bSkillIng || dm.preLevel.bplayGameSkill || dm.board.isGuideOpen || !BoardReady())
        return;
    if (boosters->Inventory().Count(kind) < 1) {
        if (onBuy) onBuy(kind);
        return;
    }
    boosters->CreateSkill(kind);
}

void BoosterBar::Update() {
    const engine::Input& input = GetRuntime().GetInput();
    for (size_t i = 0; i < 5; ++i) {
        if (input.KeyPressed(kKeys[i])) Click(KindAt(i));
        if (locked_[i]) continue;
        const int count = stock_->Count(KindAt(i));
        if (count != countsShown_[i]) ShowCount(i, count);
    }
    ShowOpen();
}

void BoosterBar::ShowOpen() {
    const SkillLevel* boosters = SkillLevel::action;
    const Put_SkillType open = boosters != nullptr && boosters->bskill_spoon
                                   ? boosters->put_SkillType
                                   : Put_SkillType::NONE;
    if (open == shownOpen_) return;
    shownOpen_ = open;
    const bool aiming = open != Put_SkillType::NONE;
    for (size_t i = 0; i < 5; ++i) {
        if (engine::Node* node = buttons_[i].Get()) {
            node->SetScale(aiming && i == IndexOf(open) ? 1.2f : 1.0f);
            node->SetAlpha(aiming && i != IndexOf(open) ? 0.45f : 1.0f);
        }
    }
    if (engine::Node* mask = mask_.Get()) mask->SetVisible(aiming);
    if (engine::Node* back = remarkBack_.Get()) back->SetVisible(aiming);
    if (engine::Node* remark = remark_.Get()) {
        remark->SetVisible(aiming);
        const int number = aiming ? static_cast<int>(open) : 0;
        if (remarkText_) remark->SetTextString(remarkText_(number));
    }
}

}  // namespace bonbon
