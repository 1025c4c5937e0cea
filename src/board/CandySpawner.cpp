/*
 * The first deal runs in two passes: keys and specials are planned in two grids, and pieces are
 * created from them once each cell has a key and the move search has accepted the board. GetMapKey
 * hides the difference, answering from the plan while b_CandyObjArray is set and from the live
 * pieces otherwise, so one line test serves both stages. Refills work from a separate grid of the
 * keys handed out since the last clear, which keeps new pieces from arriving four in a line.
 * Deals, refills, chutes and level changes all end in Create, which enters the finished piece in
 * CandyObjArray.
 */
#include "board/CandySpawner.h"

#include "board/CandyObj.h"
#include "board/GribSpawner.h"
#include "board/LevelDocument.h"
#include "board/LevelManager.h"
#include "board/MoveSearch.h"
#include "core/BoardRunState.h"
#include "core/DataManager.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/TextNumber.h"

namespace bonbon {
namespace {

constexpr int kMaxDraws = 1001;
// The tenth draw is kept even if it completes four, so a refill is not refused for lack of a
// fitting colour.
constexpr int kRefillDraws = 10;
const std::string kCreateError = "CreateError";

// "A_B" .. "F_B" count as their colour when lines are avoided.
std::string AsColour(std::string key) {
    // "C_B" is cut to "C", while "G_B" and longer keys come back as they are.
    if (key.size() == 3 && key[1] == '_' && key[2] == 'B' && key[0] >= 'A' && key[0] <= 'F') {
        key.resize(1);
    }
    return key;
}

}  // namespace

CandySpawner::CandySpawner(engine::Node* boardRoot) : boardRoot_(boardRoot) {
    spawn = this;
}

CandySpawner::~CandySpawner() {
    // The test matters when a second spawner has registered before this one dies: its pointer must
    // survive.
    if (spawn == this) spawn = nullptr;
}

const std::vector<LevelObject>& CandySpawner::Pool() const {
    const LevelManager& level = LevelManager::Get();
    // A won board draws from the full list without a log entry; the entry is for a level that has
    // no colours of its own.
    if (DataManager::Get().board.isWinFlag || level.gemSpawnChance.empty()) {
        if (!DataManager::Get().board.isWinFlag) {
            engine::LogOnce("empty spawn pool", "level lv" + std::to_string(level.iLevelIndex) +
                                                    ": no spawn colours; drawing from all six");
        }
        return level.gemSpawnChanceAll;
    }
    return level.gemSpawnChance;
}

// x is the row and y the column. K is refused when two equal keys lie on one side or one lies on
// each side: with "A" at (x - 1, y) and (x + 1, y), "A" would close a line. The cell's own key is
// not read, so a piece changing colour in place can be tested while it still stands there.
bool CandySpawner::MakesLine(int x, int y, const std::string& K, const std::string& mkey) const {
    auto M = [&](int r, int c) { return GetMapKey(r, c); };
    return (M(x + 1, y) == K && M(x + 2, y) == K) || (M(x - 1, y) == K && M(x - 2, y) == K) ||
           (M(x, y + 1) == K && M(x, y + 2) == K) || (M(x, y - 1) == K && M(x, y - 2) == K) ||
           (M(x - 1, y) == K && M(x + 1, y) == K) || (M(x, y - 1) == K && M(x, y + 1) == K) ||
           (!mkey.empty() && mkey == K);
}

std::string CandySpawner::RandomCandy(int x, int y, const std::string& mkey) {
    const auto& pool = Pool();
    if (pool.empty()) return kCreateError;
    auto& random = DataManager::Get().random;
    for (int rejected = 0; rejected < kMaxDraws; ++rejected) {
        const std::string& K =
            pool[static_cast<size_t>(random.Range(0, static_cast<int>(pool.size())))].key;
        if (!MakesLine(x, y, K, mkey)) return K;
    }
    // Counted here and logged later by ReportCreateErrors, since a repeated deal could otherwise
    // write a line for each failed cell. An empty pool returns earlier and is not counted.
    ++createErrors_;
    return kCreateError;
}

std::string CandySpawner::RandomCandy2(int x, int y, const std::string& mkey) {
    const auto& pool = Pool();
    if (pool.empty()) return kCreateError;
    auto& random = DataManager::Get().random;
    const DataTable& objects = DataManager::Get().tables.dDataGameObj;
    // Every draw counts, so a pool of only non-colours cannot keep it drawing for ever.
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        const std::string& K =
            pool[static_cast<size_t>(random.Range(0, static_cast<int>(pool.size())))].key;
        // A skipped entry uses up one of the draws too.
        if (objects.Int(K, "type") >= 7) continue;
        if (!MakesLine(x, y, K, mkey)) return K;
    }
    ++createErrors_;
    return kCreateError;
}

