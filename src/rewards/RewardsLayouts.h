// Registers the panel layouts of the daily rewards with the shell and tells the map screen when
// today's sign-in is open (its red dot). Called by the app at boot after the map's layouts.
#pragma once

namespace bonbon::rewards {

void RegisterRewardsLayouts();

}  // namespace bonbon::rewards
