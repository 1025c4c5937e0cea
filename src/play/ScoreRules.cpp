#include "play/ScoreRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace bonbon {
namespace {

constexpr double kThirdStarSpan = 5000.0;  // points beyond the third star to a full bar

// (score - from) / width in floating point; an empty or inverted band has no progress.
double Progress(int score, int from, int width) {
    if (width <= 0) return 0.0;
    return (static_cast<double>(score) - from) / width;
}

}  // namespace

int NextCascadeStep(int step) {
    return std::min(step, kMaxCascadeStep - 1) + 1;
}

int ComboScore(int base, int combo) {
    if (combo < 2) return base;
    return SaturatingAdd(base, 60 * (std::min(combo, kMaxCascadeStep) - 1));
}

int SaturatingAdd(int a, int b) {
    const int64_t sum = int64_t{a} + b;
    return static_cast<int>(
        std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

StarStanding StarsFor(int score, int s1, int s2, int s3) {
    // The higher star is tested first, so equal thresholds leave the band between them empty.
    if (score > s3) return {3, (static_cast<double>(score) - s3) / kThirdStarSpan};
    if (score > s2) return {2, Progress(score, s2, s3 - s2)};
    if (score > s1) return {1, Progress(score, s1, s2 - s1)};
    return {0, Progress(score, 0, s1)};
}

double StarBarFill(const StarStanding& standing) {
    const double p = std::isfinite(standing.progress) ? standing.progress : 0.0;
    double fill = 0.0;
    switch (standing.stars) {
        case 0:
            fill = 0.2 * p - 0.1;
            break;
        case 1:
            fill = (45.0 * p + 20.0) / 100.0;
            break;
        case 2:
            fill = (25.0 * p + 65.0) / 100.0;
            break;
        default:
            fill = (10.0 * p + 90.0) / 100.0;
            break;
    }
    return std::clamp(fill, 0.0, 1.0);
}

}  // namespace bonbon
