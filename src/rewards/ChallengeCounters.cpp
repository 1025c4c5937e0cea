/*
 * Keeps the progress counters of the held challenges in the profile. An event comes in as a title
 * and an amount; SetChallenge finds the slots whose table row has that title and fills their
 * counters in turn. Targets and titles are read from the table on each call, so the profile holds
 * just the ids and the counts.
 */
#include "rewards/ChallengeCounters.h"

#include <algorithm>

#include "core/DataManager.h"
#include "engine/Log.h"
#include "engine/TextNumber.h"
#include "profile/ProfileAccess.h"

namespace bonbon::rewards {
namespace {

const DataTable& Table() {
    return DataManager::Get().tables.dDataChallenge;
}

// Id 12 with title "pass" gives "12Challengepass". The id keeps two challenges of one title apart.
std::string CounterKey(int id, std::string_view title) {
    return std::to_string(id) + "Challenge" + std::string(title);
}

}  // namespace

int SlotChallenge(int slot) {
    const int id = DataManager::Get().GetDBKey(profile::NumberKey("DB_ChallengeID", slot), 0);
    if (id <= 0) return 0;
    if (!Table().Has(std::to_string(id))) {
        engine::LogOnce("challenge slot " + std::to_string(id),
                        "Challenge: no row for challenge id " + std::to_string(id) + "; slot " +
                            std::to_string(slot) + " counts as empty");
        return 0;
    }
    return id;
}

std::string ChallengeTitle(int id) {
    return Table().Text(std::to_string(id), "titlekey");
}

int ChallengeTarget(int id) {
    const std::string& text = Table().Text(std::to_string(id), "number");
    // Text that is no number, or a negative one, becomes 0, which the other functions treat as a
    // challenge that can neither advance nor complete.
    return std::max(engine::TryParseInt(text).value_or(0), 0);
}

int getChallenge(std::string_view title, int id) {
    return DataManager::Get().GetDBKey(CounterKey(id, title), 0);
}

bool IsChallengeComplete(int id) {
    if (id <= 0 || !Table().Has(std::to_string(id))) return false;
    const int target = ChallengeTarget(id);
    return target > 0 && getChallenge(ChallengeTitle(id), id) >= target;
}

void SetChallenge(std::string_view title, int amount, bool clear, int id) {
    DataManager& dm = DataManager::Get();
    // Clearing goes by id alone and ignores the amount and the slots, so the challenge need not be
    // held any more.
    if (clear) {
        dm.SaveDBKey(CounterKey(id, title), 0);
        return;
    }
    if (amount <= 0) return;
    int left = amount;
    dm.store->Transaction([&] {
        for (int slot = 1; slot <= kChallengeSlots && left > 0; ++slot) {
            const int held = SlotChallenge(slot);
            if (held == 0 || ChallengeTitle(held) != title) continue;
            // A target that is not a number counts nothing rather than everything.
            const int target = ChallengeTarget(held);
            if (target <= 0) continue;
            // Example: counters 3 of 5 and 0 of 10 with amount 4. The first reaches 7, is stored
            // as 5 and passes on 2; the second stores 2. A full counter passes on the whole
            // amount, and what is left after the last slot is dropped.
            const int value = getChallenge(title, held) + left;
            dm.SaveDBKey(CounterKey(held, title), std::min(value, target));
            left = std::max(value - target, 0);
        }
    });
}

}  // namespace bonbon::rewards
