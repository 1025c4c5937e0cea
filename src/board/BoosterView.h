// The pictures of the boosters: the cell highlight of a preview, the booster figures (spoon,
// dropper, brush, cream) with their "use" motion, the splash, the dropper's flying drops and jam
// splashes, and the brush's pass with its trail. Each is a node owned by the booster controller
// under the board root, moved by tweens; nothing here changes the board, so the booster's rules
// run the same whether or not anything is drawn. Positions are in board space.
#pragma once

#include "core/LevelsType.h"
#include "engine/Geometry.h"
#include "engine/Handle.h"
#include "engine/Node.h"

namespace bonbon {

class SkillLevel;

namespace booster_view {

inline constexpr double kFigureHidden = 0.1;  // a figure stays invisible this long, then moves

// The highlight of a cell while a booster is aimed (created hidden).
engine::Handle<engine::Node> CellTip(SkillLevel& owner, engine::Node* root, int row, int col);
// The figure of the booster at `at`: hidden for kFigureHidden, then its "use" motion over
// `seconds`. The caller removes it (Remove).
engine::Handle<engine::Node> Figure(SkillLevel& owner, engine::Node* root, Put_SkillType kind,
                                    engine::Vec2 at, double seconds);
void Remove(const engine::Handle<engine::Node>& node);
// The splash of the spoon and the cream at a cell, gone after 2 s.
void Splash(SkillLevel& owner, engine::Node* root, engine::Vec2 at);
// One drop of `colour` (1..6) flying from `from` over a bent path to `to` in `seconds`.
void Drop(SkillLevel& owner, engine::Node* root, engine::Vec2 from, engine::Vec2 to, int colour,
          double seconds);
// The jam splash of `colour` where a drop lands, gone after 2 s.
void Jam(SkillLevel& owner, engine::Node* root, engine::Vec2 at, int colour);
// A brush moving from `from` to `to` with its trail, starting after `delay`, `seconds` long.
void BrushPass(SkillLevel& owner, engine::Node* root, engine::Vec2 from, engine::Vec2 to,
               double delay, double seconds);

}  // namespace booster_view
}  // namespace bonbon
