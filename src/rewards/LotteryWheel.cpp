/*
 * Holds the wheel's rules and their stored state: which table row sits on which slot, whether a
 * draw is paid for, which prize waits for payment and which slots the current cycle has already
 * given. A draw moves through these in order: RecordDraw or BuyDraw sets the paid mark, Stop
 * trades it for a pending prize, and PayPending turns that into the payment. Stop finds the slot
 * through DrawSlot, which repeats RandomQuanzhong until it hits a slot not yet won in the cycle.
 * Slots are 1 to 8 for the arrangement and prizes, but 0 to 7 for draws and the won list.
 */
#include "rewards/LotteryWheel.h"

#include <algorithm>
#include <array>

#include "core/DataManager.h"
#include "core/TextSplit.h"
#include "engine/Log.h"
#include "engine/TextNumber.h"
#include "profile/ProfileAccess.h"
#include "profile/UserManager.h"
#include "rewards/RewardPayout.h"

namespace bonbon::rewards {
namespace {

// These three are used as they stand, without Key(), unlike the counters, the arrangement and the
// won list.
constexpr const char* kCharges = "DB_Lottey_ChargesPaid";
constexpr const char* kPendingId = "DB_Lottey_PendingID";
constexpr const char* kPendingAmount = "DB_Lottey_PendingCount";

bool Has(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The stored arrangement when it is eight distinct rows 1..8, else nothing.
std::optional<std::array<int, LotteryWheel::kSlots>> ReadArrangement(const std::string& text) {
    auto pieces = SplitView(text, ',');
    // The saved text ends with a comma, as in "3,1,8,", so splitting leaves an empty last piece
    // that must not count as a ninth entry.
    if (!pieces.empty() && pieces.back().empty()) pieces.pop_back();
    if (pieces.size() != LotteryWheel::kSlots) return std::nullopt;
    std::array<int, LotteryWheel::kSlots> rows{};
    std::vector<int> seen;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const auto row = engine::TryParseInt(pieces[i]);
        if (!row || *row < 1 || *row > LotteryWheel::kSlots || Has(seen, *row)) return std::nullopt;
        seen.push_back(*row);
        rows[i] = *row;
    }
    return rows;
}

}  // namespace

// Gives the table row shown on a slot. The first call without a usable arrangement draws and saves
// one, so later calls agree with it; a slot outside 1 to 8 is clamped to the nearest end.
int LotteryWheel::GetZPIndex(int slot) {
    DataManager& dm = DataManager::Get();
    const std::string key = Key("DB_ZhuanpansResultList");
    const std::string stored = dm.GetDBKey(key, "");
    auto rows = ReadArrangement(stored);
    if (!rows) {
        if (!stored.empty())
            engine::Log("Lottery: arrangement '" + stored + "' is not eight prizes; rebuilt");
        std::vector<int> drawn;
        std::string text;
        // Repeated rows are drawn again until all eight have appeared once, which gives a random
        // order of rows 1 to 8.
        while (drawn.size() < kSlots) {
            const int row = random_.Range(1, kSlots + 1);
            if (Has(drawn, row)) continue;
            drawn.push_back(row);
            text += std::to_string(row) + ",";
        }
        dm.SaveDBKey(key, text);
        rows = ReadArrangement(text);
    }
    return (*rows)[static_cast<size_t>(std::clamp(slot, 1, kSlots) - 1)];
}

LotteryPrize LotteryWheel::PrizeOfSlot(int slot) {
    const DataTable& table = DataManager::Get().tables.dDataZhuanpan;
    const std::string row = std::to_string(GetZPIndex(slot));
    return {table.Int(row, "icon"), table.Int(row, "inumber")};
}

int LotteryWheel::DrawsToday() const {
    return DataManager::Get().GetDBKey(Key("DB_Lottey_DayNumber"), 0);
}

LotteryWheel::Offer LotteryWheel::Opening() const {
    // A paid draw goes before the day's count, so nobody is asked to pay twice for it.
    if (DataManager::Get().GetDBKey(kCharges, 0) == 1) return Offer::Resume;
    return DrawsToday() < kVideoDraws ? Offer::Video : Offer::Gold;
}

std::optional<LotteryPrize> LotteryWheel::Pending() const {
    DataManager& dm = DataManager::Get();
    const int id = dm.GetDBKey(kPendingId, 0);
    if (id <= 0) return std::nullopt;
    return LotteryPrize{id, dm.GetDBKey(kPendingAmount, 0)};
}

bool LotteryWheel::RecordDraw() {
    DataManager& dm = DataManager::Get();
    if (dm.GetDBKey(kCharges, 0) == 1) return false;
    dm.SaveDBKey(kCharges, 1);
    return true;
}

LotteryWheel::Purchase LotteryWheel::BuyDraw() {
    DataManager& dm = DataManager::Get();
    if (dm.GetDBKey(kCharges, 0) == 1) return Purchase::AlreadyPaid;
    // The paid mark is set in the payment's callback, so the gold spent and the draw it buys
    // belong together.
    const bool bought =
        profile::UserManager::PayGold(kGoldPrice, [&] { dm.SaveDBKey(kCharges, 1); });
    return bought ? Purchase::Bought : Purchase::NotEnoughGold;
}

LotteryWheel::Stopped LotteryWheel::Stop(int64_t now) {
    DataManager& dm = DataManager::Get();
    Stopped stopped;
    // One transaction spends the paid mark and stores the prize, so the profile never holds one
    // change without the other.
    dm.store->Transaction([&] {
        dm.SaveDBKey(kCharges, 0);
        const int n = dm.GetDBKey(Key("DB_Lottey_DayNumber"), 0);
        const int64_t lock = n == 0 ? now + kFirstLock : n == 1 ? now + kSecondLock : 0;
        profile::SaveTimestamp("DB_Lottey_NextTime", lock);
        dm.SaveDBKey(Key("DB_Lottey_DayNumber"), n + 1);
        // The day's draws use the weight columns 1, 2, 3, 4 and then 0 for every later draw.
        const int c = std::clamp(dm.GetDBKey(Key("DB_ZhuanpanClickCount"), 0), 0, 4);
        dm.SaveDBKey(Key("DB_ZhuanpanClickCount"), c + 1);
        const int column = c + 1 > 4 ? 0 : c + 1;
        stopped.slot = DrawSlot([&] { return RandomQuanzhong(column); });
        // The drawn slot counts from 0 and PrizeOfSlot from 1.
        stopped.prize = PrizeOfSlot(stopped.slot + 1);
        dm.SaveDBKey(kPendingId, stopped.prize.id);
        dm.SaveDBKey(kPendingAmount, stopped.prize.amount);
    });
    return stopped;
}

// Clears the pending prize in the same transaction that pays it, so it is paid once however often
// this is called.
std::optional<LotteryPrize> LotteryWheel::PayPending() {
    const auto prize = Pending();
    if (!prize) return std::nullopt;
    DataManager& dm = DataManager::Get();
    dm.store->Transaction([&] {
        dm.SaveDBKey(kPendingId, 0);
        dm.SaveDBKey(kPendingAmount, 0);
        PayRewardItem(prize->id, prize->amount);
    });
    return prize;
}

std::vector<int> LotteryWheel::WonInCycle() const {
    std::vector<int> won;
    const std::string text = DataManager::Get().GetDBKey(Key("DB_ZhuanpanOldData"), "");
    if (text.empty()) return won;
    for (std::string_view piece : SplitView(text, ',')) {
        const auto k = engine::TryParseInt(piece);
        // Out-of-range and repeated entries are dropped, so the list's size is the number of
        // distinct slots won. The checks for 7 and 8 in RandomQuanzhong rely on that.
        if (k && *k >= 0 && *k < kSlots && !Has(won, *k)) won.push_back(*k);
    }
    return won;
}

void LotteryWheel::SaveWon(const std::vector<int>& won) {
    std::string text;
    for (int k : won)
        text += (text.empty() ? "" : ",") + std::to_string(k);
    DataManager::Get().SaveDBKey(Key("DB_ZhuanpanOldData"), text);
}

// Makes one weighted attempt. It returns the slot and saves it as won, or returns -1 without
// saving when the slot was already won in this cycle.
int LotteryWheel::RandomQuanzhong(int clickCount) {
    std::vector<int> won = WonInCycle();
    // After all eight slots have been won a new cycle begins with an empty list.
    if (won.size() >= kSlots) {
        won.clear();
        SaveWon(won);
    }
    const DataTable& table = DataManager::Get().tables.dDataZhuanpan;
    const std::string column = "imax" + std::to_string(clickCount > 4 ? 0 : clickCount);
    std::array<int, kSlots> weights{};
    int total = 0;
    for (int i = 1; i <= kSlots; ++i) {
        int w = std::max(table.Int(std::to_string(GetZPIndex(i)), column), 0);
        if (Has(won, i - 1)) w = 1;
        weights[static_cast<size_t>(i - 1)] = w;
        // The extra 1 gives a slot of weight 0 a share as well, and the loop below must add the
        // same amount to match this total.
        total += w + 1;
    }
    const int r = random_.Range(0, total);
    int k = -1;
    int sum = 0;
    for (int i = 0; i < kSlots; ++i) {
        sum += weights[static_cast<size_t>(i)] + 1;
        // Weights 10, 0 and 5 give running sums 11, 12 and 18, so r = 12 takes the second slot.
        if (r <= sum) {
            k = i;
            break;
        }
    }
    if (k < 0) return -1;
    // With seven slots won the drawn k is ignored and the one left is taken, which spares DrawSlot
    // a long run of misses.
    if (won.size() == kSlots - 1) {
        for (int i = 0; i < kSlots; ++i) {
            if (!Has(won, i)) k = i;
        }
    } else if (Has(won, k)) {
        return -1;
    }
    won.push_back(k);
    SaveWon(won);
    return k;
}

// A successful attempt has already saved its slot, so only the fallback below saves one itself.
int LotteryWheel::DrawSlot(const std::function<int()>& attempt) {
    for (int tries = 0; tries < kMaxTries; ++tries) {
        const int k = attempt();
        if (k >= 0) return k;
    }
    std::vector<int> won = WonInCycle();
    // A full list would leave the search below without a free slot to stop at. With 0, 1 and 3
    // won, it stops at 2.
    if (won.size() >= kSlots) won.clear();
    int k = 0;
    while (Has(won, k))
        ++k;
    engine::Log("Lottery: no slot after " + std::to_string(kMaxTries) + " draws; slot " +
                std::to_string(k + 1) + " taken");
    won.push_back(k);
    SaveWon(won);
    return k;
}

}  // namespace bonbon::rewards
