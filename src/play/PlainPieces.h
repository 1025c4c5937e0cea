// Which pieces count as plain resting candies: no special, a colour of 1..6 and neither moving
// nor being removed. The won-level bonus turns them into specials and the boss's attack turns
// them into its own pieces; both ask here.
#pragma once

namespace bonbon {

class CandyObj;

bool PlainResting(const CandyObj& piece);

}  // namespace bonbon
