#include "play/PassLevel.h"

#include <algorithm>

#include "board/CandyObj.h"
#include "board/LevelManager.h"
#include "board/RemoveControlle.h"
#include "board/BoardHooks.h"
#include "core/DataManager.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "play/FloorCount.h"
#include "play/FlyingIcon.h"
#include "play/HudLayout.h"
#include "play/ObjectiveRules.h"
#include "play/PlayHooks.h"

namespace bonbon {

bool PassLevel::isWinFlag() {
    return DataManager::Get().board.isWinFlag;
}

bool PassLevel::isLevelStart() {
    return DataManager::Get().board.isLevelStart;
}

PassLevel::PassLevel(engine::Node* iconParent)
    : iconParent_(iconParent), hooks_(std::make_unique<PlayHooks>(*this)) {
    action = this;
    isLoseFlag = false;
    DataManager::Get().board.isWinFlag = false;
    isStartGame = false;
    isUpdate = true;
    iNowbCheckTipTime = 0;
}

PassLevel::~PassLevel() {
    if (action == this) action = nullptr;
}

void PassLevel::Update() {
    if (!isUpdate || !LevelManager::Get().isNetLoadOver) return;
    isUpdate = false;
    SetMovesView(LevelManager::Get().iNowMove, 0);
    LoadPassLevellData();
    InitTarget();
    // There is no intro panel yet: it closes at once, and the attempt starts with the boxes.
    DataManager::Get().board.isLevelStart = true;
}

void PassLevel::LoadPassLevellData() {
    const LevelManager& level = LevelManager::Get();
    iMoveCount = 0;
    if (level.levelTpye == LevelsType::WOLF) {
        // Boss levels count their own objectives; their boxes still show what is asked.
        AllTarget = level.ObjWolfTarget;
        iAllTarget = static_cast<int>(AllTarget.size());
        return;
    }
    AllTarget = level.ObjTarget;
    iAllTarget = level.levelTpye == LevelsType::COMMON ? level.iAllTarget
                                                        : static_cast<int>(AllTarget.size());
}

void PassLevel::InitTarget() {
    AllTargetBubbles.clear();
    for (const LevelObject& entry : AllTarget) {
        Bubble box;
        box.target = entry.value;
        box.SetBubbleStyle(entry.key);
        box.SetBubbleNumber(entry.value);
        AllTargetBubbles.push_back(std::move(box));
    }
    isStartGame = true;
}

void PassLevel::RemoveTarget(engine::Vec2 pos, int row, int col, const std::string& key,
                             CandyObj* obj, float ftime) {
    (void)ftime;  // always 0.1 and without effect
    if (CheckPass()) return;
    if (LevelManager::Get().bDIBAN) {
        CountFloor();
    } else {
        ClearCommon(pos, row, col, key, obj);
    }
}

void PassLevel::ClearCommon(engine::Vec2 pos, int row, int col, const std::string& key,
                            CandyObj* obj) {
    (void)obj;
    if (isWinFlag() || key.empty()) return;
    const std::string counted = CountedKey(key);
    const auto box = CreditedBubble(AllTargetBubbles, counted);
    if (!box) return;
    // Creature and boss levels are credited by their creatures, not by removals.
    if (LevelManager::Get().levelTpye != LevelsType::COMMON) return;

    // The icon starts where the item was: the piece's own place, or the cell's centre.
    const engine::Vec2 from = pos == engine::Vec2{} ? GetPositionByRowCol(row, col) : pos;
    const engine::Vec2 screen = BoxScreenCentre(*box, AllTargetBubbles.size());
    const engine::Vec2 world = GetRuntime().GetCamera().ScreenToWorld(screen);
    const engine::Vec2 to = iconParent_ != nullptr ? iconParent_->ToLocal(world) : world;
    ++flyCount;
    LaunchIcon(*this, iconParent_, getNewSprite(counted), from, to,
               [this, index = *box, counted] { EndFlyNew(index, counted); });
    if (RemoveControlle::Controlle != nullptr) RemoveControlle::Controlle->checkAddDangao();
}

void PassLevel::EndFlyNew(size_t box, const std::string& key) {
    Bubble& bubble = AllTargetBubbles[box];
    bubble.SetBubbleNumber(bubble.value - 1);
    BoardHooks::Current().PlaySound(key == "CO1" ? "ui_box2" : "fly_in", 200);
    --flyCount;
    const bool allMet = std::all_of(AllTargetBubbles.begin(), AllTargetBubbles.end(),
                                    [](const Bubble& b) { return b.value < 1; });
    if (allMet) {
        engine::Log("Win~~~2");
        Win();
    }
}

bool PassLevel::CheckPass() const {
    if (LevelManager::Get().levelTpye == LevelsType::WOLF) return LevelManager::Get().wolfHp <= 0;
    return std::all_of(AllTargetBubbles.begin(), AllTargetBubbles.end(),
                       [](const Bubble& b) { return b.value <= 0; });
}

void PassLevel::CountFloor() {
    const int open = CountFloorStillOpen();
    olddibancount = open;
    for (Bubble& box : AllTargetBubbles) box.SetBubbleNumber(open);
    if (open <= 0 && !isWinFlag()) {
        engine::Log("Win~~~");
        Win();
    }
}

void PassLevel::Win() {
    if (isWinFlag()) return;
    DataManager::Get().board.isWinFlag = true;
}

void PassLevel::SetMovesView(int n, double delay) {
    if (delay > 0.1) {
        After(delay, [this, n] { iMovesShown = n; });
    } else {
        iMovesShown = n;
    }
}

bool PassLevel::isTarget(const std::string& key) const {
    return std::any_of(AllTargetBubbles.begin(), AllTargetBubbles.end(),
                       [&](const Bubble& b) { return b.key == key; });
}

bool PassLevel::isTargetCandy(int iCandyType) const {
    if (iCandyType > 6) return false;
    const DataTable& objects = DataManager::Get().tables.dDataGameObj;
    auto wanted = [&](const std::string& key) {
        return ItemKind(key) == dDataType::dDataGameObj && objects.Int(key, "type") == iCandyType;
    };
    const LevelsType kind = LevelManager::Get().levelTpye;
    if (kind == LevelsType::COMMON || kind == LevelsType::TIGER) {
        return std::any_of(AllTargetBubbles.begin(), AllTargetBubbles.end(),
                           [&](const Bubble& b) { return b.value > 0 && wanted(b.key); });
    }
    return std::any_of(AllTarget.begin(), AllTarget.end(),
                       [&](const LevelObject& entry) { return wanted(entry.key); });
}

bool PassLevel::IsSettled() const {
    return flyCount <= 0 && isCanUseSkill(true);
}

std::string PassLevel::ResultText() const {
    if (isWinFlag()) return "won";
    if (LevelManager::Get().iNowMove <= 0 && !CheckPass() && IsSettled()) return "lost";
    return "playing";
}

std::vector<PassLevel::ObjectiveState> PassLevel::Objectives() const {
    std::vector<ObjectiveState> list;
    for (const Bubble& box : AllTargetBubbles) {
        list.push_back({box.key, box.target, std::max(box.value, 0)});
    }
    return list;
}

}  // namespace bonbon
