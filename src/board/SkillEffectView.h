// The pictures of the special effects: row and column beams, area rings, colour-bomb rays and
// balls, cell flashes, the growing candy of the triple lines and the sparkle of a new special.
// Each is a short-lived node under the board root, moved by tweens and gone when its tween ends;
// nothing here changes the board, so the rules run the same whether or not anything is drawn.
// Called by SkillController and the matcher; timings are given by the callers.
#pragma once

#include <string>

#include "engine/Handle.h"
#include "engine/Node.h"

namespace bonbon {

namespace effects {

// Asks the window to rasterise, before the first cascade, the effect pictures that are large
// at their end (area rings, colour-bomb glows), so their first use does not stall a frame.
void PreloadPictures();
// Beams along the row (or column) through the cell that run out each way to the board edge or
// `reach` cells, whichever is nearer, at `seconds` for the full board length, then fade.
void Sweep(int row, int col, bool horizontal, int reach, double seconds);
// A ring that grows from the cell to `cells` cells across and fades.
void Blast(int row, int col, float cells);
// A ray from one cell to another, then a ball flying along it in `seconds` (ease-in), growing
// from half to full size.
void Ball(int fromRow, int fromCol, int toRow, int toCol, double seconds);
// A short flash on a cell.
void Flash(int row, int col);
// Sparkles and stars at a cell (a new special, an impulse).
void Sparkle(int row, int col);
// A large copy of `picture` at the cell growing from 0 to `scale` in `seconds`; the caller
// removes it (Remove) when its effect starts.
engine::Handle<engine::Node> Grow(int row, int col, const std::string& picture, float scale,
                                  double seconds);
void Remove(engine::Handle<engine::Node> node);
// A copy of `picture` flying from one cell to another after `delay`, in `seconds`: straight
// (linear), or with `lift` along an arc through the point halfway across and `lift` units above
// the higher end (ease out-sine). Gone on arrival.
void Fly(int fromRow, int fromCol, int toRow, int toCol, const std::string& picture, double delay,
         double seconds, float lift = 0);
// A large copy of `picture` that grows in, stays and fades out, `seconds` in all.
void Glow(int row, int col, const std::string& picture, float scale, double seconds);

}  // namespace effects
}  // namespace bonbon
