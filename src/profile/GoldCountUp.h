// The gold gain display: how many coins fly for an amount and how the shown number counts up to
// the balance as they land. Rules only; the coins and the label are the panel's.
#pragma once

namespace bonbon::profile {

struct CoinFlightPlan {
    int coins = 0;   // coins that fly (none for an amount of 0 or less)
    int spread = 0;  // how far from the start point a coin may appear, in canvas units
    int step = 0;    // what each landing coin adds to the shown number, at least 1
};

CoinFlightPlan PlanCoinFlight(int amount);

// The shown number counting up to a target. Each Next() moves it one step (the per-coin value,
// then 1 when a step would pass the target) and says whether it moved; a target below the shown
// number is taken at once.
class GoldCountUp {
  public:
    GoldCountUp(int shown, int target, int step);
    bool Next();
    int Shown() const { return shown_; }
    bool Done() const { return shown_ == target_; }

  private:
    int shown_;
    int target_;
    int step_;
};

}  // namespace bonbon::profile
