// The gold shop's daily item offers: six distinct rows of the item table "BuyDaoJuGoogle" drawn
// once a day and kept in the profile ("DB_BuyInitlist" + 0..5, a sold offer is 0), the first of
// them at its reduced price, and the purchase of one. The list is drawn anew whenever the stored
// full date ("DB_BuyInitDay") is not today; the day of the month ("DB_BuyInit") is still written
// for older readers. Owns the rules only; the cards, the confirmation window and its one-shot
// latch are the shop panel's (shell). The item itself is paid through PayForID.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/DataTable.h"

namespace bonbon::profile {

struct ShopItem {
    int row = 0;           // the table's row id
    bool forGold = false;  // "btype" is not "0"
    int count = 0;         // "iCount"
    int itemId = 0;        // "iconid": the reward item id and picture
    int price = 0;         // "price"
    int reducedPrice = 0;  // "gold": the first offer of the day
    std::string name;      // "bname": language key
    std::string intro;     // "intro": language key
};

class DailyOffers {
  public:
    static constexpr int kOffers = 6;

    // Reads the shipped table "Data/BuyDaoJuGoogle".
    static DataTable LoadItemTable();
    explicit DailyOffers(DataTable items) : items_(std::move(items)) {}

    // The row, or nothing (one log line naming the table and the row) when it is missing or a
    // number cell is not a number.
    std::optional<ShopItem> Item(int row) const;
    // Today's offers still for sale, in drawing order; draws the day's list first when the stored
    // date is not today (with the rules' random source).
    std::vector<int> TodaysOffers();
    // Whether the row is the day's first offer (sold at its reduced price).
    static bool IsFirstOffer(int row);
    // What the offer costs today.
    static int Price(const ShopItem& item);

    enum class Buy { Bought, NotForGold, NotEnoughGold, Sold };
    // Buys today's offer of `row`: checks it is still for sale, for gold and paid for; then
    // takes the gold, marks it sold and pays the item in one transaction.
    Buy BuyOffer(int row);

  private:
    void Draw(const std::string& today);

    DataTable items_;
};

}  // namespace bonbon::profile
