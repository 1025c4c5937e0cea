// ScrollLoopController: the recycling vertical list that holds the map's tiles. Six tile slots
// are made once; as the content scrolls, the tiles j - 2 ... j + 3 around the first visible
// tile j are shown and the others go back to the pool, so at most six tiles ever exist. The
// list decides which tile goes into which slot and when; what a slot shows (pictures, buttons)
// is its owner's (MapController), told through the two callbacks. Plain logic: a test drives it
// with content heights alone.
#pragma once

#include <array>
#include <functional>
#include <vector>

namespace bonbon::map {

class ScrollLoopController {
  public:
    static constexpr int kPoolSize = 6;

    // onShow(tile, slot): slot now shows `tile` (fill it); onFree(tile, slot): slot is free.
    ScrollLoopController(int tileCount, float cellHeight, int visibleRows,
                         std::function<void(int tile, int slot)> onShow,
                         std::function<void(int tile, int slot)> onFree);

    // Frees every tile and shows the six around tile `mapid` (mapid + 3 down to mapid - 2).
    void SetMap(int mapid);
    // The per-frame step: the first visible tile from the content y (0 or below); when it
    // changed, the tiles around it are rebuilt. Returns true when it jumped by two tiles
    // or more (a long fling: the map covers the rebuild with clouds).
    bool Update(float contentY);

    // The slot showing `tile`, or -1.
    int SlotOf(int tile) const;
    // The tile in `slot`, or -1 when the slot is in the pool.
    int TileIn(int slot) const { return slots_[slot]; }
    int FirstVisibleIndex() const { return firstVisibleIndex_; }
    int ShownCount() const;

  private:
    void Show(int tile);
    void Free(int tile);
    // Shows j - 2 ... j + 3 (nearest first) after freeing the tiles outside that window.
    void BuildAround(int j);
    int FirstVisibleFor(float contentY) const;

    int tileCount_;
    float cellHeight_;
    int visibleRows_;
    std::function<void(int, int)> onShow_, onFree_;
    std::array<int, kPoolSize> slots_;  // tile per slot, -1 when pooled
    std::vector<int> slotOfTile_;       // slot per tile, -1 when not shown
    int firstVisibleIndex_ = 0;
    int preFirstVisibleIndex_ = 0;
    int index1_ = 0;
};

}  // namespace bonbon::map
