// RemoveControlle: the matcher of the game scene. It groups equal colours at rest, removes the
// pieces that lie on straight lines of three or more, turns the best-placed piece of a larger
// shape into a special (line of four, five, L, T), tops up cakes, runs the idle check that keeps
// the input flag and the per-pass flags up to date, and answers the small board questions of
// gravity, effects, the move searches and the shuffle. Registers in `Controlle` while it lives.
//
// Called by the frame loop and the swap routine (Check, CheckObj, _CheckRemove, isChange,
// isJelly), a piece's arrival and landing (NoteChanged, CheckLanded), level play (checkAddDangao)
// and the searches (queries). Split by concern: group search and passes (RemoveControlle.cpp),
// the landing pass over what changed (RemoveControlleLanding.cpp), the special maker
// (RemoveControlleSkill.cpp), the board queries (RemoveControlleQueries.cpp), the idle check
// (RemoveControlleIdle.cpp), the stalemate test and hint (RemoveControlleStalemate.cpp); the line
// queries are free functions (RemoveControlleLines.h). What a removed piece does is the piece's;
// what a special does is SkillController's.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "core/CandyState.h"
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
    // A landing's pass: what Check does, worked out over the groups that the changes since the
    // last pass can reach (the cells noted, the pieces that were not at rest then, their lines
    // and neighbours), so its cost follows what changed, not the board's size.
    void CheckLanded();
    // Notes that (row, col) changed outside the passes (a piece arrived there); the next
    // landing pass looks at it. A rule that changes a cell's colour, cover or matchability
    // without a landing must note it too.
    void NoteChanged(int row, int col);
    // A cover, blocker or floor changed, or pieces were dealt anew, outside the passes: the next
    // landing pass reads the whole board, as every landing pass did.
    static void NoteLayersChanged() {
        if (Controlle != nullptr) Controlle->wholeNext_ = true;
    }
    // NoteChanged on the matcher of the game scene, when there is one.
    static void NoteChangedAt(int row, int col) {
        if (Controlle != nullptr) Controlle->NoteChanged(row, col);
    }
    // Group resolution starting at one piece: marks removals and the group's new special.
    // Walks the board as the calling pass last read it (Check, CheckObj).
    void CheckCreateSkillAndRemove(CandyObj* obj);
    // Carries out the decision for one piece; true when it was removed or became a special.
    bool Remove(CandyObj* mObj);
    // Whether a decision awaits the piece (REMOVE or CHANGE): the only pieces Remove acts on,
    // asked inline by the passes before the call.
    static bool Decided(const CandyObj& piece);
    // The special a group would make at this piece (NONE for none).
    SkillType checkSearchSkill(CandyObj* obj) const;
    // The orthogonal neighbours of equal colour: below, above, left, right.
    std::vector<CandyObj*> GetCandyGround(CandyObj* obj);
    // Whether a piece of the list stands on obj's cell.
    static bool FindObjByList(const std::vector<CandyObj*>& list, const CandyObj* obj);

    // --- layers -------------------------------------------------------------------------------
    // The neighbour hit of a piece removed by a match (or turned into a special): its four
    // neighbours' pieces (charged, opened or removed by kind), then their covers.
    void CheckCandyGroundRemove(CandyObj* obj);
    // The chain release: once no lock is left on the chain starting at the cover "topQ" at
    // (row, col), every segment piece on it goes.
    void CheckHuaSuo(int row, int col);
    // CheckHuaSuo for every chain start cover, columns first (the idle check, at rest).
    void ReleaseChains();

    // --- idle check ---------------------------------------------------------------------------
    // Lets one board pass run when nothing is busy, keeps the input flag up to date, starts the
    // stalemate routine on a quiet board and clears the per-pass piece flags.
    void _CheckRemove();
    // The stalemate test of a quiet board (bshuffle, from the idle check) or the hint (from the
    // hint timer, which also blinks the best move it finds); a board with no move left goes to
    // level play's shuffle (RemoveControlleStalemate.cpp).
    void CheckStalemateGoIEnumerator(bool bshuffle);
    // The board's own actions once a player move has settled, in this order: fleas jump,
    // jelly thickens or spreads (only after a move that removed no jelly), jelly machines
    // produce, colour-changing candies recolour.
    void _checkAction();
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
    // The jelly step of the after-move actions (thicken, spread, machines).
    void JellyGrows();
    // Every piece, columns from 0 rightwards and rows from 0 upwards within a column.
    template <class Fn>
    void ForEachPiece(Fn&& fn) const;
    // The same walk while `asRead` holds (nothing changed since the read) over the read, saving
    // a lookup per cell; once `fn` returns true (it changed something) `asRead` is cleared and
    // the walk goes on over the live grid. `fn` must change nothing when it returns false.
    template <class Fn>
    void ForEachPieceAsRead(bool& asRead, Fn&& fn);
    // The index of obj's read cell when the read holds obj there with its present colour, else
    // kNotRead (a piece the read did not see where its record says).
    static constexpr size_t kNotRead = static_cast<size_t>(-1);
    size_t ReadIndexOf(const CandyObj* obj) const;
    // The equal-coloured orthogonal neighbours: below, above, left, right, as last read; `at`
    // is obj's read cell (ReadIndexOf) or kNotRead. `fn` gets each with the index of its read
    // cell, which is also where that piece's record says it stands: every write of the grid
    // puts a piece at its own row and column.
    template <class Fn>
    void VisitGround(const CandyObj* obj, size_t at, Fn&& fn) const;
    // Sizes board_ to the piece grid; false without a board.
    bool ReadSize();
    // Reads one cell's facts into board_, with no neighbours compared yet (ground 0).
    void ReadCellAt(int row, int col);
    // Reads every cell into board_. Grouping only flags pieces, so one read serves a whole grouping
    // pass; a special set off while grouping may empty cells, so the pass reads again after it.
    void ReadBoard();
    // The board pass over the board as just read: groups, removals, the cascade sound, cakes.
    // True when the read still holds at its end (nothing was removed, converted or collected).
    bool Pass();
    // The landing pass over region_ (read cells in pass order); it goes on over the whole board
    // where what it did can reach beyond the region.
    void PassOverRegion();
    // Grows region_ from the noted cells: their neighbours, the runs of their colour along
    // their row and column, and every group of pieces at rest joined to those.
    void GrowRegion(const std::vector<size_t>& seeds);
    // Adds one cell to region_ (once per landing pass).
    void AddToRegion(size_t at, std::vector<size_t>& todo);
    // Whether a piece may still change without a landing: not at rest, protected, a swap
    // partner, or a piece with its own rule (cakes, bombs, wheels, launchers).
    static bool Unsettled(const CandyObj& piece);
    // After a whole pass: the unsettled pieces are watched, and nothing is noted.
    void KeepUnsettled();
    // An unsettled piece as a pass left it: the facts whose change can end its groups otherwise.
    struct Watched {
        size_t at;
        int row, col;  // of read cell `at`, kept so the many checks of a landing divide nothing
        const CandyObj* piece;
        CandyState state;
        SkillType skill;
        int colour;
        bool shake, protect, partner;
    };
    Watched Snapshot(size_t at, const CandyObj& piece) const;
    // Whether the cell still holds the watched piece with the same facts.
    bool StillAsWatched(const Watched& seen) const;
    // Watches the unsettled piece in read cell `at` (once).
    void Watch(size_t at, const CandyObj& piece);
    // Notes the cells of watched pieces that changed since, and stops watching them.
    void SeedFromWatched();
    // CheckCreateSkillAndRemove for obj in read cell `at` (or kNotRead).
    void Resolve(CandyObj* obj, size_t at);
    // The match-blocking cover at (row, col), from the read inside the board.
    bool BlockedAt(int row, int col) const;
    // False when the read shows that the walks of obj, in read cell `at`, cannot find two
    // pieces along its column or its row (it lies on no line of three); true when they might.
    bool MayLine(size_t at);
    // Fills V (column) and H (row) with obj's neighbours in line, walking the read board.
    void FillLines(const CandyObj& obj, std::vector<CandyObj*>& V, std::vector<CandyObj*>& H);

    // The special of a piece with horizontal neighbours H and vertical neighbours V in line.
    static SkillType SkillOfLines(const CandyObj* obj, const std::vector<CandyObj*>& H,
                                  const std::vector<CandyObj*>& V);

    // One cell as last read. The colour is copied so that neighbour walks compare colours
    // without touching every neighbour piece.
    struct ReadCell {
        CandyObj* piece = nullptr;
        int colour = 0;
        bool blocked = false;  // under a match-blocking cover
        // A group may join the piece: the cell has a floor (or, while the first deal is
        // planned, something planned on it).
        bool joinable = false;
        // A line walk may step on the piece: a floor and no match-blocking cover (whether the
        // piece can be matched is asked during the walk).
        bool steppable = false;
        // Bit d set: neighbour d (below, above, left, right) is joinable and of this cell's
        // colour, the neighbours VisitGround gives. None: a group of one, which a pass skips.
        unsigned char ground = 0;
        static constexpr unsigned char kBelow = 1, kAbove = 2, kLeft = 4, kRight = 8;
        bool grouped = false;  // a member of the group being resolved stands here
    };
    // The read cell at (row, col), nullptr outside the board.
    ReadCell* CellAt(int row, int col);
    // The read cell at (row, col) inside the board, read first when a landing pass has not read
    // it yet.
    const ReadCell& Fresh(int row, int col);
    std::vector<ReadCell> board_;  // [row * width + column]
    int readHeight_ = 0;
    int readWidth_ = 0;

    // The landing passes' bookkeeping, per read cell: the cells noted since the last pass, the
    // stamp of the pass that last read or took a cell into its region, and that region.
    std::vector<size_t> noted_;
    std::vector<unsigned char> isNoted_;
    std::vector<Watched> watched_;
    std::vector<unsigned char> isWatched_;
    bool wholeNext_ = true;  // the next landing pass reads the whole board (nothing is known)
    bool local_ = false;     // a landing pass is reading cells as it needs them
    bool reread_ = false;    // the whole board was read again during the pass
    uint32_t stamp_ = 0;
    std::vector<uint32_t> readStamps_;
    std::vector<uint32_t> regionStamps_;
    std::vector<size_t> region_;
    std::vector<size_t> seeds_;
    std::vector<size_t> todo_;
    std::vector<CandyObj*> unprotected_;  // pieces the idle check let go of their protection

    std::vector<CandyObj*> group_;    // the group being resolved
    std::vector<size_t> groupCells_;  // their read cells (ReadIndexOf for the first)
    // Per group member: its vertical and horizontal neighbours in line.
    std::vector<std::pair<std::vector<CandyObj*>, std::vector<CandyObj*>>> lines_;
};

// A piece that holds the board back: moving, removing or waiting, or bouncing after a landing,
// or any piece while the boss effect plays (BoardHooks::isWolfSkill).
bool IsPieceBusy(const CandyObj& piece);
// The same with the boss effect's flag asked once by the caller, for walks over the board.
bool IsPieceBusy(const CandyObj& piece, bool wolfSkill);

// Pieces whose GameObj specialtype is 100 (colour bombs) never form a line among themselves.
bool IsNeverLine(const CandyObj& piece);

}  // namespace bonbon
