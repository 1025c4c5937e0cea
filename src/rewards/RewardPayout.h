// What a prize of the daily features pays: an (item id, amount) pair through the economy, as
// the map's reward pays it (boosters, gold, lives, half-hours of infinite lives), with id 14
// paying infinite lives like 8. Sounds, the received-items display and the header refresh are
// the panels'. Called inside the feature's own profile transaction, so a prize and the record
// that it was paid land together.
#pragma once

namespace bonbon::rewards {

// True when the id paid something; an unknown id pays nothing (logged once).
bool PayRewardItem(int id, int amount);

}  // namespace bonbon::rewards
