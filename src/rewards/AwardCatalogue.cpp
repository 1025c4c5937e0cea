/*
 * Picks the next gift from the stored number, checks its table row and pays it. GiveNext ties the
 * steps together: the lock is tested first, then the row, and only then is anything written. A row
 * that cannot pay therefore leaves both the number and the lock as they were.
 */
#include "rewards/AwardCatalogue.h"

#include <string>

#include "core/DataManager.h"
#include "engine/Log.h"
#include "engine/TextNumber.h"
#include "profile/ItemRewards.h"
#include "profile/UserManager.h"

namespace bonbon::rewards {
namespace {

constexpr std::string_view kGiftNumberKey = "db_AwardCatalogueNumber";

}  // namespace

int AwardCatalogue::NextGiftNumber(int stored) {
    // A new profile reads 0 and gets gift 1; 8 gives 9, and 9 wraps to 1.
    return stored >= 0 && stored < kGifts ? stored + 1 : 1;
}

int AwardCatalogue::NextGiftNumber() {
    return NextGiftNumber(DataManager::Get().GetDBKey(kGiftNumberKey, 0));
}

std::optional<AwardGift> AwardCatalogue::Gift(int number) {
    const DataTable& table = DataManager::Get().tables.dDataAwardCatalogue;
    const std::string key = std::to_string(number);
    if (!table.Has(key)) {
        // Logged once per row, because the panel asks for every gift each time it redraws.
        engine::LogOnce("AwardCatalogue row " + key,
                        "DATA ERROR " + table.FileName() + ": no row " + key + "; no gift given");
        return std::nullopt;
    }
    const auto id = engine::TryParseInt(table.Text(key, "icon"));
    const auto amount = engine::TryParseInt(table.Text(key, "inumber1"));
    // Both cells must be whole numbers and the pair must be payable, so a returned gift can be
    // handed to SendRewardItem unchecked.
    if (!id || !amount || !profile::PaysAsReward(*id, *amount)) {
        engine::LogOnce("AwardCatalogue pays " + key,
                        "DATA ERROR " + table.FileName() + ": row " + key +
                            " \"icon\" and \"inumber1\" pay nothing; no gift given");
        return std::nullopt;
    }
    return AwardGift{number, *id, *amount};
}

bool AwardCatalogue::CanWatch() {
    return profile::UserManager::GetAdNeedTime() <= 0;
}

std::optional<AwardGift> AwardCatalogue::GiveNext() {
    if (!CanWatch()) return std::nullopt;
    const auto gift = Gift(NextGiftNumber());
    if (!gift) return std::nullopt;
    auto& dm = DataManager::Get();
    // The number moves on together with the payment; the next call then finds the following gift
    // behind a restarted lock.
    dm.store->Transaction([&] {
        dm.SaveDBKey(kGiftNumberKey, gift->number);
        profile::UserManager::SetAdCoolingTime();
        profile::SendRewardItem(gift->itemId, gift->amount);
    });
    return gift;
}

}  // namespace bonbon::rewards