void CandySpawner::ReportCreateErrors() {
    if (createErrors_ == 0) return;
    engine::Log("create Candy Error 100+ (" + std::to_string(createErrors_) +
                (createErrors_ == 1 ? " time)" : " times)"));
    createErrors_ = 0;
}

std::string CandySpawner::GetMapKey(int x, int y) const {
    const LevelManager& level = LevelManager::Get();
    if (!level.obj.Contains(x, y)) return "ERROR";
    std::string key;
    if (b_CandyObjArray) {
        key = _CandyObjArray.At(x, y);
    } else if (const CandyObj* piece = PieceAt(x, y)) {
        key = piece->candy.Key;
    }
    if (key.empty()) {
        // A cell not planned yet (or empty) counts with the key the level fixes for it, so
        // random colours planned before it do not line up with it.
        const std::string& cell = level.obj.At(x, y);
        // Field 0 wins over field 3. A cell with "@" in field 0 and "A" in field 3 counts as "A";
        // with "@" or "G" in field 3 it stays "@" and lines up with no colour.
        key = CellField(cell, 0);
        if (key == "@") {
            const std::string fixed = CellField(cell, 3);
            if (fixed != "@" && fixed != "G") key = fixed;
        }
    }
    return AsColour(std::move(key));
}

// Nothing live is touched until the plan has passed both tests, so a failed attempt can simply be
// repeated: the plan grids are rebuilt on entry.
bool CandySpawner::CandyInit() {
    const LevelManager& level = LevelManager::Get();
    const int height = level.GribVisibleSize.height;
    const int width = level.GribVisibleSize.width;
    b_CandyObjArray = true;
    _CandyObjArray = Grid<std::string>(height, width);
    _CandySkillObjArray = Grid<CreateSkillType>(height, width);
    // Each failing exit must drop the planning flag, or GetMapKey would go on answering from the
    // abandoned plan.
    auto failed = [this] {
        b_CandyObjArray = false;
        return true;
    };
    for (int row = 0; row < height; ++row) {
        for (int col = 0; col < width; ++col) {
            const auto& cell = GribSpawner::spawn != nullptr
                                   ? GribSpawner::spawn->CellObjArray.At(row, col)
                                   : nullptr;
            // Skipped cells keep an empty plan entry, which the second pass takes as "no piece
            // here".
            if (cell == nullptr || cell->Key == "K") continue;
            if (CandyInstantiate(row, col, "", CreateSkillType::NONE, "0") == kCreateError) {
                return failed();
            }
        }
    }
    auto move = CheckStalemate();
    // A search result with a single entry is rejected just like no result at all.
    if (!move || move->size() == 1) return failed();

    // From here GetMapKey reads live pieces, and the piece grid starts empty at the level's size.
    b_CandyObjArray = false;
    CandyObjArray = Grid<engine::Handle<CandyObj>>(height, width);
    for (int row = 0; row < height; ++row) {
        for (int col = 0; col < width; ++col) {
            const std::string& key = _CandyObjArray.At(row, col);
            if (key.empty()) continue;
            CandyInstantiate(row, col, key, _CandySkillObjArray.At(row, col),
                             LevelManager::GetObjPicByID(level.obj.At(row, col)));
        }
    }
    return false;
}

