// The lose panel's buttons: retry by level, close, the direct restart free once and then only
// after its own video, one answer per panel, and the breaking heart of the lives row.
#include "play/LoseChoices.h"

#include <gtest/gtest.h>

#include "core/DataManager.h"

namespace bonbon::testing {
namespace {

// Checks the panel's answers without a board or runtime. A LoseChoices turns each button press
// into a value: where to leave to and for which level, or how a restart is to be paid. An answer
// that leaves uses the panel up, so later presses give nothing. The used free restart outlives the
// panel in DataManager, which SetUp resets before each test.
class LoseChoicesTest : public ::testing::Test {
  protected:
    void SetUp() override { DataManager::Reset(BONBON_DATA_DIR, 1); }
};

TEST_F(LoseChoicesTest, RetryRestartsLevelsOneAndTwoAndSendsLaterOnesToTheMapOnce) {
    struct Case {
        int level;
        bool toMap;
        int asked;
    };
    // Levels below 1 are asked for as level 1, so 0 and -4 restart in place like it.
    for (const Case& c : {Case{1, false, 1}, Case{2, false, 2}, Case{3, true, 3},
                          Case{0, false, 1}, Case{-4, false, 1}}) {
        LoseChoices panel(c.level, /*freeRestart=*/false);
        auto leave = panel.Retry();
        ASSERT_TRUE(leave) << c.level;
        EXPECT_EQ(leave->toMap, c.toMap) << c.level;
        EXPECT_EQ(leave->level, c.asked) << c.level;
        EXPECT_FALSE(panel.Retry());
        EXPECT_FALSE(panel.Close());
        EXPECT_EQ(panel.PressRestart(true), LoseChoices::Restart::Nothing);
    }
    auto close = LoseChoices(2, false).Close();
    ASSERT_TRUE(close);
    EXPECT_TRUE(close->toMap) << "close goes to the map on every level";
}

TEST_F(LoseChoicesTest, DirectRestartIsFreeOnceThenNeedsItsOwnCompletedVideo) {
    DataManager& dm = DataManager::Get();
    LoseChoices first(7, false);
    // PressRestart only tells how the restart is paid; the leave comes from OnRestartPaid, which
    // also raises the stored count to 1.
    ASSERT_EQ(first.PressRestart(false), LoseChoices::Restart::Free);
    auto leave = first.OnRestartPaid();
    ASSERT_TRUE(leave);
    EXPECT_FALSE(leave->toMap);
    EXPECT_EQ(dm.GetDBKey("DB_ReteryTime", 0), 1);
    EXPECT_FALSE(first.OnRestartPaid());

    LoseChoices later(7, false);
    EXPECT_FALSE(later.OnRestartPaid()) << "a completion it never asked for";
    EXPECT_EQ(later.PressRestart(false), LoseChoices::Restart::Nothing);
    ASSERT_EQ(later.PressRestart(true), LoseChoices::Restart::Video);
    EXPECT_EQ(later.PressRestart(true), LoseChoices::Restart::Nothing);
    EXPECT_TRUE(later.OnRestartPaid());
    EXPECT_FALSE(later.Retry());

    // The free restart is already used up here, so only the flag can make this one free.
    EXPECT_EQ(LoseChoices(7, /*freeRestart=*/true).PressRestart(false),
              LoseChoices::Restart::Free)
        << "the debug flag, not the platform";
}

TEST_F(LoseChoicesTest, BreakingHeartFollowsTheClampedLives) {
    struct Case {
        int lives;
        std::optional<int> heart;
    };
    // Lives are held to 0..5 and the heart is 4 minus them: 4 lives break heart 0, and -3 counts
    // as 0 and breaks heart 4. Full lives break none.
    for (const Case& c : {Case{5, std::nullopt}, Case{9, std::nullopt}, Case{4, 0}, Case{0, 4},
                          Case{-3, 4}}) {
        EXPECT_EQ(LoseChoices::BreakingHeart(c.lives), c.heart) << c.lives;
    }
}

}  // namespace
}  // namespace bonbon::testing
