// AwardCatalogue: the rule of the nine video gifts. The gifts come in the table's order, gift 1
// again after gift 9; the profile keeps the number of the last gift given
// ("db_AwardCatalogueNumber") and the lock after it ("db_AdPointTime", UserManager's). Giving a
// gift checks the lock, then stores the number, restarts the lock and pays the reward in one
// profile transaction, so a gift is paid and recorded together or not at all. Called by the
// catalogue panel (its video's completion) and the map (the button's red dot); the video itself,
// and which completion may pay, are the dispatcher's.
#pragma once

#include <optional>

namespace bonbon::rewards {

struct AwardGift {
    int number = 0;  // 1..9, the table row
    int itemId = 0;  // reward item id, also its picture
    int amount = 0;
};

struct AwardCatalogue {
    static constexpr int kGifts = 9;

    // The gift that follows the stored number: a number outside 0..8 (9 after a full turn, or
    // whatever a damaged profile holds) starts the cycle again at gift 1.
    static int NextGiftNumber(int stored);
    // The number of the next gift as the profile stands.
    static int NextGiftNumber();
    // Gift `number` as the table gives it; nullopt (logged) for a row that is missing or pays
    // nothing.
    static std::optional<AwardGift> Gift(int number);
    // Whether the lock has run out.
    static bool CanWatch();
    // Gives the next gift when the lock has run out and its row pays: returns it; otherwise
    // changes nothing and returns nullopt.
    static std::optional<AwardGift> GiveNext();
};

}  // namespace bonbon::rewards
