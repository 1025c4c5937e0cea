#include "board/GameLogicDriver.h"

#include "board/BoardHooks.h"
#include "board/CandyObj.h"
#include "board/CandySpawner.h"
#include "board/DropController.h"
#include "board/GameLogic.h"
#include "board/RemoveControlle.h"
#include "board/SkillLevel.h"
#include "board/TopSpawner.h"
#include "engine/Runtime.h"

namespace bonbon {
namespace {

engine::Vec2 ScreenStep(OrientationType dir) {
    if (dir == OrientationType::NONE) return {0, 0};
    const BoardCell to = GetOrientationTypePos({0, 0}, dir);
    // Screen y grows downwards, board rows upwards.
    return {static_cast<float>(to.col), -static_cast<float>(to.row)};
}

}  // namespace

bool BoardAtRest() {
    const GameLogic* logic = GameLogic::action;
    const DropController* drop = DropController::Controlle;
    const RemoveControlle* matcher = RemoveControlle::Controlle;
    if (logic == nullptr || drop == nullptr) return true;
    if (logic->isUserMove || !logic->isTouch || logic->mGameState != GameState::NONE) return false;
    // Once the level is won the after-move step waits for good: the won-level sequence takes over.
    const bool won = BoardHooks::Current().isWinFlag();
    if ((drop->isUserTransfer || drop->nowUserTransfer) && !won) return false;
    if (matcher != nullptr && matcher->isChange) return false;
    if (SkillLevel::action != nullptr && SkillLevel::action->EffectRunning()) return false;
    if (GameLogic::AnyPieceBusy() || !drop->isCanMove(true)) return false;
    // A big flea waiting to split and a launcher's shot on its way still change the board.
    if (TopSpawner::spawn != nullptr && TopSpawner::spawn->splitsPending > 0) return false;
    if (AnyShotInFlight()) return false;
    return BoardHooks::Current().isCanUseSkill(true);
}

GameLogicDriver::GameLogicDriver(engine::Runtime& runtime, std::function<bool()> settled)
    : runtime_(runtime), settled_(std::move(settled)) {}

void GameLogicDriver::Step() {
    runtime_.Step();
    ++steps;
    if (onStep) onStep();
}

bool GameLogicDriver::RunToRest() {
    int quiet = 0;
    for (int64_t waited = 0; quiet < kQuietSteps; ++waited) {
        if (waited >= budget) return false;
        Step();
        const bool rest = BoardAtRest() && (!settled_ || settled_());
        quiet = rest ? quiet + 1 : 0;
    }
    return true;
}

bool GameLogicDriver::PlaySwap(int row, int col, OrientationType dir) {
    const GameLogic* logic = GameLogic::action;
    const CandyObj* piece = LivePieceAt(row, col);
    if (logic == nullptr || piece == nullptr || piece->GetNode() == nullptr) return false;
    const int before = logic->iMoveCount;
    engine::Input& input = runtime_.GetInput();
    const engine::Vec2 start =
        runtime_.GetCamera().WorldToScreen(piece->GetNode()->Transform().position);
    input.Press(start);
    Step();
    const engine::Vec2 step = ScreenStep(dir) * (static_cast<float>(kDragPixels) / kDragSteps);
    engine::Vec2 at = start;
    for (int i = 0; i < kDragSteps; ++i) {
        at = at + step;
        input.Move(at);
        Step();
    }
    // The decision falls in the step the drag passes the threshold; one more step of holding.
    Step();
    input.Release(at);
    Step();
    return logic->iMoveCount > before;
}

}  // namespace bonbon
