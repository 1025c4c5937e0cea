// The lottery wheel's rules, on the profile and the "zhuanpan" tables: the day's arrangement of
// the eight prizes on the wheel, how a draw is bought (three videos a day, then 50 gold), the
// weighted draw in which each slot is won once per cycle of eight, the stop that chooses the
// prize and locks the map's button for 2 and then 5 minutes, and the payment. The chosen prize
// is stored as pending in the same transaction as the stop, so a game ended while the wheel
// decelerates pays it at the next opening, and only once. Draws come from the caller's random
// source. The panel (LotteryPanel) animates and shows; it never writes these keys itself.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Random.h"

namespace bonbon::rewards {

struct LotteryPrize {
    int id = 0;      // reward item id
    int amount = 0;  // how many
};

class LotteryWheel {
  public:
    static constexpr int kSlots = 8;
    static constexpr int kGoldPrice = 50;    // a draw once the day's videos are used
    static constexpr int kVideoDraws = 3;    // draws a day bought with a video
    static constexpr int kMaxTries = 1000;   // redraws of a slot already won before giving up
    static constexpr int kFirstLock = 120;   // seconds the map's button waits after draw 1
    static constexpr int kSecondLock = 300;  // ... and after draw 2

    // `day` is the day string taken when the panel opened: every per-day key uses it.
    LotteryWheel(std::string day, engine::Random& random) : day_(std::move(day)), random_(random) {}

    // The prize row shown on slot 1..8. The day's arrangement is built on first use, and again
    // when the stored one is not eight distinct rows 1..8 (logged).
    int GetZPIndex(int slot);
    LotteryPrize PrizeOfSlot(int slot);

    // What the panel offers at opening.
    enum class Offer {
        Resume,  // a draw was paid for but not stopped: the wheel spins again, unpaid
        Video,   // one of the day's video draws
        Gold,    // a draw for 50 gold
    };
    Offer Opening() const;
    // The draws stopped on the wheel's day.
    int DrawsToday() const;
    // A prize chosen by a stop and not yet paid.
    std::optional<LotteryPrize> Pending() const;

    // A completed video buys a draw: recorded as paid (true), or nothing when a paid draw is
    // already waiting (false).
    bool RecordDraw();
    enum class Purchase { Bought, NotEnoughGold, AlreadyPaid };
    // A draw for 50 gold: the draw is recorded in the transaction that takes the gold; refused
    // while a paid draw is waiting.
    Purchase BuyDraw();

    struct Stopped {
        int slot = -1;  // the slot index won, 0..7
        LotteryPrize prize;
    };
    // The stop press of a paid draw, at timestamp `now`: counts the day's draw, locks the map's
    // button, chooses the slot and stores its prize as pending, in one transaction. The caller
    // calls it once per draw (a second press, or one without a spin, must not reach it).
    Stopped Stop(int64_t now);
    // Pays the pending prize and forgets it, in one transaction; nothing when none is pending.
    std::optional<LotteryPrize> PayPending();

    // One attempt of the weighted draw for draw counter `clickCount` (0..4): a slot index 0..7,
    // or -1 when the slot drawn was already won in this cycle (the caller draws again).
    int RandomQuanzhong(int clickCount);
    // Repeats `attempt` until it gives a slot; after kMaxTries failures takes the first slot not
    // yet won in the cycle (logged).
    int DrawSlot(const std::function<int()>& attempt);
    // The slot indices won in the current cycle.
    std::vector<int> WonInCycle() const;

  private:
    std::string Key(const char* prefix) const { return prefix + day_; }
    void SaveWon(const std::vector<int>& won);

    std::string day_;
    engine::Random& random_;
};

}  // namespace bonbon::rewards
