/*
 * Runs one piece through its life: creation in a cell, changes of key, colour or special in place,
 * and removal. State is the gate: Destroy sets REMOVING and starts the _Destroy routine, which
 * waits, reports the piece, fires its special and ends in RemovalEnd, where the piece leaves the
 * grid and becomes REMOVEEND. Some special types leave this path early in Destroy. Key changes go
 * through SetKey, because specialtype and the remove and fall flags are copies looked up by key
 * and would otherwise go stale.
 */
#include "board/CandyObj.h"

#include "board/BoardHooks.h"
#include "board/CandySpawner.h"
#include "board/GameLogic.h"
#include "board/GribSpawner.h"
#include "board/LevelManager.h"
#include "board/RemoveControlle.h"
#include "board/SkillController.h"
#include "board/TopSpawner.h"
#include "core/BoardRunState.h"
#include "core/DataManager.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/TextNumber.h"

namespace bonbon {
namespace {

constexpr engine::Vec2 kPictureSize{0.7f, 0.7f};

const DataTable& Objects() {
    return DataManager::Get().tables.dDataGameObj;
}

bool CellHasFloorTile(int row, int col) {
    if (GribSpawner::spawn == nullptr) return false;
    const auto& barrier = GribSpawner::spawn->BarrierArray.At(row, col);
    return barrier != nullptr && barrier->Key == "PDB";
}

bool CellHasBlocker(int row, int col) {
    return GribSpawner::spawn != nullptr &&
           GribSpawner::spawn->BarrierArray.At(row, col) != nullptr;
}

// A cell that already holds a barrier of any kind keeps it, so no second tile is laid.
void LayFloorTile(int row, int col) {
    if (GribSpawner::spawn != nullptr && !CellHasBlocker(row, col)) {
        GribSpawner::spawn->NewBarrier(row, col, "PDB");
    }
}

}  // namespace

// 3 gives "C"; a number outside 1..6 falls back to "A".
std::string ColourLetter(int colour) {
    if (colour < 1 || colour > 6) return "A";
    return std::string(1, static_cast<char>('A' + colour - 1));
}

CandyObj::CandyObj(engine::Node* parent) {
    engine::Node& node = CreateNode(parent);
    node_ = node.GetHandle();
    anim_ = std::make_unique<CandyObjAnim>(*this, node_);
}

bool CandyObj::InitCandyObj(int row, int col, const std::string& key, int iCreateSkillType,
                            const std::string& _index) {
    // A bad key is refused before anything changes, so the piece keeps its old record; the caller
    // has to look at the result.
    if (key.empty() || !Objects().Has(key) || DataManager::Get().tables.IsMissingCode(key)) {
        engine::Log("piece refused at row " + std::to_string(row) + " column " +
                    std::to_string(col) + ": '" + engine::QuoteInput(key) +
                    "' is not a GameObj key");
        return false;
    }
    candy = Candy{};
    // SetKey has to come before the type rules below, which read the specialtype it loads.
    SetKey(key);
    candy.row = row;
    candy.col = col;
    anim_->Place(GetPositionByRowCol(row, col));
    if (engine::Node* node = node_.Get()) {
        // The finger picks a piece by its cell-sized touch area (CandySpawner::CandyTouchChecker).
        node->SetTouchArea(engine::Vec2{kCandySzie, kCandySzie});
        node->SetTouchOwner(GetHandle());
    }
    candy.CandyType = Objects().Int(key, "type");
    // Types 29 to 34 stand for the colours 1 to 6 again, so 31 becomes 3.
    if (candy.CandyType >= 29 && candy.CandyType <= 34) candy.CandyType -= 28;
    // Shifts this kind's type number down in the same way: 47 would give 1.
    if (specialtype == "300") candy.CandyType -= 46;
    const SkillType kind = ToSkillType(GetCreateSkillTypeForID(iCreateSkillType));
    candy.skillType = kind;
    candy.nowSkillType = kind;
    if (kind == SkillType::C_SKILL) {
        candy.CandyType = 100;
        SetKey("G");
    }
    // Read with the key passed in, which for a colour bomb is no longer candy.Key.
    shape = Objects().Int(key, "shape");
    index = _index;
    // A cell covered by a larger piece shows nothing of its own; the wheel's quarters show the
    // wheel's figure, drawn by its effect.
    pictureHidden_ = index != "0" || specialtype == "205";
    RefreshPicture();
    return true;
}

// The order of the tests matters. X_5_SKILL and C_5_SKILL come before the colours because
// ChangeToSkill leaves them their colour number, which would otherwise pick a plain colour
// picture. For a coloured piece the name is built from the number, not the key: colour 2 with
// H_SKILL gives "Pictures/candy/B_H".
std::string CandyObj::PictureName() const {
    if (pictureHidden_) return {};
    if (candy.CandyType == 100 || candy.skillType == SkillType::C_SKILL) return "Pictures/candy/G";
    if (candy.skillType == SkillType::X_5_SKILL) return "Pictures/candy/X5";
    if (candy.skillType == SkillType::C_5_SKILL) return "Pictures/candy/C5";
    // Every other kind shows its own picture; a launcher's shows its charge.
    if (specialtype == "202" || specialtype == "208") {
        return "Pictures/candy/" + candy.Key + "_" + std::to_string(chargeShown);
    }
    if (candy.CandyType < 1 || candy.CandyType > 6) return "Pictures/candy/" + candy.Key;
    const std::string base = "Pictures/candy/" + ColourLetter(candy.CandyType);
    switch (candy.skillType) {
        case SkillType::H_SKILL:
            return base + "_H";
        case SkillType::V_SKILL:
            return base + "_V";
        case SkillType::T_SKILL:
            return base + "_T";
        case SkillType::L_SKILL:
            return base + "_L";
        case SkillType::F_SKILL:
            return base + "_F";
        default:
            return base;
    }
}

void CandyObj::RefreshPicture() {
    engine::Node* node = node_.Get();
    if (node == nullptr) return;
    std::string picture = PictureName();
    if (picture.empty()) {
        node->ClearPicture();
    } else {
        node->SetPicture(picture, kPictureSize);
    }
}

void CandyObj::PlaySound(std::string_view name, int priority) {
    BoardHooks::Current().PlaySound(name, priority);
}

void CandyObj::ChangeCandyType(int itype) {
    RemoveControlle::NoteChangedAt(candy.row, candy.col);
    candy.CandyType = itype;
    RefreshPicture();
}

void CandyObj::ChangeToSkill(SkillType kind, bool isCheckNearbyRemove, bool isOver,
                             bool isAddtarget) {
    // Kept because SetKey("G") below overwrites it, and the report to GameLogic still needs the
    // key the piece had.
    const std::string previousKey = candy.Key;
    RemoveControlle::NoteChangedAt(candy.row, candy.col);
    // A "300" piece takes the plain key of its colour as it turns special; SetKey reloads
    // specialtype with it.
    if (specialtype == "300") SetKey(ColourLetter(candy.CandyType));
    if (candy.islaying) LayFloorTile(candy.row, candy.col);
    BoardHooks::Current().CreateScoreBubble(candy.row, candy.col, isOver ? 3000 : 500,
                                            candy.CandyType);
    if (isCheckNearbyRemove) {
        // The piece stays on the board, so the ground and neighbour hits that a removal would give
        // are made here.
        if (RemoveControlle::Controlle != nullptr)
            RemoveControlle::Controlle->CheckCandyGroundRemove(this);
        checkNearbyRemove();
    }
    CheckRemoveTop();
    if (kind == SkillType::C_SKILL) {
        PlaySound("candy_compose_c", 0);
    } else if (kind == SkillType::L_SKILL) {
        PlaySound("wcc", 0);
    } else {
        PlaySound(isOver ? "candy_count" : "striped_created", 0);
    }
    // These two keep their colour number under the key "G"; C_SKILL also gives it up for 100.
    if (kind == SkillType::X_5_SKILL || kind == SkillType::C_5_SKILL) SetKey("G");
    if (kind == SkillType::C_SKILL) {
        candy.CandyType = 100;
        SetKey("G");
    }
    candy.skillType = kind;
    RefreshPicture();
    if (kind != SkillType::NONE && isAddtarget && (isCheckNearbyRemove || candy.Key == "G")) {
        GameLogic::removeObj(ObjType::CANDY, this, 0, candy.Key == "G" ? previousKey : "");
    }
    if (kind == SkillType::F_SKILL) {
        // This kind goes off by itself: 0.3 s of waiting, then Destroy starts its removal.
        candy.State = CandyState::WAITREMOVE;
        // The piece is a parameter rather than a capture: the lambda object is gone after this
        // statement, while parameters live on in the coroutine's frame.
        StartRoutine([](CandyObj* self) -> engine::Routine {
            co_await engine::WaitSeconds{0.3};
            self->candy.State = CandyState::NONE;
            self->Destroy();
        }(this));
        return;
    }
    // isFly stays: a special already reported here is not reported again when it goes off.
    candy.State = CandyState::NONE;
}

void CandyObj::SetKey(const std::string& key) {
    // A new key in place (a launcher's hit, jelly, a bomb) may start or end a line here, and
    // may let the piece fall or hold it where gravity's walks of the column let it pass.
    RemoveControlle::NoteChangedAt(candy.row, candy.col);
    if (CandySpawner::spawn != nullptr)
        CandySpawner::spawn->CandyObjArray.Touch(candy.row, candy.col);
    candy.Key = key;
    specialtype = Objects().Text(key, "specialtype");
    const PieceRecord& record = DataManager::Get().tables.Piece(key);
    removable_ = record.remove;
    falls_ = record.iscanmovedown;
}

void CandyObj::Destroy() {
    if (!Enabled() || Destroyed()) return;
    // A second hit during a removal does nothing, so the report and the special are not repeated.
    if (candy.State == CandyState::REMOVING) return;
    if (candy.State == CandyState::REMOVEEND) {
        candy.RemoveIndex = 0;
        return;
    }
    BoardHooks& hooks = BoardHooks::Current();
    // A hit does not remove this kind: it only takes in the key of the special that struck it, if
    // there is one, and is at rest again.
    if (specialtype == "200") {
        if (candy.isSkillRemove && !removeBySkillKey.empty()) AddCandyFM(removeBySkillKey);
        candy.State = CandyState::NONE;
        return;
    }
    if (specialtype == "202") {
        AddCandyFSQ();
        return;
    }
    if (specialtype == "208") {
        AddJNFSQ();
        return;
    }
    if (specialtype == "205") {
        candy.State = CandyState::NONE;
        if (SkillController::spawn != nullptr) SkillController::spawn->qingPing(*this);
        return;
    }
    if (specialtype == "203" && RemoveControlle::Controlle != nullptr) {
        RemoveControlle::Controlle->isJelly = false;
    }

    hooks.ResetNowbCheckTipTime();
    // Must be set before checkNearbyRemove, which can put it back to NONE and so call the removal
    // off.
    candy.State = CandyState::REMOVING;
    candy.isCanTouchMove = true;

    const std::string sound = Objects().Text(candy.Key, "sound");
    if (!sound.empty()) {
        if (sound == "cake_1") {
            After(0.3, [sound] { BoardHooks::Current().PlaySound(sound, 300); });
        } else if (!candy.isSkillRemove || candy.isSkillRemoveC) {
            PlaySound(sound, 300);
        }
    }
    if (!candy.isSkillRemove && candy.isPostMergeCandy) {
        hooks.CreateScoreBubble(candy.row, candy.col, hooks.LineScore(candy.imergeScore),
                                candy.CandyType);
    }

    checkNearbyRemove();
    if (candy.State == CandyState::NONE) {  // a cover took the hit
        candy.RemoveIndex = 1;
        return;
    }
    const std::string next = DataManager::Get().tables.NextLevel(Objects(), candy.Key);
    // No next level means a real removal. The floor tile is laid before the routine starts, so
    // RemoveSkill can find it under the piece.
    if (next.empty()) {
        if (candy.islaying) LayFloorTile(candy.row, candy.col);
        StartRoutine(_Destroy());
        return;
    }
    // The piece turns into its next level in place.
    if (!candy.isRemoveMove) GameLogic::removeObj(ObjType::CANDY, this, 0, "");
    // The old piece must leave the cell before the new one is made there; the cell is copied first
    // because the piece is despawned by then.
    const int row = candy.row;
    const int col = candy.col;
    RemoveFromList(row, col);
    DespawnCandy();
    if (CandySpawner::spawn != nullptr) CandySpawner::spawn->createCandyByRowAndCol(row, col, next);
}

engine::Routine CandyObj::_Destroy() {
    candy.State = CandyState::REMOVING;
    // With a unit of 0.05 s, an index of 4 waits 0.2 s.
    if (candy.RemoveIndex > 0) {
        co_await engine::WaitSeconds{candy.RemoveIndex * CandyObjAnim::kRemoveDelayUnit};
    }
    candy.RemoveIndex = 1;
    if (candy.skillType == SkillType::C_C_SKILL) co_await engine::WaitSeconds{3.4};
    RemoveControlle::NoteChangedAt(candy.row, candy.col);
    // The report goes out before RemoveSkill, which can clear skillType, so the piece still has
    // its kind when GameLogic gets it.
    GameLogic::removeObj(ObjType::CANDY, this, 0, "");
    if (!candy.isSkillRemove)
        if (RemoveControlle::Controlle != nullptr)
            RemoveControlle::Controlle->CheckCandyGroundRemove(this);
    CheckRemoveTop();
    bool takenOver = false;
    // A piece that slid into a new special goes without firing its own.
    if (!candy.isRemoveMove) takenOver = RemoveSkill();
    // The effect now owns the end: the piece stays REMOVING on the grid until FinishRemoval runs.
    if (takenOver) co_return;
    co_await RemovalEnd();
}

void CandyObj::FinishRemoval() {
    StartRoutine(RemovalEnd());
}

engine::Routine CandyObj::RemovalEnd() {
    anim_->ScaleTo(1.2f, CandyObjAnim::kRemoveScaleSeconds);
    co_await engine::WaitSeconds{CandyObjAnim::kRemoveScaleSeconds};
    // The piece may have been despawned during the wait; going on would remove it a second time.
    if (candy.State == CandyState::REMOVEEND) co_return;
    anim_->ScaleTo(0.0f, CandyObjAnim::kRemoveScaleSeconds);
    co_await engine::WaitSeconds{CandyObjAnim::kRemoveEndSeconds};
    RemoveFromList(candy.row, candy.col);
    DespawnCandy();
}

// Fires the special and tells whether its effect has taken over the removal, which is so for the
// kinds that go through PDestroyC. For the others it returns false and _Destroy goes straight on
// to RemovalEnd.
bool CandyObj::RemoveSkill() {
    if (candy.skillType == SkillType::NONE || !candy.isUseSkill) return false;
    SkillController* skills = SkillController::spawn;
    BoardHooks& hooks = BoardHooks::Current();
    const int r = candy.row;
    const int c = candy.col;
    const bool P = CellHasFloorTile(r, c);
    const int height = LevelManager::Get().GribVisibleSize.height;
    const int width = LevelManager::Get().GribVisibleSize.width;
    const int colour = candy.CandyType;
    // A three-row or three-column sweep is centred one in from the edge.
    auto inward = [](int at, int size) {
        if (at == size - 1) --at;
        if (at <= 0) at = 1;
        return at;
    };
    auto count = [&] { hooks.SetChallenge("skill", 1); };
    bool takenOver = false;
    switch (candy.skillType) {
        case SkillType::H_SKILL:
            if (skills) skills->PDestroyRow(r, c, -1, true, P, true);
            break;
        case SkillType::V_SKILL:
            if (skills) skills->PDestroyCollumn(r, c, -1, true, P, true);
            break;
        case SkillType::CROSS_SKILL:
            count();
            if (skills) skills->PDestroyRow(r, c, -1, true, P, true);
            if (skills) skills->PDestroyCollumn(r, c, -1, true, P, false);
            break;
        case SkillType::METER_SKILL:
            count();
            if (skills) skills->PDestroyRow(r, c, colour, true, P, true);
            if (skills) skills->PDestroyCollumn(r, c, colour, true, P, false);
            if (skills) skills->PDestroyT(r, c, colour, P, false);
            break;
        case SkillType::H3_SKILL:
            count();
            PlaySound("line_blast", 0);
            if (skills) skills->PDestroy3H(inward(r, height), c, colour, P);
            break;
        case SkillType::V3_SKILL:
            count();
            if (skills) skills->PDestroy3V(r, inward(c, width), colour, P);
            break;
        case SkillType::L_SKILL:
            PlaySound("wrapped_explosion", 0);
            if (skills) skills->PDestroyL(r, c, -1, P);
            break;
        case SkillType::T_SKILL:
            PlaySound("striped_cross_1", 0);
            if (skills) skills->PDestroyT(r, c, -1, P, true);
            break;
        case SkillType::CROSS_H3_SKILL:
            count();
            if (skills) skills->PDestroy3HV(inward(r, height), inward(c, width), colour, P);
            break;
        case SkillType::X_5_SKILL:
            count();
            PlaySound("skill_x", 0);
            if (skills) skills->PDestroySmallX(r, c, colour, P);
            break;
        case SkillType::C_5_SKILL:
            // Counts for the challenge, then runs the same effect as F_SKILL.
            count();
            [[fallthrough]];
        case SkillType::F_SKILL:
            PlaySound("skill_x", 0);
            if (skills) skills->PDestroyCL(r, c, colour, P);
            break;
        case SkillType::C_C_SKILL:
            if (skills) skills->PDestroyCC(r, c, P);
            break;
        case SkillType::RANDOM_C_H_V_SKILL:
        case SkillType::T_C_SKILL:
        case SkillType::L_C_SKILL:
        case SkillType::C_SKILL:
            PlaySound("skill_c_match", 0);
            if (skills)
                skills->PDestroyC(r, c, SkillController::EffectColour(colour), candy.skillType, P);
            takenOver = true;
            break;
        case SkillType::NONE:
            break;
    }
    // Cleared so that the special cannot fire again; a taken-over piece keeps its kind.
    if (!takenOver) candy.skillType = SkillType::NONE;
    return takenOver;
}

void CandyObj::RemoveFromList(int x, int y) {
    if (CandySpawner::spawn != nullptr) {
        auto& grid = CandySpawner::spawn->CandyObjArray;
        // Clears the cell only while it still holds this piece, so another one there stays. `x` is
        // the row, `y` the column.
        if (grid.At(x, y).Get() == this) grid.Set(x, y, {});
    }
    if (engine::Node* node = node_.Get()) node->SetTouchEnabled(false);
}

void CandyObj::DespawnCandy() {
    // REMOVEEND makes a waiting RemovalEnd stop and a later Destroy return early.
    candy.State = CandyState::REMOVEEND;
    candy.skillType = SkillType::NONE;
    candy.isCheck = false;
    candy.isProtect = false;
    candy.index = 0;
    if (engine::Node* node = node_.Get()) node->SetScale(1.0f);
    // The base class is named outright, since CandyObj::Destroy returns early in this state and
    // would not end the object.
    SceneObject::Destroy();
}

// Gives a "300" piece a newly drawn colour; each failed check returns before the piece is changed.
// A draw of "C" takes its colour number from the row "C" and then the key "C_B".
void CandyObj::ChangeColorCandy() {
    if (specialtype != "300" || CandySpawner::spawn == nullptr) return;
    const std::string current = ColourLetter(candy.CandyType);
    const std::string drawn = CandySpawner::spawn->RandomCandy2(candy.row, candy.col, current);
    CandySpawner::spawn->ReportCreateErrors();
    if (!Objects().Has(drawn)) return;  // no colour fits: the piece stays as it is
    const int colour = Objects().Int(drawn, "type");
    if (colour < 1 || colour > 6) return;
    if (!Objects().Has(drawn + "_B")) return;
    // SetKey does not redraw but ChangeCandyType does, so it comes second.
    SetKey(drawn + "_B");
    ChangeCandyType(colour);
}

// Starts the removal of a "DG" piece at rest in a cell whose top layer key is "S"; true means
// Destroy was called, not that the piece is already gone.
bool CandyObj::shouji() {
    // Every pass asks every piece: the length decides for nearly all keys, without a compare.
    if (std::string_view(candy.Key) != "DG" || candy.State != CandyState::NONE ||
        TopSpawner::spawn == nullptr || TopSpawner::spawn->KeyAt(candy.row, candy.col) != "S") {
        return false;
    }
    Destroy();
    return true;
}

}  // namespace bonbon
