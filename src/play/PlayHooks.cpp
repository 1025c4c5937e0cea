/*
 * Answers the board's calls by passing them to the level controller, to CalcScore's static
 * functions or to the current tutorial gate. Constructing the object makes it the current hooks
 * and keeps a pointer to the earlier ones, which still get the sounds and removal passes, so they
 * have to outlive it. Removal reports look up the cell's piece first, so the controller receives
 * its position and pointer along with the key.
 */
#include "play/PlayHooks.h"

#include "board/CandyObj.h"
#include "board/CandySpawner.h"
#include "board/LevelManager.h"
#include "core/DataManager.h"
#include "play/CalcScore.h"
#include "play/GuideGate.h"
#include "play/PassLevel.h"

namespace bonbon {
namespace {

// The piece of `key` in the cell, or nullptr (a cover's or blocker's cell holds another one).
CandyObj* PieceOf(const std::string& key, int row, int col) {
    CandyObj* piece = LivePieceAt(row, col);
    return piece != nullptr && piece->candy.Key == key ? piece : nullptr;
}

// The piece's place under the pieces' parent, or (0, 0) for "at the cell".
engine::Vec2 PlaceOf(const CandyObj* piece) {
    const engine::Node* node = piece != nullptr ? piece->GetNode() : nullptr;
    return node != nullptr ? node->Position() : engine::Vec2{};
}

}  // namespace

// The earlier hooks are read in the initialiser, before Install replaces them; read afterwards,
// previous_ would be this object and PlaySound would call itself without end.
PlayHooks::PlayHooks(PassLevel& level) : level_(level), previous_(&BoardHooks::Current()) {
    BoardHooks::Install(this);
}

// The earlier hooks go back only while this object is still the current one, so hooks installed
// later are not displaced.
PlayHooks::~PlayHooks() {
    if (&BoardHooks::Current() == this) BoardHooks::Install(previous_);
}

void PlayHooks::removeObj(const std::string& key, int row, int col) {
    CandyObj* piece = PieceOf(key, row, col);
    level_.RemoveTarget(PlaceOf(piece), row, col, key, piece);
}

// Unlike removeObj, this does not compare the key with the piece's own, because the credited key
// names the collected item and not the collector in the cell.
void PlayHooks::RemoveTarget(const std::string& key, int row, int col) {
    CandyObj* collector = LivePieceAt(row, col);
    level_.RemoveTarget(PlaceOf(collector), row, col, key, collector);
}

void PlayHooks::refreshTarget(int count) {
    level_.refreshTarget(count);
}

void PlayHooks::ResetNowbCheckTipTime() {
    level_.ResetNowbCheckTipTime();
}

void PlayHooks::PlaySound(std::string_view name, int priority) {
    previous_->PlaySound(name, priority);
}

int PlayHooks::RemainingTarget(const std::string& key) {
    // Boxes at zero or below are skipped, so they cannot lower the sum: values 3, 0 and -1 under
    // one key give 3.
    int owed = 0;
    for (const Bubble& box : level_.AllTargetBubbles) {
        if (box.key == key && box.value > 0) owed += box.value;
    }
    return owed;
}

bool PlayHooks::isTargetCandy(int candyType) {
    if (candyType > 6) return false;
    const GameTables& tables = DataManager::Get().tables;
    // A key without a table entry matches no colour; Has is asked first, so Int is read only for a
    // known key.
    auto wanted = [&](const std::string& key) {
        return tables.dDataGameObj.Has(key) && tables.dDataGameObj.Int(key, "type") == candyType;
    };
    const LevelsType kind = LevelManager::Get().levelTpye;
    if (kind == LevelsType::COMMON || kind == LevelsType::TIGER) {
        for (const Bubble& box : level_.AllTargetBubbles) {
            if (box.value > 0 && wanted(box.key)) return true;
        }
        return false;
    }
    for (const LevelObject& entry : level_.AllTarget) {
        if (wanted(entry.key)) return true;
    }
    return false;
}

bool PlayHooks::isLevelStart() {
    return PassLevel::isLevelStart();
}

bool PlayHooks::isStartGame() {
    return level_.isStartGame;
}

bool PlayHooks::isWinFlag() {
    return PassLevel::isWinFlag();
}

bool PlayHooks::isRestChange() {
    return level_.isRestChange;
}

void PlayHooks::StartCheckStalemate(bool bauto) {
    level_.StartCheckStalemate(bauto);
}

bool PlayHooks::isCanUseSkill(bool isCheckShake) {
    return level_.isCanUseSkill(isCheckShake);
}

void PlayHooks::playRemove(bool removed) {
    // Both receivers also hear of a pass that removed nothing, told apart by the flag.
    CalcScore::RemovalPass(removed);
    previous_->playRemove(removed);
}

void PlayHooks::CreateScoreBubble(int row, int col, int score, int colour) {
    level_.CreateScoreBubble(row, col, score, colour);
}

int PlayHooks::LineScore(int base) {
    return CalcScore::LineScore(base);
}

void PlayHooks::AddScore(int total) {
    CalcScore::AddScore(total);
}

void PlayHooks::SkillKillOneCandy() {
    CalcScore::SkillKillOneCandy();
}

void PlayHooks::KillCandyCombo(int value) {
    CalcScore::KillCandyCombo(value);
}

void PlayHooks::KillOneCandy() {
    CalcScore::KillOneCandy();
}

bool PlayHooks::isWolfSkill() {
    return level_.isWolfSkill;
}

void PlayHooks::MoveSettled() {
    level_.MoveSettled();
}

// The moves left come from the caller and are only displayed; the one counter advanced here is the
// static iMoveCount.
void PlayHooks::SwapAccepted(int movesLeft, double viewDelay) {
    CalcScore::ResetCombo();
    level_.ResetNowbCheckTipTime();
    ++PassLevel::iMoveCount;
    level_.SetMovesView(movesLeft, viewDelay);
}

// The gate is looked up on each call and not stored, so a tutorial may begin or end between calls.
bool PlayHooks::isOpenGuide() {
    return GuideGate::current != nullptr && GuideGate::current->isOpenGuide();
}

int PlayHooks::isguideCandyContr() {
    return GuideGate::current != nullptr ? GuideGate::current->isguideCandyContr() : 0;
}

std::string PlayHooks::GuideObj(int row, int col) {
    return GuideGate::current != nullptr ? GuideGate::current->GuideObj(row, col) : std::string();
}

void PlayHooks::NextGuide() {
    if (GuideGate::current != nullptr) GuideGate::current->NextGuide();
}

}  // namespace bonbon
