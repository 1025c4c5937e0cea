/*
 * Runs one level attempt: it loads the objectives, credits removals to their boxes, and settles
 * whether the attempt is won or lost. Setup happens in the first Update after the level data has
 * arrived. A removal then takes one of three routes in RemoveTarget: a floor recount, a hit on the
 * wolf, or an icon whose landing in EndFlyNew lowers the box. A box therefore lags behind the
 * board while icons fly, and flyCount holds back the settled and lost answers until they land.
 */
#include "play/PassLevel.h"

#include <algorithm>

#include "board/BoardHooks.h"
#include "board/CandyObj.h"
#include "board/LevelManager.h"
#include "board/RemoveControlle.h"
#include "core/DataManager.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "play/CalcScore.h"
#include "play/FloorCount.h"
#include "play/FlyingIcon.h"
#include "play/HudLayout.h"
#include "play/ObjectiveRules.h"
#include "play/PlayHooks.h"
#include "play/ScorePopup.h"
#include "play/WolfRules.h"

namespace bonbon {
namespace {

constexpr const char* kJellyKey = "GD";         // the jelly objective's box
constexpr float kIconBend = 0.5f;               // world units
constexpr float kIconSize = kCandySzie * 0.8f;  // world units

}  // namespace

// Kept in the shared board data, not in this object, so the constructor has to clear it or a new
// attempt could begin as won.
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
    isLoseFlag = false;
    flyCount = 0;
    CalcScore::ResetCombo();  // an attempt never starts on the last one's cascade step
    isStartGame = false;
    isUpdate = true;
    iNowbCheckTipTime = 0;
}

PassLevel::~PassLevel() {
    // A newer controller may already have put itself in action, and the old one must not clear
    // that.
    if (action == this) action = nullptr;
}

void PassLevel::Update() {
    if (!isUpdate || !LevelManager::Get().isNetLoadOver) return;
    isUpdate = false;
    SetMovesView(LevelManager::Get().iNowMove, 0);
    LoadPassLevellData();
    // Builds the boxes from the AllTarget list filled by the call above, so these two can't be
    // swapped.
    InitTarget();
    SetUpCreatures();
    if (openIntro) {
        openIntro(*this);
    } else {
        DataManager::Get().board.isLevelStart = true;
    }
    // It only counts stillness: a board at rest need not step at the full rate for it.
    StartAmbientRoutine(CandyTipUpdate());
}

void PassLevel::LoadPassLevellData() {
    LevelManager& level = LevelManager::Get();
    iMoveCount = 0;
    if (level.levelTpye == LevelsType::WOLF) {
        AllTarget = level.ObjWolfTarget;
        if (AllTarget.size() > kWolfBoxes) {
            engine::Log("level lv" + std::to_string(level.iLevelIndex) + ": " +
                        std::to_string(AllTarget.size()) + " boss objectives; the first " +
                        std::to_string(kWolfBoxes) + " are played, the rest left out");
            AllTarget.resize(kWolfBoxes);
        }
        if (level.wolfHp <= 0) {
            engine::Log("level lv" + std::to_string(level.iLevelIndex) + ": wolfHp " +
                        std::to_string(level.wolfHp) + " is not above 0; the boss has 1");
        }
        wolfHpAll = WolfHpAll(level.wolfHp);
        wolfHp = wolfHpAll;
        iAllTarget = static_cast<int>(AllTarget.size());
        return;
    }
    AllTarget = level.ObjTarget;
    iAllTarget = level.levelTpye == LevelsType::TIGER ? static_cast<int>(AllTarget.size())
                                                      : level.iAllTarget;
}

void PassLevel::InitTarget() {
    AllTargetBubbles.clear();
    // Before the first floor count the count shown is the box's own.
    if (!AllTarget.empty()) olddibancount = AllTarget.front().value;
    if (AllTarget.size() > 5) {
        engine::Log("level lv" + std::to_string(LevelManager::Get().iLevelIndex) + ": " +
                    std::to_string(AllTarget.size()) +
                    " objectives; the boxes past the fifth wrap to a second row");
    }
    for (const LevelObject& entry : AllTarget) {
        Bubble box;
        box.target = entry.value;
        box.SetBubbleStyle(entry.key);
        box.SetBubbleNumber(entry.value);
        AllTargetBubbles.push_back(std::move(box));
    }
    // Raised last, because the HUD builds its views from AllTargetBubbles once it sees this flag.
    isStartGame = true;
}

void PassLevel::RemoveTarget(engine::Vec2 pos, int row, int col, const std::string& key,
                             CandyObj* obj, float ftime) {
    (void)ftime;  // always 0.1 and without effect
    // A passed level takes no more credit. After that the floor flag wins over the level type, and
    // a wolf level takes direct hits only when it has no boxes; with boxes its health follows from
    // them.
    if (CheckPass()) return;
    if (LevelManager::Get().bDIBAN) {
        CountFloor();
    } else if (LevelManager::Get().levelTpye == LevelsType::WOLF && AllTargetBubbles.empty()) {
        HitWolf(key);
    } else {
        ClearCommon(pos, row, col, key, obj);
    }
}

