// The game's one seeded random source. Every draw of the game goes through an instance of this
// class, so a seed and the player's inputs replay an attempt exactly, on every machine: the
// generator (PCG32) and the range reduction are our own, not the standard library's
// distributions, whose results differ between library vendors.
#pragma once

#include <cstdint>

namespace bonbon::engine {

class Random {
  public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }

    // Restarts the sequence; the same seed gives the same draws.
    void Seed(uint64_t seed);

    // Integer in [min, max) (half-open, as the game's rules draw); min when max <= min.
    int Range(int min, int max);

    // Float in [min, max); min when max <= min.
    float Range(float min, float max);

    // Number of 32-bit values drawn since the last Seed (for tests and state hashes).
    uint64_t Draws() const { return draws_; }

    uint32_t NextU32();

  private:
    uint64_t state_ = 0;
    uint64_t increment_ = 0;
    uint64_t draws_ = 0;
};

}  // namespace bonbon::engine
