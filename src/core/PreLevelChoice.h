// The pre-level boosters the player switched on: set and cleared by the pre-level panel's
// buttons, cleared by the game screen when each effect is placed. They live for the whole run, so
// a choice made on a panel that was closed without starting still applies to the next level
// started. Plain data, one instance in DataManager (`preLevel`).
#pragma once

namespace bonbon {

struct PreLevelChoice {
    bool bSelectPlaySkill1 = false;  // +5 moves
    bool bSelectPlaySkill2 = false;  // a striped candy placed
    bool bSelectPlaySkill3 = false;  // a colour bomb placed
    bool bplayGameSkill = false;     // the chosen ones are being placed: no pause, no booster
    int InToCount = 0;               // level intros shown in this run

    // The flag of pre-level booster k (1 moves, 2 striped candy, 3 colour bomb); k is always
    // one of these, the callers loop over them.
    bool& Of(int k) {
        return k == 1 ? bSelectPlaySkill1 : k == 2 ? bSelectPlaySkill2 : bSelectPlaySkill3;
    }
};

}  // namespace bonbon
