// The daily challenges' counters: the one operation every game event goes through (a removed
// red candy, gold spent, a level won...), and the reads of the three held slots. A slot is the
// challenge id stored in "DB_ChallengeID1".."3"; a slot whose id has no row in the "Challenge"
// table reads as empty (logged once), so nothing counts towards it and it never shows as done.
// Counters live in the profile under id + "Challenge" + title key and never exceed their target.
// Called through the run's hook (DataManager's profile.SetChallenge, wired at start-up) by the
// board, the economy and progress; leaves the slots' filling and claiming to DailyChallenges.
#pragma once

#include <string>
#include <string_view>

namespace bonbon::rewards {

inline constexpr int kChallengeSlots = 3;

// The id held in slot 1..3, 0 when the slot is empty or its row is missing.
int SlotChallenge(int slot);
// Row `id`'s title key ("" for a missing row) and target (0 when missing or not a number).
std::string ChallengeTitle(int id);
int ChallengeTarget(int id);
// The counter of challenge `id` under `title`.
int getChallenge(std::string_view title, int id);
// Whether challenge `id` has reached its target (a missing row never has).
bool IsChallengeComplete(int id);

// `clear`: sets the counter of `id` to 0. Otherwise adds `amount` to the held challenges whose
// title key is `title`, in slot order: each is filled up to its target and what overflows goes
// on to the next one, so two challenges of one key both advance.
void SetChallenge(std::string_view title, int amount, bool clear = false, int id = 0);

}  // namespace bonbon::rewards
