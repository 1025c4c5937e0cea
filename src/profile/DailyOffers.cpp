/*
 * Draws the day's item offers into profile keys, prices them and sells them for gold. TodaysOffers
 * is the entry point: it compares the stored date with today, calls Draw when they differ, and
 * returns the slots that are not 0. BuyOffer goes through it first, so a purchase is checked
 * against the current day's list. The slots are the only record of what is for sale, and slot 0
 * also decides the reduced price.
 */
#include "profile/DailyOffers.h"

#include <algorithm>

#include "core/DataManager.h"
#include "core/GameTables.h"
#include "engine/Log.h"
#include "engine/TextNumber.h"
#include "profile/ItemRewards.h"
#include "profile/ProfileAccess.h"
#include "profile/UserManager.h"
#include "profile/Util.h"

namespace bonbon::profile {
namespace {

std::string ListKey(int slot) {
    return NumberKey("DB_BuyInitlist", slot);
}

}  // namespace

DataTable DailyOffers::LoadItemTable() {
    return LoadData(*DataManager::Get().resources, "", "BuyDaoJuGoogle", false, "");
}

std::optional<ShopItem> DailyOffers::Item(int row) const {
    const std::string key = std::to_string(row);
    auto refuse = [&](std::string_view problem) -> std::optional<ShopItem> {
        // The log key joins table and row, so a bad row is reported once however often the shop
        // asks for it.
        engine::LogOnce(items_.FileName() + "\x1f" + key,
                        "DATA ERROR " + items_.FileName() + " row " + key + ": " +
                            std::string(problem) + "; the offer is not shown");
        return std::nullopt;
    };
    if (!items_.Has(key)) return refuse("no such row");
    ShopItem item;
    item.row = row;
    item.forGold = items_.Text(key, "btype") != "0";
    for (auto [column, into] : {std::pair{"iCount", &item.count},
                                {"iconid", &item.itemId},
                                {"price", &item.price},
                                {"gold", &item.reducedPrice}}) {
        auto number = engine::TryParseInt(items_.Text(key, column));
        // Negative numbers are refused as well, so neither a price nor a count below 0 reaches a
        // purchase.
        if (!number || *number < 0) return refuse(std::string(column) + " is not a number");
        *into = *number;
    }
    item.name = items_.Text(key, "bname");
    item.intro = items_.Text(key, "intro");
    return item;
}

void DailyOffers::Draw(const std::string& today) {
    DataManager& dm = DataManager::Get();
    std::vector<int> pool;
    for (const std::string& key : items_.Keys()) {
        // Row ids must be above 0 because 0 in a slot means sold or empty.
        if (auto row = engine::TryParseInt(key); row && *row > 0) pool.push_back(*row);
    }
    std::vector<int> drawn;
    // Capped at the pool's size, since the loop discards repeats and could never find six
    // different rows among four.
    const size_t wanted = std::min<size_t>(kOffers, pool.size());
    while (drawn.size() < wanted) {
        const int row =
            pool[static_cast<size_t>(dm.random.Range(0, static_cast<int>(pool.size())))];
        if (std::find(drawn.begin(), drawn.end(), row) == drawn.end()) drawn.push_back(row);
    }
    // Date and list are saved together, so a new date never stands beside the old list.
    dm.store->Transaction([&] {
        dm.SaveDBKey("DB_BuyInitDay", today);
        dm.SaveDBKey("DB_BuyInit", dm.profile.clock->LocalNow().day);
        for (int slot = 0; slot < kOffers; ++slot) {
            // All six slots are written: with four rows drawn, slots 4 and 5 become 0 and
            // yesterday's entries there are gone.
            dm.SaveDBKey(ListKey(slot), slot < static_cast<int>(drawn.size()) ? drawn[slot] : 0);
        }
    });
}

std::vector<int> DailyOffers::TodaysOffers() {
    DataManager& dm = DataManager::Get();
    const std::string today = Util::GetNowTime_Day();
    if (dm.GetDBKey("DB_BuyInitDay", "") != today) Draw(today);
    std::vector<int> offers;
    for (int slot = 0; slot < kOffers; ++slot) {
        // Skipping sold slots shifts the rest, so the first entry returned need not be the day's
        // first offer; IsFirstOffer therefore reads slot 0 itself.
        if (const int row = dm.GetDBKey(ListKey(slot), 0); row != 0) offers.push_back(row);
    }
    return offers;
}

bool DailyOffers::IsFirstOffer(int row) {
    // Once the first offer is sold its slot holds 0, and without the first test row 0 would match
    // it.
    return row != 0 && DataManager::Get().GetDBKey(ListKey(0), 0) == row;
}

int DailyOffers::Price(const ShopItem& item) {
    return IsFirstOffer(item.row) ? item.reducedPrice : item.price;
}

DailyOffers::Buy DailyOffers::BuyOffer(int row) {
    // Refreshing the list first means an offer left on screen past midnight counts as sold unless
    // it was drawn again.
    const std::vector<int> offers = TodaysOffers();
    const std::optional<ShopItem> item = Item(row);
    // A row the table lacks or cannot read is answered as Sold too.
    if (!item || std::find(offers.begin(), offers.end(), row) == offers.end()) return Buy::Sold;
    if (!item->forGold) return Buy::NotForGold;
    DataManager& dm = DataManager::Get();
    // The price is worked out before the callback runs, so clearing slot 0 inside it cannot turn
    // the reduced price into the full one.
    const bool paid = UserManager::PayGold(Price(*item), [&] {
        for (int slot = 0; slot < kOffers; ++slot) {
            if (dm.GetDBKey(ListKey(slot), 0) == row) dm.SaveDBKey(ListKey(slot), 0);
        }
        buyForID(item->itemId, item->count);
    });
    return paid ? Buy::Bought : Buy::NotEnoughGold;
}

}  // namespace bonbon::profile
