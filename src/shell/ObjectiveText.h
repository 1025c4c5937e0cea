// The one-line description of a level's objective, as the pre-level panel shows it:
// the "levelSelect" row of the level gives the kind t and the number; the text is "Level_Type_" + t
// with every "%s" replaced by the number and every "BR" made a line break. A level without a row
// gives an empty text and one log line.
#pragma once

#include <string>

namespace bonbon {

std::string ObjectiveText(int level);

}  // namespace bonbon