std::string CandySpawner::CandyInstantiate(int row, int col, const std::string& skey,
                                           CreateSkillType iCreateSkillType,
                                           const std::string& index) {
    if (!skey.empty()) {
        Create(row, col, skey, iCreateSkillType, index);
        return {};
    }
    const std::string& cell = LevelManager::Get().obj.At(row, col);
    const std::string f0 = CellField(cell, 0);
    const std::string f1 = CellField(cell, 1);
    const std::string f3 = CellField(cell, 3);
    std::string key;
    // "@" means that a field fixes nothing. Field 0 decides first, then field 3, and a colour is
    // drawn when both are "@". Field 1, the special, is read only beside a key fixed in field 0.
    if (f0 == "@") {
        key = f3;
        if (f3 == "@") {
            key = RandomCandy(row, col, "");
            if (key == kCreateError) return key;
        }
    } else {
        key = f0;
        if (f1 != "@") {
            const int id = engine::ParseIntOr(f1, 0, "level obj field 1");
            _CandySkillObjArray.Set(row, col, GetCreateSkillTypeForID(id));
        }
    }
    // With "G" in field 3 the plan entry stays empty, so no piece is created, yet the key is still
    // returned so that CandyInit does not take the cell for a failure.
    _CandyObjArray.Set(row, col, f3 == "G" ? std::string() : key);
    return key;
}

CandyObj* CandySpawner::Create(int row, int col, const std::string& key, CreateSkillType kind,
                               const std::string& index) {
    CandyObj& piece = engine::Runtime::Current().Spawn<CandyObj>(boardRoot_);
    // The piece enters the grid only after its setup succeeds; on failure the cell's entry is left
    // as it was and the caller gets nullptr.
    if (!piece.InitCandyObj(row, col, key, static_cast<int>(kind), index)) {
        piece.SceneObject::Destroy();
        return nullptr;
    }
    CandyObjArray.Set(row, col, piece.GetHandle<CandyObj>());
    return &piece;
}

CandyObj* CandySpawner::createCandyByRowAndCol(int row, int col, const std::string& key) {
    // Lets a caller pass on the result of a colour draw without testing it first.
    if (key == kCreateError) return nullptr;
    CandyObj* piece = Create(row, col, key, CreateSkillType::NONE, "0");
    if (piece != nullptr) piece->candy.isProtect = true;
    return piece;
}

// Compares with the keys handed out in this pass, not with the pieces already lying on the board.
// The eight cases are the four places K can take in a line of four, in each direction: for row 3,
// keys at rows 1, 2 and 4 of the same column match the seventh case.
bool CandySpawner::CompletesFour(int row, int col, const std::string& K) const {
    auto D = [&](int r, int c) { return CandyDropObjArray.At(r, c) == K; };
    return (D(row + 1, col) && D(row + 2, col) && D(row + 3, col)) ||
           (D(row - 1, col) && D(row - 2, col) && D(row - 3, col)) ||
           (D(row, col + 1) && D(row, col + 2) && D(row, col + 3)) ||
           (D(row, col - 1) && D(row, col - 2) && D(row, col - 3)) ||
           (D(row - 1, col) && D(row + 1, col) && D(row + 2, col)) ||
           (D(row, col - 1) && D(row, col + 1) && D(row, col + 2)) ||
           (D(row - 2, col) && D(row - 1, col) && D(row + 1, col)) ||
           (D(row, col - 2) && D(row, col - 1) && D(row, col + 1));
}

bool CandySpawner::IsTopmostFloorX(int row, int col) const {
    const LevelManager& level = LevelManager::Get();
    const int height = level.GribVisibleSize.height;
    if (row == height - 1) return true;
    if (CellField(level.sub.At(row, col), 0) != "X") return false;
    // The scan stops below the top row, which has been answered already: on a board of height 9,
    // an "X" in row 5 needs rows 6 and 7 free of "X".
    for (int above = row + 1; above < height - 1; ++above) {
        if (CellField(level.sub.At(above, col), 0) == "X") return false;
    }
    return true;
}

std::string CandySpawner::RefillKey(int row, int col, const std::string& cell) {
    const LevelManager& level = LevelManager::Get();
    // A board of another size needs a new grid before any key is written to it.
    if (CandyDropObjArray.Height() != level.GribVisibleSize.height ||
        CandyDropObjArray.Width() != level.GribVisibleSize.width) {
        ClearCandyDropObjArray();
    }
    const auto& pool = Pool();
    if (pool.empty()) return {};
    auto& random = DataManager::Get().random;
    std::string key;
    // Remembered so that the next clear can empty just this cell. Cells outside the grid are left
    // out, because the clear dereferences Ptr for each remembered one.
    if (CandyDropObjArray.Contains(row, col)) droppedCells_.emplace_back(row, col);
    for (int draw = 0; draw < kRefillDraws; ++draw) {
        key = pool[static_cast<size_t>(random.Range(0, static_cast<int>(pool.size())))].key;
        CandyDropObjArray.Set(row, col, key);
        if (!CompletesFour(row, col, key)) break;
    }
    const std::string f3 = CellField(cell, 3);
    // Replaces only the returned key; CandyDropObjArray keeps the drawn colour for later tests of
    // four.
    if (f3 != "@" && f3 != "G") key = f3;
    return key;
}

