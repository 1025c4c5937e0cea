// Registers the panel layouts of the daily rewards with the shell, pays the shop's free-gold
// videos and tells the map screen when today's sign-in is open (its red dot). Called by the app
// at boot, after the services are wired and the map's layouts registered.
#pragma once

namespace bonbon::rewards {

void RegisterRewardsLayouts();

}  // namespace bonbon::rewards
