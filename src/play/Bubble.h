// Bubble: one objective box of the attempt: the item it asks for, how many are still wanted and
// what its number shows. Plain data with the two rules of its look (which picture, which digits);
// the level controller owns the boxes and changes their counts, the HUD draws them.
#pragma once

#include <string>
#include <vector>

namespace bonbon {

struct Bubble {
    // The index in `LNumber` of the "met" mark shown instead of a digit.
    static constexpr int kMetMark = 10;

    std::string key;          // item key of the objective
    int value = 0;            // remaining; may become negative, 0 or less means met
    int target = 0;           // the count the level asked for
    std::string picture;      // resource of the item picture ("" when the item has none)
    std::vector<int> digits;  // the digit holders shown, left to right (LNumber indexes)

    // Chooses the item picture and shows the box at full scale.
    void SetBubbleStyle(const std::string& itemKey);
    // Sets the remaining count and the digits it shows: up to three digits of max(n, 0), or
    // the met mark when n is below 1.
    void SetBubbleNumber(int n);
    // The box background: 0..5 for the colours "A".."F", 6 for every other key.
    int GuanziIndex() const;
};

}  // namespace bonbon
