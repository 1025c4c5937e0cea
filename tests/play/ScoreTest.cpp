// The score: the star rule and the bar's fill, the cascade step and the line price it sets,
// the pop-ups' two additions and digits, and what a first line of a move is worth on a board.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "board/BoardHooks.h"
#include "board/GameLogicDriver.h"
#include "play/CalcScore.h"
#include "play/PlayFixture.h"
#include "play/ScorePopup.h"
#include "play/ScoreRules.h"

namespace bonbon::testing {
namespace {

struct StarCase {
    const char* name;
    int score, s1, s2, s3;
    int stars;
    double fill;
};

class StarTest : public ::testing::TestWithParam<StarCase> {};

TEST_P(StarTest, StarsAndFill) {
    const StarCase& c = GetParam();
    const StarStanding standing = StarsFor(c.score, c.s1, c.s2, c.s3);
    EXPECT_EQ(standing.stars, c.stars);
    EXPECT_NEAR(StarBarFill(standing), c.fill, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Thresholds, StarTest,
    ::testing::Values(StarCase{"Nothing", 0, 1000, 2000, 3000, 0, 0.0},
                      StarCase{"AtFirstThresholdNoStarYet", 1000, 1000, 2000, 3000, 0, 0.1},
                      StarCase{"OnePointPastFirst", 1001, 1000, 2000, 3000, 1, 0.20045},
                      StarCase{"MidSecondBand", 2500, 1000, 2000, 3000, 2, 0.775},
                      StarCase{"ExactlyThirdIsTwoStars", 3000, 1000, 2000, 3000, 2, 0.9},
                      StarCase{"PastThird", 3001, 1000, 2000, 3000, 3, 0.90002},
                      StarCase{"FullBarCapped", 90000, 1000, 2000, 3000, 3, 1.0},
                      // A threshold of 0 once gave 0 / 0 to the bar.
                      StarCase{"ZeroFirstThreshold", 0, 0, 0, 0, 0, 0.0},
                      StarCase{"EqualThresholdsSkipTheBand", 2500, 1000, 2000, 2000, 3, 0.91}),
    [](const ::testing::TestParamInfo<StarCase>& info) { return std::string(info.param.name); });

TEST(ScoreRulesTest, CascadeStepAndLinePrice) {
    CalcScore::ResetCombo();
    // The swap's own removal is the first pass: its line shows 120, the next pass's 180.
    EXPECT_EQ(CalcScore::LineScore(points::iLineOfThree), 120);
    CalcScore::RemovalPass(true);
    EXPECT_EQ(CalcScore::LineScore(points::iLineOfThree), 180);
    CalcScore::RemovalPass(false);  // a pass that removed nothing changes nothing
    EXPECT_EQ(CalcScore::_iCombo, 2);
    for (int pass = 0; pass < 20; ++pass)
        CalcScore::RemovalPass(true);
    EXPECT_EQ(CalcScore::_iCombo, kMaxCascadeStep);
    EXPECT_EQ(CalcScore::LineScore(points::iLineOfThree), 60 * kMaxCascadeStep);
    CalcScore::ResetCombo();
    EXPECT_EQ(CalcScore::_iCombo, 1);
}

TEST(ScoreRulesTest, AdditionSaturatesAtTheIntLimit) {
    EXPECT_EQ(SaturatingAdd(INT_MAX - 5, 100), INT_MAX);
    EXPECT_EQ(SaturatingAdd(10, 20), 30);
}

TEST(ScoreRulesTest, PopupDigitsByAmountAndColour) {
    const std::string p = "Pictures/score/score_";
    EXPECT_EQ(ScoreDigitPictures(60, 3), (std::vector<std::string>{p + "3_6", p + "3_0"}));
    EXPECT_EQ(ScoreDigitPictures(500, 9),
              (std::vector<std::string>{p + "1_5", p + "1_0", p + "1_0"}));
    EXPECT_EQ(ScoreDigitPictures(3000, 6).size(), 4u);
    EXPECT_TRUE(ScoreDigitPictures(12000, 2).empty());
}

class ScorePlayTest : public PlayTest {
  protected:
    // Swapping the bottom row's B up makes A A A; the refill of F cannot line up (no top cell in
    // the middle column), so the move scores its one line. The swap is made, not yet resolved.
    void SwapTheOneLine() {
        Json level = PlayLevel({"B # D E B", "C D E B C", "D E A C D", "A A B E A"},
                               Json::array({Json{{"A", 50}}}));
        level["gemSpawnChance"] = {{"F", 1}};
        Start(level);
        driver_ =
            std::make_unique<GameLogicDriver>(*runtime_, [this] { return level_->IsSettled(); });
        ASSERT_TRUE(driver_->RunToRest());
        ASSERT_TRUE(driver_->PlaySwap(0, 2, OrientationType::Up));
    }
    std::unique_ptr<GameLogicDriver> driver_;
};

TEST_F(ScorePlayTest, PopupAddsAtOnceAndAgainWhenItShows) {
    Start(PlayLevel({"@ @ @", "@ @ @", "@ @ @"}, Json::array({Json{{"A", 5}}})));
    LevelManager& level = LevelManager::Get();
    level_->CreateScoreBubble(1, 1, 12000, 2);
    level_->CreateScoreBubble(1, 1, 0, 2);  // nothing at all
    EXPECT_EQ(level.LevelScore, 12000);
    EXPECT_EQ(level_->pendingScore, 1);
    for (int i = 0; i < 15; ++i)
        runtime_->Step();  // 0.25 s
    EXPECT_EQ(level.LevelScore, 24000);
    EXPECT_EQ(level_->pendingScore, 0);
    EXPECT_EQ(level.iStarResult, 3);
}

TEST_F(ScorePlayTest, FirstLineOfAMoveShowsOneHundredTwentyAndAddsItTwice) {
    ASSERT_NO_FATAL_FAILURE(SwapTheOneLine());
    std::vector<int> seen{0};
    for (int i = 0; i < 600; ++i) {
        runtime_->Step();
        if (LevelManager::Get().LevelScore != seen.back())
            seen.push_back(LevelManager::Get().LevelScore);
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 120, 240}));
}

// What level play passes on to the sound: the cascade passes and the praise of each move.
struct SoundRecorder : BoardHooks {
    int removingPasses = 0;
    int praises = 0;
    void playRemove(bool removed) override { removingPasses += removed ? 1 : 0; }
    void ResetComboSound() override { ++praises; }
};

TEST_F(ScorePlayTest, TheSwapsRemovalIsAPassAndTheMoveEndsWithItsPraise) {
    SoundRecorder sound;
    BoardHooks::Install(&sound);
    ASSERT_NO_FATAL_FAILURE(SwapTheOneLine());
    ASSERT_TRUE(driver_->RunToRest());
    EXPECT_EQ(sound.removingPasses, 1);
    EXPECT_EQ(sound.praises, 1);
    EXPECT_EQ(CalcScore::_iCombo, 2);
    runtime_.reset();  // the controller puts the hooks it found back
    BoardHooks::Install(nullptr);
}

}  // namespace
}  // namespace bonbon::testing
