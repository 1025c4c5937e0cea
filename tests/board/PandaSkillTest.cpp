// The panda's charge meter: it fills by the shown charge against the level's charge, turns
// ready once full, starts again on a reset, and stays empty when the level asks for no charge.
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "board/PandaSkill.h"

namespace bonbon::testing {
namespace {

struct MeterCase {
    const char* name;
    int needed;  // the level's iPandaScore
    int charge;  // added once at the start
    double seconds;
    float fill;
    bool ready;
};

class PandaMeter : public BoardTest, public ::testing::WithParamInterface<MeterCase> {};

TEST_P(PandaMeter, FillsAfterTheChargeAndTurnsReadyWhenFull) {
    const MeterCase& c = GetParam();
    LevelManager::Get().iPandaScore = c.needed;
    PandaSkill& panda = runtime_->Spawn<PandaSkill>();
    panda.AddScore(c.charge);
    runtime_->RunSeconds(c.seconds);
    EXPECT_FLOAT_EQ(panda.fillAmount, c.fill);
    EXPECT_EQ(panda.skillReady, c.ready);
    EXPECT_EQ(panda.readyEffect, c.ready);
}

INSTANTIATE_TEST_SUITE_P(
    Panda, PandaMeter,
    ::testing::Values(MeterCase{"HalfwayAfterOneStep", 116, 58, 0.25, 0.5f, false},
                      MeterCase{"ShownChargeRunsAfterTheCollectedOne", 1160, 580, 0.45, 0.15f,
                                false},
                      MeterCase{"ReadyOnceFull", 116, 500, 1.0, 1.0f, true},
                      MeterCase{"NoChargeAskedKeepsTheMeterEmpty", 0, 1000, 2.0, 0.0f, false},
                      MeterCase{"ANegativeChargeToo", -5, 1000, 2.0, 0.0f, false}),
    [](const ::testing::TestParamInfo<MeterCase>& info) { return std::string(info.param.name); });

TEST_F(BoardTest, PandaResetEmptiesTheMeterAndLetsItFillAgain) {
    LevelManager::Get().iPandaScore = 116;
    PandaSkill& panda = runtime_->Spawn<PandaSkill>();
    panda.AddScore(116);
    runtime_->RunSeconds(1.0);
    ASSERT_TRUE(panda.skillReady);
    panda.ResetScore();
    EXPECT_FALSE(panda.skillReady);
    EXPECT_FALSE(panda.readyEffect);
    runtime_->RunSeconds(1.0);
    EXPECT_FLOAT_EQ(panda.fillAmount, 0.0f);
    panda.AddScore(116);
    runtime_->RunSeconds(1.0);
    EXPECT_TRUE(panda.skillReady);
    EXPECT_TRUE(panda.readyEffect);
}

}  // namespace
}  // namespace bonbon::testing
