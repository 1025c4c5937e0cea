/*
 * Picks the coin flight for a gold gain from a table of amount bands, and counts a shown number up
 * to its target without passing it.
 */
#include "profile/GoldCountUp.h"

#include <algorithm>
#include <array>

namespace bonbon::profile {

CoinFlightPlan PlanCoinFlight(int amount) {
    if (amount <= 0) return {};
    struct Band {
        int above;
        int coins;
        int spread;
    };
    // Highest threshold first, because the first band the amount exceeds wins: 600 passes 574, so
    // 20 coins fly and each adds 30.
    constexpr std::array<Band, 6> bands = {
        {{1474, 50, 170}, {574, 20, 140}, {274, 17, 110}, {124, 10, 90}, {24, 5, 50}, {0, 5, 88}}};
    for (const Band& band : bands) {
        if (amount > band.above) {
            return {band.coins, band.spread, std::max(amount / band.coins, 1)};
        }
    }
    return {};
}

GoldCountUp::GoldCountUp(int shown, int target, int step)
    : shown_(shown), target_(target), step_(std::max(step, 1)) {
    if (target_ < shown_) shown_ = target_;
}

bool GoldCountUp::Next() {
    if (shown_ >= target_) return false;
    // Never past the target: a last step that would overshoot counts in ones.
    shown_ = target_ - shown_ >= step_ ? shown_ + step_ : shown_ + 1;
    return true;
}

}  // namespace bonbon::profile
