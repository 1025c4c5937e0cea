/*
 * Plays one booster the way a player would and tells from the stock whether it fired. PlayBooster
 * picks the piece first, opens the booster, then sends a press and a release with a runtime step
 * after each, so the game's own input handling does the aiming. It needs a live SkillLevel::action
 * and returns false without one.
 */
#include "board/BoosterHand.h"

#include "board/CandyObj.h"
#include "board/CandySpawner.h"
#include "board/SkillLevel.h"
#include "engine/Runtime.h"

namespace bonbon {
namespace {

// The first piece in board order (columns left to right, rows bottom up) the booster may aim at:
// a piece under a line cover takes no booster, so a tap there would fire nothing.
const CandyObj* FirstAimablePiece() {
    const CandySpawner* spawner = CandySpawner::spawn;
    if (spawner == nullptr) return nullptr;
    const auto& grid = spawner->CandyObjArray;
    for (int col = 0; col < grid.Width(); ++col) {
        for (int row = 0; row < grid.Height(); ++row) {
            const CandyObj* piece = grid.At(row, col).Get();
            if (piece != nullptr && SkillLevel::Aimable(*piece) && !SkillLevel::UnderLineCover(*piece))
                return piece;
        }
    }
    return nullptr;
}

}  // namespace

// Names must match exactly; anything else gives no booster.
std::optional<Put_SkillType> InLevelBoosterNamed(std::string_view name) {
    if (name == "skill_spoon") return Put_SkillType::skill_spoon;
    if (name == "skill_dropper") return Put_SkillType::skill_dropper;
    if (name == "skill_brush") return Put_SkillType::skill_brush;
    if (name == "skill_xipai") return Put_SkillType::skill_xipai;
    if (name == "skill_cream") return Put_SkillType::skill_cream;
    return std::nullopt;
}

bool PlayBooster(engine::Runtime& runtime, Put_SkillType kind, int row, int col) {
    SkillLevel* boosters = SkillLevel::action;
    if (boosters == nullptr) return false;
    const CandyObj* aimed =
        kind == Put_SkillType::skill_xipai ? FirstAimablePiece() : LivePieceAt(row, col);
    // Held as a handle, since the piece may be gone once the booster has opened and the runtime
    // has stepped; a lost or missing target sends no touch.
    const engine::Handle<CandyObj> target =
        aimed != nullptr ? aimed->GetHandle<CandyObj>() : engine::Handle<CandyObj>{};
    const int before = boosters->Inventory().Count(kind);
    boosters->CreateSkill(kind);
    runtime.Step();
    const CandyObj* piece = target.Get();
    if (piece != nullptr && piece->GetNode() != nullptr) {
        const engine::Vec2 at =
            runtime.GetCamera().WorldToScreen(piece->GetNode()->Transform().position);
        engine::Input& input = runtime.GetInput();
        input.Press(at);
        runtime.Step();
        input.Release(at);
        runtime.Step();
    }
    if (boosters->bskill_spoon) boosters->CloseSkill();
    // A refused booster leaves the stock as it was; a count going from 3 to 2 means it fired.
    return boosters->Inventory().Count(kind) < before;
}

}  // namespace bonbon
