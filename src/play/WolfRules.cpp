/*
 * Computes the boss's numbers from the arguments alone, keeping no state between calls; only
 * PickWolfCells changes something outside, the random source it is given.
 */
#include "play/WolfRules.h"

#include <algorithm>

namespace bonbon {

float WolfHpAll(int fileHp) {
    return static_cast<float>(std::max(fileHp, 1));
}

// Values of 3 and -1 with targets of 10 each leave 3 of 20, so 50 hit points become 7.5. Without
// the clamp an overfilled box would wear down the others' share.
float WolfHpFromBoxes(const std::vector<Bubble>& boxes, float hpAll) {
    int open = 0;
    int asked = 0;
    for (const Bubble& box : boxes) {
        open += std::max(box.value, 0);
        asked += std::max(box.target, 0);
    }
    if (asked <= 0) return 0.0f;
    return hpAll * static_cast<float>(open) / static_cast<float>(asked);
}

float WolfFill(float hp, float hpAll) {
    if (hpAll <= 0.0f) return 0.0f;
    return std::clamp(hp / hpAll, 0.0f, 1.0f);
}

float WolfDrainStep(float shown, float target) {
    if (shown <= target) return shown;
    return std::max(shown - 0.01f, target);
}

std::string WolfBloodText(float fill) {
    // The cast cuts off: 0.456 shows "45%", while 0.004 gives 0 and shows "1%".
    int percent = static_cast<int>(std::clamp(fill, 0.0f, 1.0f) * 100.0f);
    if (percent == 0) percent = 1;
    return std::to_string(percent) + "%";
}

bool WolfAttackDue(int moves, int wolfbout) {
    // Testing wolfbout first avoids a division by zero, and moves > 0 prevents a strike before the
    // first move.
    return wolfbout > 0 && moves > 0 && moves % wolfbout == 0;
}

std::vector<BoardCell> PickWolfCells(std::vector<BoardCell> candidates, int n,
                                     engine::Random& random) {
    std::vector<BoardCell> picked;
    while (static_cast<int>(picked.size()) < n && !candidates.empty()) {
        const int at = random.Range(0, static_cast<int>(candidates.size()));
        picked.push_back(candidates[static_cast<size_t>(at)]);
        candidates.erase(candidates.begin() + at);
    }
    return picked;
}

}  // namespace bonbon
