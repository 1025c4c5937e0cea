// RemoveControlle: the matcher of the game scene. It groups equal colours at rest, removes the
// pieces that lie on straight lines of three or more, turns the best-placed piece of a larger
// shape into a special (line of four, five, L, T), tops up cakes, runs the idle check that keeps
// the input flag and the per-pass flags up to date, and answers the small board questions of
// gravity, effects, the move searches and the shuffle. Registers in `Controlle` while it lives.
//
// Called by the frame loop and the swap routine (Check, CheckObj, _CheckRemove, isChange,
// isJelly), a piece's landing (Check), level play (checkAddDangao) and the searches (queries).
// Split by concern: group search and passes (RemoveControlle.cpp), the special maker
// (RemoveControlleSkill.cpp), the board queries (RemoveControlleQueries.cpp), the idle check
// (RemoveControlleIdle.cpp); the line queries are free functions (RemoveControlleLines.h).
// What a removed piece does is the piece's; what a special does is SkillController's.
#pragma once

#include <utility>
#include <vector>

#include "core/SkillType.h"
#include "engine/SceneObject.h"

namespace bonbon {

class CandyObj;

class RemoveControlle : public engine::SceneObject {
  public:
    static inline RemoveControlle* Controlle = nullptr;

    RemoveControlle() { Controlle = this; }
    ~RemoveControlle() override {
        if (Controlle == this) Controlle = nullptr;
    }

    bool isChange = false;  // a swap is being animated: board passes skip every piece
    bool isJelly = false;   // no jelly was removed during the current move

    // --- passes -------------------------------------------------------------------------------
    // One board-wide pass: groups, removals, the cascade sound, cake collection.
    void Check();
    // The swap pass for one swapped piece; removals only, no sound, no cake.
    void CheckObj(CandyObj* mObj);
    // Group resolution starting at one piece: marks removals and the group's new special.
    // Walks the board as the calling pass last read it (Check, CheckObj).
    void CheckCreateSkillAndRemove(CandyObj* obj);
    // Carries out the decision for one piece; true when it was removed or became a special.
    bool Remove(CandyObj* mObj);
    // The special a group would make at this piece (NONE for none).
    SkillType checkSearchSkill(CandyObj* obj) const;
    // The orthogonal neighbours of equal colour: below, above, left, right.
    std::vector<CandyObj*> GetCandyGround(CandyObj* obj);
    // Whether a piece of the list stands on obj's cell.
    static bool FindObjByList(const std::vector<CandyObj*>& list, const CandyObj* obj);

    // --- idle check ---------------------------------------------------------------------------
    // Lets one board pass run when nothing is busy, keeps the input flag up to date, starts the
    // stalemate routine on a quiet board and clears the per-pass piece flags.
    void _CheckRemove();
    // The stalemate search and shuffle of a quiet board; a named step that does nothing yet.
    void CheckStalemateGoIEnumerator(bool bflag);
    // The board's own actions once a player move has settled (fleas, jelly, machines); they
    // come with the layer rules, so this named step does nothing yet.
    void _checkAction() {}
    // Routine: after 0.1 s decides whether a cake is owed to the next refill.
    void checkAddDangao();
    // Whether any piece was busy (moving, removing, waiting, shaking) at the last idle check.
    bool lastIdleBusy = false;

    // --- board queries (x row, y column; outside the board every answer is false) -------------
    static bool CheckCandyNull(int x, int y, bool isCandy);
    static bool CheckTopNull(int x, int y, bool isCandy);
    static bool CheckCanJelly(int x, int y);
    // Both vertical (bFlag) or both horizontal neighbours hold obj's colour.
    static bool CheckScoreCandyGround(const CandyObj* obj, bool bFlag);
    // The colour the move search and the shuffle compare (see BoardQueries).
    static int GetCandyType(int x, int y);
    // The board already holds three equal colours in a row, a column or an L of three.
    static bool CheckThreeRemove();

  private:
    // Every piece, columns from 0 rightwards and rows from 0 upwards within a column.
    template <class Fn>
    void ForEachPiece(Fn&& fn) const;
    // The equal-coloured orthogonal neighbours: below, above, left, right, as last read.
    template <class Fn>
    void VisitGround(const CandyObj* obj, Fn&& fn) const;
    // Reads every cell into board_. Grouping only flags pieces, so one read serves a whole grouping
    // pass; a special set off while grouping may empty cells, so the pass reads again after it.
    void ReadBoard();

    // The special of a piece with horizontal neighbours H and vertical neighbours V in line.
    static SkillType SkillOfLines(const CandyObj* obj, const std::vector<CandyObj*>& H,
                                  const std::vector<CandyObj*>& V);

    // One cell as last read. The colour is copied so that neighbour walks compare colours
    // without touching every neighbour piece; a cell a walk may not step on (no floor, or
    // nothing planned while the first deal is planned) is not reachable.
    struct ReadCell {
        CandyObj* piece = nullptr;
        int colour = 0;
        bool reachable = false;
    };
    std::vector<ReadCell> board_;  // [row * width + column]
    int readHeight_ = 0;
    int readWidth_ = 0;

    std::vector<CandyObj*> group_;  // the group being resolved
    // Per group member: its vertical and horizontal neighbours in line.
    std::vector<std::pair<std::vector<CandyObj*>, std::vector<CandyObj*>>> lines_;
};

// A piece that holds the board back: moving, removing or waiting, or bouncing after a landing.
bool IsPieceBusy(const CandyObj& piece);

// Pieces whose GameObj specialtype is 100 (colour bombs) never form a line among themselves.
bool IsNeverLine(const CandyObj& piece);

}  // namespace bonbon
