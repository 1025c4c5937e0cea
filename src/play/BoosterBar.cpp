#include "play/BoosterBar.h"

#include <string>

#include "board/GameLogicDriver.h"
#include "board/SkillLevel.h"
#include "core/DataManager.h"
#include "engine/Runtime.h"
#include "engine/Ui.h"

namespace bonbon {
namespace {

constexpr int kBarLayer = 40;     // with the HUD
constexpr int kMaskLayer = 11;    // over the pieces, under the previews
constexpr int kRemarkLayer = 95;  // over the bottom banner, under panels
constexpr float kButtonSize = 96.0f;
// Cream rather than white: near-white light is the special effects' on the board.
constexpr engine::Color kCountColour{255, 236, 160, 255};
constexpr float kButtonGap = 132.0f;
// Over the bottom banner strip while a booster is aimed: the HUD above the board holds the
// moves, the goals and the star bar, and the board needs every row visible for aiming.
constexpr float kRemarkY = engine::kScreenHeight - 52.0f;
constexpr const char* kKeys[5] = {"1", "2", "3", "4", "5"};
constexpr const char* kIcons[5] = {"Pictures/booster/icon_spoon", "Pictures/booster/icon_dropper",
                                   "Pictures/booster/icon_brush", "Pictures/booster/icon_shuffle",
                                   "Pictures/booster/icon_cream"};

Put_SkillType KindAt(size_t i) {
    return static_cast<Put_SkillType>(static_cast<int>(i) + 1);
}

size_t IndexOf(Put_SkillType kind) {
    return static_cast<size_t>(static_cast<int>(kind) - 1);
}

}  // namespace

BoosterBar::BoosterBar(float bottom, std::function<std::string(int)> remarkText,
                       double pressSeconds, std::shared_ptr<BoosterInventory> inventory)
    : stock_(std::move(inventory)),
      remarkText_(std::move(remarkText)),
      pressSeconds_(pressSeconds) {
    if (SkillLevel::action != nullptr) SkillLevel::action->SetInventory(stock_);

    engine::Node& root = CreateNode(nullptr, engine::Space::Ui);
    root.name = "BoosterBar";
    // Until the game screen makes room for it, the bar shows only while a booster is aimed: at
    // rest it would cover the board's lower edge.
    root.SetVisible(false);
    root_ = root.GetHandle();
    const float y = bottom - kHeight / 2;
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
        engine::Node& badge = engine::CreateImage(this, &node, "Pictures/booster/badge", {40, 40});
        badge.SetPosition({34, 34});
        badge.SetSorting(kBarLayer, 2);
        engine::Node& count = engine::CreateLabel(this, &node, {"", 26.0f, kCountColour});
        count.SetPosition({34, 34});
        count.SetSorting(kBarLayer, 3);
        counts_[i] = count.GetHandle();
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

void BoosterBar::Click(Put_SkillType kind) {
    SkillLevel* boosters = SkillLevel::action;
    if (boosters == nullptr) return;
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
    if (dm.board.bSkillIng || dm.preLevel.bplayGameSkill || dm.board.isGuideOpen || !BoardAtRest())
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
        const int count = stock_->Count(KindAt(i));
        if (count == countsShown_[i]) continue;
        countsShown_[i] = count;
        if (engine::Node* node = counts_[i].Get()) node->SetTextString(std::to_string(count));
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
    if (engine::Node* root = root_.Get()) root->SetVisible(aiming);
    if (engine::Node* mask = mask_.Get()) mask->SetVisible(aiming);
    if (engine::Node* back = remarkBack_.Get()) back->SetVisible(aiming);
    if (engine::Node* remark = remark_.Get()) {
        remark->SetVisible(aiming);
        const int number = aiming ? static_cast<int>(open) : 0;
        if (remarkText_) remark->SetTextString(remarkText_(number));
    }
}

}  // namespace bonbon
