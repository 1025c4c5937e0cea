// The panels the map opens by itself once it has settled (MapController.openGoogleUI): a
// pending replay opens that level's pre-level panel alone; after a first win, the next level's
// pre-level panel, the booster present of the boosters that unlock at this level and the rate
// request; on any visit from level 10 on, today's sign-in once per run while it can be claimed.
// A rule on the profile and the run's hand-over flags: it clears the flags it uses up and
// returns the panel kinds in the order they were added; OpenAutoPanels shows them (the last
// added first).
#pragma once

#include <vector>

#include "shell/ShellTypes.h"

namespace bonbon::map {

// The kinds to open, in the order added (the last shows first); empty when none.
std::vector<UIPanelType> AutoPanelSequence(bool isUnlockLevel);

// Opens the last kind of `kinds` and queues the others in their order.
void OpenAutoPanels(std::vector<UIPanelType> kinds);

}  // namespace bonbon::map
