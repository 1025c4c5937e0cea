// CandySpawner: the candy spawner of the game scene. Owns the piece grid and the first deal's
// plan, deals the first pieces (no line of three at rest, at least one possible move), creates
// single pieces in place, chute pieces and refill pieces above a column, and draws colours that
// make no line. Registers in `spawn` while it lives. Called by the board construction (CandyInit),
// gravity (createAndDropObjByPoint), the pieces (colour changes, next levels) and every board rule
// (PieceAt, GetMapKey). Matching, falling and effects belong to their own controllers.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "board/Grid.h"
#include "core/SkillType.h"
#include "engine/Geometry.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"

namespace bonbon {

class CandyObj;
struct LevelObject;

class CandySpawner : public engine::SceneObject {
  public:
    static inline CandySpawner* spawn = nullptr;
    static inline bool isSwitch = false;  // used by swapping

    // `boardRoot` is the parent of the pieces' nodes (may be null).
    explicit CandySpawner(engine::Node* boardRoot = nullptr);
    ~CandySpawner() override;

    // One attempt at the first deal; true when it failed and must be repeated.
    bool CandyInit();
    // With an empty `skey`: plans (row, col) and returns the planned key or "CreateError".
    // With a key: creates that piece at (row, col) and returns "".
    std::string CandyInstantiate(int row, int col, const std::string& skey,
                                 CreateSkillType iCreateSkillType, const std::string& index);

    // A colour for (row x, column y) that makes no line of three; `mkey` is a colour to avoid.
    // "CreateError" after 1001 rejected draws, counted for ReportCreateErrors.
    std::string RandomCandy(int x, int y, const std::string& mkey);
    // The same for a piece changing colour in place: entries of GameObj type 7 or more are
    // skipped; every draw counts, and after 1001 draws in all it gives "CreateError".
    std::string RandomCandy2(int x, int y, const std::string& mkey);
    // Logs "create Candy Error 100+" once with the number of draws that found no colour since
    // the last report (a failing deal repeats its attempt a thousand times), nothing for none.
    void ReportCreateErrors();
    // The colour key at (row x, column y) for line checks ("ERROR" outside the board).
    std::string GetMapKey(int x, int y) const;

    // A candy of `key` created in place, protected (a piece's next level).
    CandyObj* createCandyByRowAndCol(int row, int col, const std::string& key);
    // A refill candy for (row, col), the `index`-th entering its column in this pass, placed
    // above the board and falling in with fall type `type`.
    CandyObj* createAndDropObjByPoint(int index, int row, int col, int type);
    // A chute's new candy, created in (row, col) and unprotected (the caller moves it on): drawn
    // as a refill's (same pool, no line of four with the keys handed out in this pass) and
    // overridden by obj field 3 of the chute's source at (sourceRow, sourceCol), whose pieces
    // all enter through it; no tutorial script and no cake. nullptr without a pool.
    CandyObj* createChuteCandy(int row, int col, int sourceRow, int sourceCol);
    void ClearCandyDropObjArray();
    // The next scripted tutorial colour for column k - 1 (1 <= k <= 9), or "".
    std::string GetKeyFromData(int k);
    // True at or beyond the board's edges (negatives included) or where there is no cell.
    bool isNullGrid(int row, int col) const;
    // The colour of the first plain piece without special, rows from 0 up, columns from 0
    // right; -1 when there is none.
    int GetRandType() const;

    // The live piece at a cell, or nullptr.
    CandyObj* PieceAt(int row, int col) const { return CandyObjArray.At(row, col).Get(); }

    // --- swaps (CandySpawnerSwap.cpp) -----------------------------------------------------
    // The piece whose touch area holds the screen point (logical pixels), or nullptr.
    CandyObj* CandyTouchChecker(engine::Vec2 mouseposition) const;
    // The two pieces are orthogonal neighbours (their cells at most 1.0 apart).
    static bool DistanceChecker(const CandyObj* obj1, const CandyObj* obj2);
    // Exchanges the two pieces' cells and grid entries at once (no movement).
    void SwapCandyPosition(CandyObj* jewel1, CandyObj* jewel2);
    // Whether obj1 would lie on a line of three standing in obj2's cell.
    static bool CheckCanRemvoe(const CandyObj* obj1, const CandyObj* obj2);
    // Validates and starts the swap of the dragged obj1 with obj2; true when accepted (as a
    // match or as a special combination). A refused swap plays the swap-and-return.
    bool RuleChecker(CandyObj* obj1, CandyObj* obj2);
    // Combines two swapped specials (or a colour bomb with any piece): true when the swap was
    // consumed as a combination; false, with nothing changed, for a pair without a combined kind
    // (SkillSwitch.cpp).
    bool SkillSwitch(CandyObj* obj1, CandyObj* obj2);
    // Whether any piece is using a clear-screen charge (presses wait).
    bool AnyUsingQP() const;
    // Clears the per-direction hit lists of every clear-screen piece.
    void ClearisQingpingList();
    static bool CheckSkillHV(const CandyObj* obj);
    static bool CheckSkillType(const CandyObj* obj, SkillType kind);

    Grid<engine::Handle<CandyObj>> CandyObjArray;
    Grid<std::string> _CandyObjArray;           // first-deal plan: key per cell
    Grid<CreateSkillType> _CandySkillObjArray;  // first-deal plan: special per cell
    bool b_CandyObjArray = false;               // true while the first deal is planned
    Grid<std::string> CandyDropObjArray;        // keys handed out in this refill pass
    int addDangao = 0;  // cakes owed to the next refill (set by the matcher)

  private:
    const std::vector<LevelObject>& Pool() const;
    bool MakesLine(int x, int y, const std::string& key, const std::string& mkey) const;
    bool CompletesFour(int row, int col, const std::string& key) const;
    bool IsTopmostFloorX(int row, int col) const;
    // A refill's key for (row, col), handed out in CandyDropObjArray, then obj field 3 of `cell`
    // when it fixes one; "" without a pool.
    std::string RefillKey(int row, int col, const std::string& cell);
    // Finishes an accepted matching swap once both movements have ended.
    engine::Routine CandyProcess(size_t list1, size_t list2, engine::Handle<CandyObj> obj1,
                                 engine::Handle<CandyObj> obj2);
    CandyObj* Create(int row, int col, const std::string& key, CreateSkillType kind,
                     const std::string& index);

    engine::Node* boardRoot_ = nullptr;
    std::vector<std::pair<int, int>> droppedCells_;  // cells of CandyDropObjArray set since cleared
    int createErrors_ = 0;                           // colour draws that found none, unreported
};

// The piece at a cell of the live board, or nullptr (no board, outside it, or no piece).
inline CandyObj* LivePieceAt(int row, int col) {
    return CandySpawner::spawn != nullptr ? CandySpawner::spawn->PieceAt(row, col) : nullptr;
}

// The kind two swapped specials combine into (either order); NONE for a pair without one.
SkillType CombinedSkill(SkillType a, SkillType b);

}  // namespace bonbon
