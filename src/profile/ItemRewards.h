// What a reward item id pays in the economy: every reward of the game (shop items, map rewards,
// the wheel, the award catalogue) is an (item id, amount) pair. Boosters 1..5 and 9..11 are
// granted as a free purchase; 7 lives, 8 half-hours of infinite lives, 12 and 13 stored life
// items, 6 gold (only through the map's reward, the shop's dispatcher pays no gold). Sounds, the
// received-items display and the header refreshes are the callers'.
#pragma once

namespace bonbon::profile {

// The shop's dispatcher (PayManager.buyForID): true when the id paid something.
bool buyForID(int id, int amount);
// The map's reward (MapController.SendReward) without its sound and coin flight: gold too, and
// no life items.
bool SendRewardItem(int id, int amount);
// Whether SendRewardItem pays (id, amount): callers that record a reward beside its payment
// check first, so nothing is recorded for a reward that pays nothing.
bool PaysAsReward(int id, int amount);

}  // namespace bonbon::profile
