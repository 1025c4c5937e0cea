#include "board/GameLogic.h"

#include "board/BoardHooks.h"
#include "board/CandyObj.h"
#include "board/CandySpawner.h"
#include "board/DropController.h"
#include "board/LevelManager.h"
#include "board/RemoveControlle.h"
#include "board/SkillLevel.h"
#include "board/TopSpawner.h"
#include "board/Walls.h"
#include "core/DataManager.h"
#include "engine/FrameTime.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/TextNumber.h"

namespace bonbon {
namespace {

constexpr int kGuidedSwap = 1;     // the tutorial step kind that lets one swap through
constexpr int kGuideSwapCell = 2;  // the mark of the two cells of a guided swap
constexpr double kMovesViewDelay = 0.68;
// The beat in steps, converted once rather than on every step's test.
const int kBeatSteps = engine::StepsForSeconds(GameLogic::kBeatSeconds);

// The piece itself may take part in a swap, and no cover holds it in its cell.
bool Movable(const CandyObj& piece) {
    const GameTables& tables = DataManager::Get().tables;
    if (!tables.dDataGameObj.Flag(piece.candy.Key, "move")) return false;
    if (TopSpawner::spawn == nullptr) return true;
    const std::string cover = TopSpawner::spawn->KeyAt(piece.candy.row, piece.candy.col);
    return cover.empty() || tables.dDataGameTop.Flag(cover, "downmove");
}

OrientationType Direction(const CandyObj& from, const CandyObj& to) {
    if (to.candy.row > from.candy.row) return OrientationType::Up;
    if (to.candy.row < from.candy.row) return OrientationType::Down;
    if (to.candy.col < from.candy.col) return OrientationType::Left;
    return OrientationType::Right;
}

// A tutorial cell holds the guided-swap mark; cells outside the grid or not numbers do not.
bool GuideMarked(int row, int col) {
    const std::string cell = BoardHooks::Current().GuideObj(row, col);
    return engine::TryParseInt(cell).value_or(0) == kGuideSwapCell;
}

}  // namespace

GameLogic::GameLogic() {
    action = this;
    // The frame loop polls the board and the level's flags every step, and the hint timer runs
    // on game time: while a board exists the window must keep stepping even when nothing moves
    // (it still draws only when something changed).
    SetKeepAwake(true);
}

GameLogic::~GameLogic() {
    if (action == this) action = nullptr;
}

bool GameLogic::AnyPieceBusy() {
    const CandySpawner* spawner = CandySpawner::spawn;
    if (spawner == nullptr) return false;
    const auto& grid = spawner->CandyObjArray;
    const bool wolfSkill = BoardHooks::Current().isWolfSkill();  // nothing in the walk changes it
    for (int row = 0; row < grid.Height(); ++row) {
        for (int col = 0; col < grid.Width(); ++col) {
            const CandyObj* piece = grid.At(row, col).Get();
            if (piece != nullptr && IsPieceBusy(*piece, wolfSkill)) return true;
        }
    }
    return false;
}

void GameLogic::Update() {
    if (!GameReday) return;
    // The screen scaling is the shell's; the first frame only notes it happened.
    isSetScale = true;
    if (CandySpawner::spawn != nullptr) CandySelecter();
    BoardHooks& hooks = BoardHooks::Current();
    if (!hooks.HasLevelController() || hooks.isRestChange()) return;
    if (!DelayUpdata()) return;
    if (DropController::Controlle != nullptr) DropController::Controlle->DropAndSpawn();
    if (!DataManager::Get().board.isPanda && !hooks.isRestChange() &&
        RemoveControlle::Controlle != nullptr) {
        RemoveControlle::Controlle->_CheckRemove();
    }
}

bool GameLogic::DelayUpdata() {
    const engine::Runtime& runtime = GetRuntime();
    const int64_t step = runtime.StepIndex();
    if (beatStep_ >= 0 && step - beatStep_ < kBeatSteps) return false;
    beatStep_ = step;
    checkTime = runtime.Time();
    return true;
}

bool GameLogic::InputGateClosed() const {
    BoardHooks& hooks = BoardHooks::Current();
    const BoardRunState& board = DataManager::Get().board;
    const DropController* drop = DropController::Controlle;
    // An open booster holds the board while it is aimed.
    const bool boosterHolds =
        SkillLevel::action != nullptr && SkillLevel::action->bskill_spoon_Switch;
    return hooks.InputHeld() || boosterHolds || !hooks.isLevelStart() || hooks.isWinFlag() ||
           board.bSkillIng || !isTouch ||
           (drop != nullptr && (drop->isUserTransfer || drop->nowUserTransfer)) ||
           mGameState != GameState::NONE || hooks.isRestChange() || !hooks.isStartGame();
}

void GameLogic::CandySelecter() {
    if (InputGateClosed()) return;
    const engine::Input& input = GetRuntime().GetInput();
    const bool released = !input.Held();
    // The busy test walks the board, so it is asked only when its answer matters: with the
    // finger up and the last press already let go of, a free board would only clear what is
    // clear. The gate and the busy test only read, so asking the gate first is not seen.
    if (released && !ishold && !pressTaken_ && !Pointer && !Selected) return;
    if (AnyPieceBusy()) return;
    if (released) {
        ishold = false;
        pressTaken_ = false;
        Pointer = {};
        Selected = {};
        return;
    }
    CandySpawner* spawner = CandySpawner::spawn;
    if (!Pointer && !pressTaken_) {
        if (spawner->AnyUsingQP()) return;
        // Only the press itself picks a piece: a finger that lands on nothing, or leaves the
        // board, picks nothing more until it lifts.
        pressTaken_ = true;
        // A press of this step is where the finger went down, though a quick flick may have
        // moved on within the step; a press the board was too busy for is taken where the
        // finger is now. A drag already made within the press's step is judged at once.
        const engine::Vec2 finger = input.Pressed() ? input.PressPosition() : input.Position();
        CandyObj* piece = spawner->CandyTouchChecker(finger);
        if (piece != nullptr && (!Movable(*piece) || piece->candy.State != CandyState::NONE))
            piece = nullptr;
        Pointer = piece != nullptr ? piece->GetHandle<CandyObj>() : engine::Handle<CandyObj>{};
        startFingerPos = finger;
    }
    CandyObj* pointer = Pointer.Get();
    if (pointer == nullptr || Selected || ishold) return;
    nowFingerPos = input.Position();
    xMoveDistance = std::abs(nowFingerPos.x - startFingerPos.x);
    yMoveDistance = std::abs(nowFingerPos.y - startFingerPos.y);
    if (xMoveDistance <= yMoveDistance) {
        // Screen y grows downwards; up on the screen is towards row + 1.
        const float up = startFingerPos.y - nowFingerPos.y;
        if (up > kDragThreshold) {
            GetSelectObj(pointer, 1, 0);
        } else if (up < -kDragThreshold) {
            GetSelectObj(pointer, -1, 0);
        }
    } else {
        const float right = nowFingerPos.x - startFingerPos.x;
        if (right > kDragThreshold) {
            GetSelectObj(pointer, 0, 1);
        } else if (right < -kDragThreshold) {
            GetSelectObj(pointer, 0, -1);
        }
    }
    if (Selected) CheckTarget();
}

void GameLogic::GetSelectObj(CandyObj* _candy, int row, int col) {
    CandyObj* target =
        CandySpawner::spawn == nullptr
            ? nullptr
            : CandySpawner::spawn->PieceAt(_candy->candy.row + row, _candy->candy.col + col);
    if (target == nullptr) {
        Pointer = {};
        Selected = {};
        return;
    }
    Selected = target->GetHandle<CandyObj>();
}

void GameLogic::CheckTarget() {
    CandyObj* pointer = Pointer.Get();
    CandyObj* selected = Selected.Get();
    if (pointer == nullptr || selected == nullptr) return;
    // Which candy a drag took and where to: what a window session is checked against.
    engine::LogDebug(
        "drag: " + std::to_string(pointer->candy.row) + "," + std::to_string(pointer->candy.col) +
        " to " + std::to_string(selected->candy.row) + "," + std::to_string(selected->candy.col));
    if (!Movable(*selected)) {
        Selected = {};
        return;
    }
    const OrientationType side = Direction(*pointer, *selected);
    if (BoundaryClosed(pointer->candy.row, pointer->candy.col, side)) {
        Selected = {};
        pointer->SetBackAnimation2(static_cast<int>(side));
        return;
    }
    BoardHooks& hooks = BoardHooks::Current();
    if (hooks.isOpenGuide()) {
        if (hooks.isguideCandyContr() != kGuidedSwap ||
            !GuideMarked(pointer->candy.row, pointer->candy.col) ||
            !GuideMarked(selected->candy.row, selected->candy.col)) {
            return;
        }
        StartRoutine([]() -> engine::Routine {
            co_await engine::WaitSeconds{0.0001};
            co_await engine::WaitSeconds{0.01};
            BoardHooks::Current().NextGuide();
        }());
    }
    CandySpawner* spawner = CandySpawner::spawn;
    if (!spawner->DistanceChecker(pointer, selected)) return;
    LevelManager& level = LevelManager::Get();
    if (level.iNowMove < 1) {
        level.iNowMove = 0;
        return;
    }
    BoardRunState& board = DataManager::Get().board;
    if (board.isPanda) {
        board.NowPanda = false;
        if (board.iPandaCount == 1) {
            board.iPandaCount = 2;
            board.isPanda = false;
        }
        if (board.iPandaCount != 2) board.iPandaCount = 1;
    }
    if (!spawner->RuleChecker(pointer, selected)) return;
    Accepted();
}

void GameLogic::Accepted() {
    BoardHooks& hooks = BoardHooks::Current();
    hooks.ResetNowbCheckTipTime();
    ishold = true;
    LevelManager& level = LevelManager::Get();
    level.iNowMove -= 1;
    level.bPowerFlag = false;
    ++iMoveCount;
    isUserMove = true;
    hooks.SwapAccepted(level.iNowMove, kMovesViewDelay);
}

void GameLogic::removeObj(ObjType objType, CandyObj* gameObje, float dTime, const std::string& key,
                          int row, int col) {
    (void)dTime;
    BoardHooks& hooks = BoardHooks::Current();
    switch (objType) {
        case ObjType::CANDY: {
            if (gameObje == nullptr || gameObje->isFly) return;
            gameObje->isFly = true;
            // A piece that became a colour bomb is counted under the key it had; the piece
            // itself keeps its "G".
            const Candy& candy = gameObje->candy;
            const std::string& counted = key.empty() ? candy.Key : key;
            hooks.removeObj(counted, candy.row, candy.col);
            killCandyLog(counted);
            return;
        }
        case ObjType::BARRIER:
            if (key == "CO1") hooks.SetChallenge("killbg", 1);
            hooks.removeObj(key, row, col);
            return;
        case ObjType::TOP:
            hooks.removeObj(key, row, col);
            return;
        case ObjType::ICE:
            hooks.removeObj(key, row, col);
            hooks.SetChallenge("killxg", 1);
            return;
        case ObjType::NONE:
            return;
    }
}

void GameLogic::killCandyLog(const std::string& key) {
    std::string counter;
    if (key == "D") {
        counter = "killlv";
    } else if (key == "A") {
        counter = "killhong";
    } else if (key == "B") {
        counter = "killhuang";
    } else if (key.find("CHO") != std::string::npos) {
        counter = "killqkl";
    } else {
        return;
    }
    BoardHooks::Current().SetChallenge(counter, 1);
}

}  // namespace bonbon