void PassLevel::ClearCommon(engine::Vec2 pos, int row, int col, const std::string& key,
                            CandyObj* obj) {
    (void)obj;
    if (isWinFlag() || key.empty()) return;
    const std::string counted = CountedKey(key);
    // The box's value drops on landing, not here, so several icons can be on their way to a box
    // that needs just one more.
    const auto box = CreditedBubble(AllTargetBubbles, counted);
    if (!box) return;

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
    // A distance of 5.2 world units takes 1 s; anything up to 4.3 takes 4.3 / 5.2, about 0.83 s.
    flight.seconds = FlightSeconds(engine::Distance(from, camera.ScreenToWorld(flight.to)));
    ++flyCount;
    const bool jelly = AllTargetBubbles[*box].key == kJellyKey;
    jellyIconsFlying += jelly ? 1 : 0;
    // The callback keeps the box's index and a copy of the key, because the list may be rebuilt
    // and the caller's string gone before the icon lands.
    LaunchIcon(*this, getNewSprite(counted), flight, [this, index = *box, counted, jelly] {
        if (jelly) jellyIconsFlying = std::max(jellyIconsFlying - 1, 0);
        EndFlyNew(index, counted);
    });
    if (RemoveControlle::Controlle != nullptr) RemoveControlle::Controlle->checkAddDangao();
}

void PassLevel::EndFlyNew(size_t box, const std::string& key) {
    // A lost count would hold the out-of-moves check, the boosters and the pause for good.
    flyCount = std::max(flyCount - 1, 0);
    if (box >= AllTargetBubbles.size()) return;  // the boxes were built anew meanwhile
    Bubble& bubble = AllTargetBubbles[box];
    bubble.SetBubbleNumber(bubble.value - 1);
    BoardHooks::Current().PlaySound(key == "CO1" ? "ui_box2" : "fly_in", 200);
    // In a wolf level with boxes the hit points come from the box values, so they must be
    // refreshed before AllMet reads wolfHp.
    if (LevelManager::Get().levelTpye == LevelsType::WOLF) {
        SetWolfHp(WolfHpFromBoxes(AllTargetBubbles, wolfHpAll));
    }
    if (AllMet()) {
        engine::LogDebug("Win~~~2");
        Win();
    }
}

void PassLevel::refreshTarget(int num) {
    for (Bubble& box : AllTargetBubbles) {
        if (box.key == kJellyKey) box.SetBubbleNumber(std::max(num - jellyIconsFlying, 0));
    }
    if (LevelManager::Get().levelTpye == LevelsType::WOLF && !AllTargetBubbles.empty()) {
        SetWolfHp(WolfHpFromBoxes(AllTargetBubbles, wolfHpAll));
    }
    // The flag test keeps a refresh after the win from calling Win again.
    if (!isWinFlag() && AllMet()) {
        engine::LogDebug("Win~~~3");
        Win();
    }
}

bool PassLevel::AllMet() const {
    if (LevelManager::Get().levelTpye == LevelsType::WOLF) return wolfHp <= 0.0f;
    return std::all_of(AllTargetBubbles.begin(), AllTargetBubbles.end(),
                       [](const Bubble& b) { return b.value < 1; });
}

// Outside wolf levels an empty box list counts as passed, since all_of holds for an empty range.
bool PassLevel::CheckPass() const {
    if (LevelManager::Get().levelTpye == LevelsType::WOLF) return wolfHp <= 0.0f;
    return std::all_of(AllTargetBubbles.begin(), AllTargetBubbles.end(),
                       [](const Bubble& b) { return b.value <= 0; });
}

void PassLevel::CountFloor() {
    // The boxes are set from a fresh count instead of being lowered by one, so extra calls can't
    // count a tile twice.
    const int open = CountFloorStillOpen();
    olddibancount = open;
    for (Bubble& box : AllTargetBubbles)
        box.SetBubbleNumber(open);
    if (open <= 0 && !isWinFlag()) {
        engine::LogDebug("Win~~~");
        Win();
    }
}

void PassLevel::Lose() {
    // Raised before the early return, so a won attempt can carry it too; ResultText tests the win
    // first and still answers "won".
    isLoseFlag = true;
    // The offer's decline and the countdown's end may both arrive; the panel opens once.
    if (isLoseShown || isWinFlag()) return;
    isLoseShown = true;
    if (onLose) onLose();
}

void PassLevel::SetMovesView(int n, double delay) {
    // n is captured by value, so a delayed view shows the count given at the call even if the
    // moves have changed since. The result check opens with the view, after the same delay.
    auto show = [this, n] {
        iMovesShown = std::max(n, 0);
        if (n <= 0) OpenResultUI();
    };
    if (delay > 0.1) {
        After(delay, show);
    } else {
        show();
    }
}

void PassLevel::CreateScoreBubble(int row, int col, int score, int colour) {
    // The bonbon:: prefix picks the free function; without it the name would find this member.
    bonbon::CreateScoreBubble(*this, iconParent_, row, col, score, colour, pendingScore);
}

bool PassLevel::IsSettled() const {
    // A shuffle that ended the attempt keeps its flag set: the board is as settled as it gets.
    // A won attempt is settled once its won-level sequence has reached the win screen.
    if (isWinFlag()) return isWinSequenceOver;
    return flyCount <= 0 && isCanUseSkill(true) && (!isRestChange || isLoseFlag) &&
           !isWolfAttacking;
}

std::string PassLevel::ResultText() const {
    if (isWinFlag()) return "won";
    if (isLoseFlag) return "lost";
    // Being out of moves with objectives open is a loss only once the board is settled: with one
    // icon still in the air the answer stays "playing", because its landing may meet the last
    // objective.
    if (LevelManager::Get().iNowMove <= 0 && !CheckPass() && IsSettled()) return "lost";
    return "playing";
}

std::vector<PassLevel::ObjectiveState> PassLevel::Objectives() const {
    std::vector<ObjectiveState> list;
    for (const Bubble& box : AllTargetBubbles) {
        // The reported count stops at 0 even if more icons land than the box needed.
        list.push_back({box.key, box.target, std::max(box.value, 0)});
    }
    return list;
}

}  // namespace bonbon
