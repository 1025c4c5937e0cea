#include "play/PassLevel.h"

#include <algorithm>

#include "board/BoardHooks.h"
#include "board/CandyObj.h"
#include "board/LevelManager.h"
#include "board/RemoveControlle.h"
#include "core/DataManager.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "play/FloorCount.h"
#include "play/FlyingIcon.h"
#include "play/HudLayout.h"
#include "play/ObjectiveRules.h"
#include "play/PlayHooks.h"

namespace bonbon {
namespace {

constexpr float kIconBend = 0.5f;               // world units
constexpr float kIconSize = kCandySzie * 0.8f;  // world units

}  // namespace

bool PassLevel::isWinFlag() {
    return DataManager::Get().board.isWinFlag;
}

bool PassLevel::isLevelStart() {
    return DataManager::Get().board.isLevelStart;
}

PassLevel::PassLevel(engine::Node* iconParent)
    : iconParent_(iconParent), hooks_(std::make_unique<PlayHooks>(*this)) {
    action = this;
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
    StartRoutine(CandyTipUpdate());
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

    // The icon starts where the item was (the piece's own place, or the cell's centre) and
    // flies over the screen to its box; the flight's length is measured on the board.
    const engine::Vec2 local = pos == engine::Vec2{} ? GetPositionByRowCol(row, col) : pos;
    const engine::Vec2 from = iconParent_ != nullptr ? iconParent_->ToSpace(local) : local;
    const engine::Camera& camera = GetRuntime().GetCamera();
    IconFlight flight;
    flight.from = camera.WorldToScreen(from);
    flight.to = BoxScreenCentre(*box, AllTargetBubbles.size());
    flight.bend = kIconBend * camera.pixelsPerUnit;
    flight.size = kIconSize * camera.pixelsPerUnit;
    flight.seconds = FlightSeconds(engine::Distance(from, camera.ScreenToWorld(flight.to)));
    ++flyCount;
    LaunchIcon(*this, getNewSprite(counted), flight,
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
        engine::LogDebug("Win~~~2");
        Win();
    }
}

void PassLevel::refreshTarget(int num) {
    for (Bubble& box : AllTargetBubbles) {
        if (box.key == "GD") box.SetBubbleNumber(num);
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
    for (Bubble& box : AllTargetBubbles)
        box.SetBubbleNumber(open);
    if (open <= 0 && !isWinFlag()) {
        engine::LogDebug("Win~~~");
        Win();
    }
}

void PassLevel::Win() {
    if (isWinFlag()) return;
    DataManager::Get().board.isWinFlag = true;
}

void PassLevel::Lose() {
    isLoseFlag = true;
}

void PassLevel::SetMovesView(int n, double delay) {
    if (delay > 0.1) {
        After(delay, [this, n] { iMovesShown = n; });
    } else {
        iMovesShown = n;
    }
}

bool PassLevel::IsSettled() const {
    // A shuffle that ended the attempt keeps its flag set: the board is as settled as it gets.
    return flyCount <= 0 && isCanUseSkill(true) && (!isRestChange || isLoseFlag);
}

std::string PassLevel::ResultText() const {
    if (isWinFlag()) return "won";
    if (isLoseFlag) return "lost";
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
