// The one-line description of a level's objective, as the pre-level panel and the level intro
// show it: the "levelSelect" row of the level gives the kind t and the number; the text is
// "Level_Type_" + t with every "%s" replaced by the number, whatever the kind, and every "BR" made
// a line break. The row is the one of the file variant the level loads: "N_1" while the profile
// selects the "_1" files for it. A level without a row gives an empty text and one log line.
#pragma once

#include <string>

namespace bonbon {

// The "levelSelect" row key of `level`: "N_1" for the "_1" variant, else "N".
std::string ObjectiveRowKey(int level);
std::string ObjectiveText(int level);

}  // namespace bonbon
