// The profile side of `bonbon sim`: the attempt's clock (--clock T: Unix time T when the sim
// starts, advancing with game time only, in UTC so a run reads the same days on every machine),
// and the profile it plays against: the file of --profile (opened, and seeded when new, as the
// game's start-up does) or a fresh one in memory. It answers the start check before anything is
// written, gives the level its booster inventory, and reads back gold and lives for the output.
// Used by SimCommand only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "board/BoosterInventory.h"
#include "engine/Clock.h"
#include "engine/Runtime.h"

namespace bonbon {

// Unix time `startSeconds` plus the game time of the runtime it follows (none yet: 0).
class SimClock final : public engine::Clock {
  public:
    explicit SimClock(int64_t startSeconds) : startMillis_(startSeconds * 1000) {}
    void Follow(const engine::Runtime& runtime) { runtime_ = &runtime; }
    int64_t UtcMillis() const override;
    int64_t LocalOffsetSeconds(int64_t) const override { return 0; }

  private:
    int64_t startMillis_;
    const engine::Runtime* runtime_ = nullptr;
};

class SimProfile {
  public:
    // Puts the clock in place and opens the profile (`file` empty: in memory). Lines of the
    // profile's opening (a damaged file set aside) go to `err`.
    SimProfile(std::optional<std::string> file, std::optional<int64_t> clockStart,
               std::ostream& err);
    ~SimProfile();
    SimProfile(const SimProfile&) = delete;
    SimProfile& operator=(const SimProfile&) = delete;

    SimClock& Clock() { return *clock_; }
    bool FromFile() const { return fromFile_; }
    // Whether the profile has a life to start the level with (a fresh one always has).
    bool CanStart() const;
    // The start-up of a first run (seeding, unlocks) on the profile.
    void StartUp();
    // The inventory the attempt's boosters come from: the profile's, or, in memory, a stock the
    // sim tops up before each use (TopUp).
    std::shared_ptr<BoosterInventory> Inventory() const { return inventory_; }
    void TopUp(Put_SkillType kind);
    int Gold() const;
    // The lives after a regeneration step at the clock's time.
    int Lives() const;

  private:
    std::shared_ptr<SimClock> clock_;
    bool fromFile_ = false;
    std::shared_ptr<BoosterInventory> inventory_;
    std::shared_ptr<MemoryBoosterInventory> memoryStock_;
};

}  // namespace bonbon
