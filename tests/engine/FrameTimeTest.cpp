/*
 * Checks that a wait in seconds becomes whole steps of 1/60 s, rounded up and at least one: 0.17 s
 * is 10.2 steps, so 11.
 */
#include "engine/FrameTime.h"

#include <gtest/gtest.h>

using bonbon::engine::StepsForSeconds;

TEST(FrameTime, WaitsResumeOnFirstStepAtOrPastTheirEnd) {
    struct Case {
        double seconds;
        int steps;
    };
    for (auto c : {Case{0.17, 11}, Case{0.05, 3}, Case{0.148, 9}, Case{0.26, 16}, Case{1.0, 60},
                   Case{0.001, 1}, Case{0.01, 1}, Case{0.0, 1}, Case{3.4, 204}, Case{0.1, 6}}) {
        EXPECT_EQ(StepsForSeconds(c.seconds), c.steps) << c.seconds;
    }
}
