// The clear-screen wheel "QP": four quarter pieces on a 2 x 2 block, anchored at the top-left
// quarter (the one whose own picture shows). Hits charge it; full, it clears the board around it.
#include "board/BoardHooks.h"
#include "board/CandyObj.h"
#include "board/CandySpawner.h"
#include "board/GribSpawner.h"
#include "board/RemoveControlle.h"
#include "board/SkillController.h"
#include "board/SkillEffectView.h"

namespace bonbon {
namespace {

constexpr int kSlotsPerQuarter = 2;
constexpr double kArmSeconds = 0.5;
constexpr double kIdlePollSeconds = 0.1;
constexpr double kClearShowSeconds = 1.0;

bool IsQuarter(const CandyObj* piece) {
    return piece != nullptr && piece->specialtype == "205";
}

// The four quarters of the block anchored at (row, col): rows row - 1 .. row, columns col ..
// col + 1; empty when one of them is missing.
std::vector<CandyObj*> Quarters(int row, int col) {
    std::vector<CandyObj*> quarters;
    for (int r : {row, row - 1}) {
        for (int c : {col, col + 1}) {
            CandyObj* piece = CandySpawner::spawn->PieceAt(r, c);
            if (!IsQuarter(piece)) return {};
            quarters.push_back(piece);
        }
    }
    return quarters;
}

// The anchor of the wheel a quarter belongs to.
bool FindAnchor(const CandyObj& quarter, int& row, int& col) {
    for (auto [r, c] : {std::pair{quarter.candy.row, quarter.candy.col},
                        {quarter.candy.row, quarter.candy.col - 1},
                        {quarter.candy.row + 1, quarter.candy.col},
                        {quarter.candy.row + 1, quarter.candy.col - 1}}) {
        const CandyObj* anchor = CandySpawner::spawn->PieceAt(r, c);
        if (IsQuarter(anchor) && anchor->index == "0" && !Quarters(r, c).empty()) {
            row = r;
            col = c;
            return true;
        }
    }
    return false;
}

// Nothing but the wheel itself is moving, going or waiting.
bool BoardIdleBesidesWheels() {
    const auto& grid = CandySpawner::spawn->CandyObjArray;
    for (int r = 0; r < grid.Height(); ++r) {
        for (int c = 0; c < grid.Width(); ++c) {
            const CandyObj* piece = grid.At(r, c).Get();
            if (piece == nullptr || IsQuarter(piece)) continue;
            const CandyState s = piece->candy.State;
            if (IsPieceBusy(*piece) || s == CandyState::REMOVE || s == CandyState::CHANGE) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

void SkillController::qingPing(CandyObj& quarter) {
    if (CandySpawner::spawn == nullptr || quarter.isQingpingList || quarter.isUseQP) return;
    int row = 0;
    int col = 0;
    if (!FindAnchor(quarter, row, col)) return;
    if (quarter.qingpingCharge >= kSlotsPerQuarter) return;
    quarter.isQingpingList = true;
    ++quarter.qingpingCharge;
    effects::Flash(quarter.candy.row, quarter.candy.col);
    BoardHooks::Current().PlaySound("circle_candy_grow", 0);
    const std::vector<CandyObj*> quarters = Quarters(row, col);
    for (const CandyObj* q : quarters) {
        if (q->qingpingCharge < kSlotsPerQuarter) return;
    }
    for (CandyObj* q : quarters) {
        q->isUseQP = true;
        q->candy.State = CandyState::REMOVE;
    }
    StartRoutine(WheelRoutine(row, col));
}

engine::Routine SkillController::WheelRoutine(int row, int col) {
    co_await engine::WaitSeconds{kArmSeconds};
    while (CandySpawner::spawn != nullptr && !BoardIdleBesidesWheels()) {
        co_await engine::WaitSeconds{kIdlePollSeconds};
    }
    if (CandySpawner::spawn == nullptr) co_return;
    const std::vector<CandyObj*> quarters = Quarters(row, col);
    if (quarters.empty()) co_return;
    for (const CandyObj* q : quarters)
        effects::Flash(q->candy.row, q->candy.col);
    effects::Glow(row, col, "Pictures/candy/QP", 2.0f, kClearShowSeconds);
    co_await engine::WaitSeconds{kClearShowSeconds};
    const auto& barrier =
        GribSpawner::spawn ? GribSpawner::spawn->BarrierArray.At(row, col) : nullptr;
    PDestroyQP(row, col, barrier != nullptr && barrier->Key == "PDB");
    for (CandyObj* q : Quarters(row, col)) {
        BoardHooks::Current().removeObj(q->candy.Key, q->candy.row, q->candy.col);
        q->RemoveFromList(q->candy.row, q->candy.col);
        q->DespawnCandy();
    }
}

}  // namespace bonbon
