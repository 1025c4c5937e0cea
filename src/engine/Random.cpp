/*
 * A PCG32 generator: a 64-bit linear congruential state whose output is a shifted and rotated mix
 * of the old state. Equal seeds give equal sequences. Both Range overloads draw through NextU32,
 * but an empty range returns min without a draw.
 */
#include "engine/Random.h"

namespace bonbon::engine {

void Random::Seed(uint64_t seed) {
    state_ = 0;
    increment_ = (seed << 1u) | 1u;
    draws_ = 0;
    NextU32();
    state_ += 0x853c49e6748fea9bULL ^ seed;
    NextU32();
    draws_ = 0;
}

uint32_t Random::NextU32() {
    ++draws_;
    const uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + increment_;
    const auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<uint32_t>(old >> 59u);
    // The mask turns the left shift into 0 when rot is 0; shifting by 32 would be undefined.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    // Rejection keeps every value equally likely (no modulo bias).
    const uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
    // A span of 6 gives a limit of 4294967292, so the top four values are redrawn.
    uint64_t value = NextU32();
    while (value >= limit)
        value = NextU32();
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(value % span));
}

float Random::Range(float min, float max) {
    if (!(max > min)) return min;
    // 24 random bits give every representable step of a float in [0, 1).
    const float unit = static_cast<float>(NextU32() >> 8u) * (1.0f / 16777216.0f);
    // Rounding can lift the result to max, which is excluded.
    const float value = min + (max - min) * unit;
    return value < max ? value : min;
}

}  // namespace bonbon::engine
