// ScorePopup: the score pop-up of a cell (EffectSpawner.CreateScoreBubble). Its amount is added
// to the score at once and again when the number shows 0.25 s later, drawn in the candy's
// colour from the digit pictures and rising away, gone 2 s after. The owner (the level
// controller) holds the routine, so a pop-up whose scene is left adds nothing more, and a
// counter of the second additions still to land, which the final save waits on.
#pragma once

#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/SceneObject.h"

namespace bonbon {

// The digit pictures of `score` in `colour` (1 to 6; any other colour draws in colour 1): two
// digits below 100, three below 1000, four below 10000, none from 10000 up.
std::vector<std::string> ScoreDigitPictures(int score, int colour);

// Starts the pop-up of `score` at (row, col) under `parent` (the pieces' parent, may be null);
// a score below 1 does nothing. `pending` counts the additions still to come.
void CreateScoreBubble(engine::SceneObject& owner, engine::Node* parent, int row, int col,
                       int score, int colour, int& pending);

}  // namespace bonbon
