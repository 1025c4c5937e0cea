// The jelly's after-move growth: a double jelly thickens a jelly next to it, a jelly spreads
// onto a free candy next to it, and jelly machines start new jelly once none is left.
#include <vector>

#include "board/BoardHooks.h"
#include "board/BoardQueries.h"
#include "board/CandyObj.h"
#include "board/CandySpawner.h"
#include "board/LevelManager.h"
#include "board/RemoveControlle.h"
#include "board/SkillEffectView.h"
#include "core/DataManager.h"

namespace bonbon {
namespace {

constexpr double kJellySoundDelay = 0.3;
constexpr double kBlobSeconds = 0.5;
constexpr OrientationType kAround[] = {OrientationType::Down, OrientationType::Up,
                                       OrientationType::Left, OrientationType::Right};

bool UnderCrate(int row, int col) {
    const std::string& cover = CoverAt(row, col);
    return cover == "X1" || cover == "X2";
}

// The jelly piece of `key` at the cell, when a crate does not keep it out of play.
CandyObj* JellyAt(int row, int col, const char* key) {
    CandyObj* piece = LivePieceAt(row, col);
    if (piece == nullptr || piece->candy.Key != key || UnderCrate(row, col)) return nullptr;
    return piece;
}

// The neighbours of `from` that `pick` accepts, below, above, left, right.
template <class Pick>
std::vector<CandyObj*> Around(const CandyObj& from, Pick&& pick) {
    std::vector<CandyObj*> found;
    for (OrientationType side : kAround) {
        const BoardCell at = GetOrientationTypePos({from.candy.row, from.candy.col}, side);
        if (CandyObj* piece = pick(at.row, at.col)) found.push_back(piece);
    }
    return found;
}

// A candy that jelly can take: no special, a plain colour, at rest, no cover at all.
CandyObj* TakesJelly(int row, int col) {
    CandyObj* piece = LivePieceAt(row, col);
    if (piece == nullptr || !RemoveControlle::CheckCanJelly(row, col)) return nullptr;
    const int colour = piece->candy.CandyType;
    if (colour < 1 || colour > 6 || piece->candy.State != CandyState::NONE) return nullptr;
    return piece;
}

CandyObj* SingleJellyAt(int row, int col) {
    return JellyAt(row, col, "GD");
}

template <class T>
T& PickRandom(std::vector<T>& list) {
    return list[static_cast<size_t>(
        DataManager::Get().random.Range(0, static_cast<int>(list.size())))];
}

void Wobble() {
    if (CandySpawner::spawn == nullptr) return;
    CandySpawner::spawn->After(kJellySoundDelay,
                               [] { BoardHooks::Current().PlaySound("item_wobble_jelly", 0); });
}

// Every jelly of `key` in play, columns from 0 rightwards, rows upwards.
std::vector<CandyObj*> AllJelly(const char* key) {
    std::vector<CandyObj*> all;
    const Size size = LevelManager::Get().GribVisibleSize;
    for (int col = 0; col < size.width; ++col) {
        for (int row = 0; row < size.height; ++row) {
            if (CandyObj* piece = JellyAt(row, col, key)) all.push_back(piece);
        }
    }
    return all;
}

// One free neighbour of `from`, chosen at random, becomes jelly; a blob flies to it. False
// when no neighbour could take jelly.
bool SpreadFrom(CandyObj& from) {
    std::vector<CandyObj*> free = Around(from, TakesJelly);
    if (free.empty()) return false;
    CandyObj* to = PickRandom(free);
    effects::Fly(from.candy.row, from.candy.col, to->candy.row, to->candy.col, "Pictures/candy/GD",
                 0, kBlobSeconds);
    to->changetojelly(1);
    Wobble();
    return true;
}

void Thicken() {
    CandyObj* best = nullptr;
    size_t most = 0;
    for (CandyObj* jelly : AllJelly("GD2")) {
        const size_t count = Around(*jelly, SingleJellyAt).size();
        if (count > 0 && count >= most) {
            best = jelly;
            most = count;
        }
    }
    if (best == nullptr) return;
    std::vector<CandyObj*> singles = Around(*best, SingleJellyAt);
    PickRandom(singles)->changetojelly(2);
    Wobble();
}

// Spreads from one jelly of `key` that has a free neighbour; false when none has.
bool Spread(const char* key) {
    std::vector<CandyObj*> able;
    for (CandyObj* jelly : AllJelly(key)) {
        if (!Around(*jelly, TakesJelly).empty()) able.push_back(jelly);
    }
    if (able.empty()) return false;
    SpreadFrom(*PickRandom(able));
    return true;
}

// The jelly objective asks for every jelly piece on the board, under crates too.
void RefreshJellyTarget() {
    int count = 0;
    const Size size = LevelManager::Get().GribVisibleSize;
    for (int col = 0; col < size.width; ++col) {
        for (int row = 0; row < size.height; ++row) {
            const CandyObj* piece = LivePieceAt(row, col);
            if (piece != nullptr && (piece->candy.Key == "GD" || piece->candy.Key == "GD2"))
                ++count;
        }
    }
    BoardHooks::Current().refreshTarget(count);
}

}  // namespace

void RemoveControlle::JellyGrows() {
    bool spread = false;
    if (isJelly) {
        Thicken();
        spread = Spread("GD") || Spread("GD2");
    }
    if (spread) RefreshJellyTarget();
    if (spread || !AllJelly("GD").empty() || !AllJelly("GD2").empty() || !isJelly) return;
    const Size size = LevelManager::Get().GribVisibleSize;
    bool made = false;
    for (int col = 0; col < size.width; ++col) {
        for (int row = 0; row < size.height; ++row) {
            CandyObj* machine = LivePieceAt(row, col);
            if (machine != nullptr && machine->specialtype == "204")
                made = SpreadFrom(*machine) || made;
        }
    }
    if (made) RefreshJellyTarget();
}

}  // namespace bonbon
