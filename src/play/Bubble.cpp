#include "play/Bubble.h"

#include <algorithm>

#include "play/ObjectiveRules.h"

namespace bonbon {

void Bubble::SetBubbleStyle(const std::string& itemKey) {
    key = itemKey;
    picture = getNewSprite(itemKey);
}

void Bubble::SetBubbleNumber(int n) {
    value = n;
    const int m = std::max(n, 0);
    if (m < 10) {
        digits = {n < 1 ? kMetMark : m};
    } else if (m < 100) {
        digits = {m / 10, m % 10};
    } else {
        // Three holders are all a box has: a count of 1000 or more shows its last three digits.
        digits = {(m / 100) % 10, (m / 10) % 10, m % 10};
    }
}

int Bubble::GuanziIndex() const {
    if (key.size() == 1 && key[0] >= 'A' && key[0] <= 'F') return key[0] - 'A';
    return 6;
}

}  // namespace bonbon
