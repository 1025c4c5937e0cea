// The pictures of the transfer and ice layers, and the slides of the things a belt carries.
// A belt or chute cell shows its key's picture on the floor; a multi-cell piece shows one
// picture centred on its footprint, between the floor and the blockers, with its outline over
// the blockers (while buried it is seen by that outline), and shrinks away when collected. Blockers
// and covers carried by a belt slide linearly to their new cell. Nothing here changes the board, so
// the rules run the same drawn or not.
#pragma once

#include <functional>
#include <string>

#include "board/BoardRecords.h"
#include "core/OrientationType.h"

namespace bonbon {

class GribSpawner;
class TopSpawner;

namespace layerview {

// "Pictures/belt/LHLR"; "Pictures/ice/IC4".
std::string BeltPicture(const std::string& key);
std::string IceCreamPicture(const std::string& key);
// The outline of a footprint of `columns` x `rows` cells, shown over the blockers:
// "Pictures/ice/rim_2x2".
std::string IceCreamRimPicture(int columns, int rows);

void ShowBelt(GribSpawner& owner, Belt& belt);
void ShowIceCream(GribSpawner& owner, IceCream& piece);
void RemoveIceCream(GribSpawner& owner, IceCream& piece);

// Moves a carried blocker's or cover's picture to its record's cell at `speed` world units per
// second, from `from` (a cell) when given, else from where it stands; `arrived` when it is there.
void SlideBarrier(GribSpawner& owner, Barrier& barrier, const BoardCell* from, float speed);
void SlideCover(TopSpawner& owner, Top& top, const BoardCell* from, float speed,
                std::function<void()> arrived);

}  // namespace layerview
}  // namespace bonbon
