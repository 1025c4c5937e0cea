/*
 * Keeps a fixed set of slots filled with the tiles near the scroll position. SetMap refills them
 * from scratch, while Update turns the content y into a first tile and, when that changed, has
 * BuildAround free what left the window before showing what entered. After construction only Show
 * and Free write slots_ and slotOfTile_, which must stay each other's inverse.
 */
#include "map/ScrollLoopController.h"

#include <cmath>
#include <cstdlib>

#include "engine/Log.h"

namespace bonbon::map {

ScrollLoopController::ScrollLoopController(int tileCount, float cellHeight, int visibleRows,
                                           std::function<void(int, int)> onShow,
                                           std::function<void(int, int)> onFree)
    : tileCount_(tileCount),
      cellHeight_(cellHeight),
      visibleRows_(visibleRows),
      onShow_(std::move(onShow)),
      onFree_(std::move(onFree)),
      slotOfTile_(static_cast<size_t>(tileCount), -1) {
    slots_.fill(-1);
}

int ScrollLoopController::SlotOf(int tile) const {
    if (tile < 0 || tile >= tileCount_) return -1;
    return slotOfTile_[static_cast<size_t>(tile)];
}

int ScrollLoopController::ShownCount() const {
    int n = 0;
    for (int tile : slots_)
        n += tile >= 0;
    return n;
}

void ScrollLoopController::Show(int tile) {
    // Callers ask for a full window even at the ends of the map, so around tile 0 the requests for
    // -1 and -2 stop here. A tile already shown keeps its slot and is not filled again.
    if (tile < 0 || tile >= tileCount_ || SlotOf(tile) >= 0) return;
    for (int slot = 0; slot < kPoolSize; ++slot) {
        if (slots_[slot] >= 0) continue;
        slots_[slot] = tile;
        slotOfTile_[static_cast<size_t>(tile)] = slot;
        onShow_(tile, slot);
        return;
    }
    engine::LogOnce("map tile pool",
                    "map: no free tile for tile " + std::to_string(tile) + " (all six in use)");
}

void ScrollLoopController::Free(int tile) {
    const int slot = SlotOf(tile);
    if (slot < 0) return;
    slots_[slot] = -1;
    slotOfTile_[static_cast<size_t>(tile)] = -1;
    onFree_(tile, slot);
}

void ScrollLoopController::BuildAround(int j) {
    for (int slot = 0; slot < kPoolSize; ++slot) {
        const int tile = slots_[slot];
        // Freeing comes first so that Show finds an empty slot: going from tile 10 to 11 frees 8,
        // then shows 14.
        if (tile >= 0 && (tile < j - 2 || tile > j + 3)) Free(tile);
    }
    for (int tile : {j, j - 1, j + 1, j - 2, j + 2, j + 3})
        Show(tile);
    index1_ = j;
}

void ScrollLoopController::SetMap(int mapid) {
    // Setting the previous index too keeps the next Update from rebuilding when the content
    // already stands at this tile.
    index1_ = preFirstVisibleIndex_ = firstVisibleIndex_ = mapid;
    for (int slot = 0; slot < kPoolSize; ++slot)
        if (slots_[slot] >= 0) Free(slots_[slot]);
    for (int tile : {mapid + 3, mapid + 2, mapid + 1, mapid, mapid - 1, mapid - 2})
        Show(tile);
}

int ScrollLoopController::FirstVisibleFor(float contentY) const {
    const int spare = tileCount_ - visibleRows_;
    int first = static_cast<int>(-contentY / cellHeight_);
    if (first < 0 || spare < 1) return 0;
    // With 52 tiles and 2 visible rows the cap is 49, whose window still reaches the last tile,
    // 51.
    if (first >= spare - 1) first = spare - 1;
    return first;
}

bool ScrollLoopController::Update(float contentY) {
    firstVisibleIndex_ = FirstVisibleFor(contentY);
    if (firstVisibleIndex_ == preFirstVisibleIndex_) return false;
    // One tile further frees one and shows one; a longer fling rebuilds at its end only, not
    // every tile it passed.
    const bool jumped = std::abs(firstVisibleIndex_ - index1_) >= 2;
    // Must follow the jump test, since BuildAround moves index1_ to the new tile and the distance
    // would then read 0.
    BuildAround(firstVisibleIndex_);
    preFirstVisibleIndex_ = firstVisibleIndex_;
    return jumped;
}

}  // namespace bonbon::map