CandyObj* CandySpawner::createAndDropObjByPoint(int index, int row, int col, int type) {
    const LevelManager& level = LevelManager::Get();
    std::string key = RefillKey(row, col, level.obj.At(row, col));
    if (key.empty()) return nullptr;
    // Later choices override earlier ones: the drawn or fixed key gives way to an owed "DG", and
    // both give way to the tutorial script.
    if (addDangao > 0 && IsTopmostFloorX(row, col) &&
        !DataManager::Get().tables.IsMissingCode("DG")) {
        key = "DG";
        --addDangao;
    }
    if (std::string scripted = GetKeyFromData(col + 1); !scripted.empty()) key = scripted;

    CandyObj* piece = Create(row, col, key, CreateSkillType::NONE, "0");
    if (piece == nullptr) return nullptr;
    if (engine::Node* node = piece->GetNode()) {
        // With height 9 and index 1 the piece starts at row 9, one above the top row 8; higher
        // indexes stack further up, so pieces entering together do not overlap.
        node->SetPosition(GetPositionByRowCol(level.GribVisibleSize.height - 1 + index, col));
    }
    // The piece already holds this cell, so DropTo re-enters the same grid entry and starts the
    // fall from the position set above.
    piece->DropTo(row, col, type, 0);
    return piece;
}

CandyObj* CandySpawner::createChuteCandy(int row, int col, int sourceRow, int sourceCol) {
    const std::string key = RefillKey(row, col, LevelManager::Get().obj.At(sourceRow, sourceCol));
    if (key.empty()) return nullptr;
    return Create(row, col, key, CreateSkillType::NONE, "0");
}

void CandySpawner::ClearCandyDropObjArray() {
    const LevelManager& level = LevelManager::Get();
    const int height = level.GribVisibleSize.height;
    const int width = level.GribVisibleSize.width;
    // Every gravity beat clears it, and a beat hands out a few keys at most: while the board
    // keeps its size, empty only the cells handed out.
    if (CandyDropObjArray.Height() == height && CandyDropObjArray.Width() == width) {
        for (const auto& [row, col] : droppedCells_)
            CandyDropObjArray.Ptr(row, col)->clear();
    } else {
        CandyDropObjArray = Grid<std::string>(height, width);
    }
    // Emptied after a resize as well, since old coordinates may lie outside the new grid.
    droppedCells_.clear();
}

std::string CandySpawner::GetKeyFromData(int k) {
    // k counts from 1, so column 0 asks with 1 and reads list 0. Each successful call uses up one
    // entry.
    if (k < 1 || k > 9) return {};
    auto& list = DataManager::Get().board.tutorialLevel[static_cast<size_t>(k - 1)];
    if (list.empty()) return {};
    std::string key = std::move(list.front());
    list.pop_front();
    return key;
}

bool CandySpawner::isNullGrid(int row, int col) const {
    // CheckSubNull takes the column first. Without a cell spawner every position counts as null.
    return GribSpawner::spawn == nullptr || GribSpawner::spawn->CheckSubNull(col, row);
}

// Nothing is drawn at random: an unchanged board gives the same answer each time.
int CandySpawner::GetRandType() const {
    for (int row = 0; row < CandyObjArray.Height(); ++row) {
        for (int col = 0; col < CandyObjArray.Width(); ++col) {
            const CandyObj* piece = PieceAt(row, col);
            if (piece == nullptr || piece->candy.skillType != SkillType::NONE) continue;
            if (piece->candy.CandyType >= 1 && piece->candy.CandyType <= 6)
                return piece->candy.CandyType;
        }
    }
    return -1;
}

}  // namespace bonbon
