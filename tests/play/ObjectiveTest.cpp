// Crediting removals to objective boxes, the flying icons that count on arrival, and the end of
// the attempt (won / lost).
#include <gtest/gtest.h>

#include "board/BoardHooks.h"
#include "board/CandyObj.h"
#include "board/CandySpawner.h"
#include "board/RemoveControlle.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "play/FlyingIcon.h"
#include "play/HudLayout.h"
#include "play/ObjectiveRules.h"
#include "play/PlayFixture.h"

namespace bonbon::testing {
namespace {

const std::vector<std::string> kBoard3x3 = {"@ @ @", "@ @ @", "@ @ @"};

// Steps until no icon flies; the number of steps taken.
int StepUntilLanded(engine::Runtime& runtime, const PassLevel& level) {
    int steps = 0;
    while (level.flyCount > 0 && steps < 600) {
        runtime.Step();
        ++steps;
    }
    return steps;
}

class ObjectiveTest : public PlayTest {};

TEST_F(ObjectiveTest, RemovalsCreditTheFirstOpenMatchingBox) {
    struct Case {
        const char* box;
        const char* removed;
        bool credits;
    };
    // Wrapped chocolates count as chocolate, any multi-cell piece for any multi-cell box, and a
    // gather blocker's last layer for a gather box; nothing else crosses keys.
    const Case cases[] = {
        {"A", "A", true},        {"A", "B", false},      {"CHO", "CHO_HONG", true},
        {"CHO", "CHO_ZI", true}, {"IC2V", "IC4", true},  {"CO3", "CO1", true},
        {"CO3", "CO2", false},   {"SAND", "CO1", false}, {"PDB", "CO1", false},
    };
    Start(PlayLevel(kBoard3x3, Json::array({Json{{"A", 1}}})));
    for (const Case& c : cases) {
        EXPECT_EQ(BubbleMatches(c.box, CountedKey(c.removed)), c.credits)
            << c.box << " <- " << c.removed;
    }

    std::vector<Bubble> boxes(3);
    boxes[0].key = "A";
    boxes[0].value = 0;  // met: later boxes of the same key take the credit
    boxes[1].key = "A";
    boxes[1].value = 2;
    boxes[2].key = "A";
    boxes[2].value = 5;
    EXPECT_EQ(CreditedBubble(boxes, "A"), 1u);
    EXPECT_EQ(CreditedBubble(boxes, "B"), std::nullopt);
}

TEST_F(ObjectiveTest, BoardRemovalsReachTheBoxesOncePerPiece) {
    // Two purple pieces and no purple in the refill: only their removals can credit "F".
    Start(PlayLevel({"F @ @", "@ @ @", "@ @ F"}, Json::array({Json{{"F", 1}}, Json{{"F", 1}}})));
    auto removePurple = [&](int row, int col) {
        CandyObj* piece = CandySpawner::spawn->PieceAt(row, col);
        ASSERT_NE(piece, nullptr);
        ASSERT_EQ(piece->candy.Key, "F");
        piece->Destroy();
        piece->Destroy();  // a repeated request counts nothing more
        runtime_->RunSeconds(3.0);
    };
    removePurple(2, 0);
    EXPECT_EQ(Values(), (std::vector<int>{0, 1})) << "the first open box takes the credit";
    EXPECT_FALSE(PassLevel::isWinFlag());
    removePurple(0, 2);
    EXPECT_EQ(Values(), (std::vector<int>{0, 0}));
    EXPECT_TRUE(PassLevel::isWinFlag());
}

TEST_F(ObjectiveTest, IconCountsOnArrivalNotBefore) {
    Start(PlayLevel(kBoard3x3, Json::array({Json{{"A", 3}}, Json{{"CHO", 2}}})));
    level_->RemoveTarget({}, 1, 1, "CHO_HONG", nullptr);
    EXPECT_EQ(level_->flyCount, 1);
    EXPECT_EQ(Values(), (std::vector<int>{3, 2}));

    // The icon swells for 0.1 s, then flies from the cell to the second box of the HUD.
    const engine::Vec2 box = runtime_->GetCamera().ScreenToWorld(BoxScreenCentre(1, 2));
    const float distance = engine::Distance(GetPositionByRowCol(1, 1), box);
    const int arrival = engine::StepsForSeconds(kGatherSeconds + FlightSeconds(distance));
    runtime_->RunSteps(arrival - 1);
    EXPECT_EQ(Values(), (std::vector<int>{3, 2})) << "counted before the icon arrived";
    EXPECT_EQ(level_->flyCount, 1);
    runtime_->Step();
    EXPECT_EQ(Values(), (std::vector<int>{3, 1}));
    EXPECT_EQ(level_->flyCount, 0);
    EXPECT_FALSE(PassLevel::isWinFlag());
}

TEST(FlightTest, DurationFollowsTheDistanceWithAFloorAndALongFlightCap) {
    EXPECT_DOUBLE_EQ(FlightSeconds(1.0f), 4.3f / 5.2);
    EXPECT_DOUBLE_EQ(FlightSeconds(5.2f), 5.2f / 5.2);
    EXPECT_DOUBLE_EQ(FlightSeconds(6.4f), 1.0192308);
}

TEST_F(ObjectiveTest, IconsInTheAirForTheLastUnitAllCountAndTheLastArrivalWins) {
    Start(PlayLevel(kBoard3x3, Json::array({Json{{"A", 2}}, Json{{"B", 1}}})));
    engine::LogCapture log;
    // Three reds removed in one cascade: each is credited against a value still above 0.
    for (int col = 0; col < 3; ++col)
        level_->RemoveTarget({}, 0, col, "A", nullptr);
    EXPECT_EQ(level_->flyCount, 3);
    StepUntilLanded(*runtime_, *level_);
    EXPECT_EQ(Values(), (std::vector<int>{-1, 1}));
    EXPECT_EQ(level_->AllTargetBubbles[0].digits, (std::vector<int>{Bubble::kMetMark}));
    EXPECT_FALSE(level_->CheckPass());
    EXPECT_EQ(level_->ResultText(), "playing");

    level_->RemoveTarget({}, 0, 0, "B", nullptr);
    EXPECT_FALSE(PassLevel::isWinFlag()) << "won before the icon arrived";
    StepUntilLanded(*runtime_, *level_);
    EXPECT_TRUE(level_->CheckPass());
    EXPECT_TRUE(PassLevel::isWinFlag());
    EXPECT_EQ(log.Count("Win~~~2"), 1);
    EXPECT_EQ(level_->ResultText(), "won");

    // Once won, nothing more is credited.
    level_->ClearCommon({}, 0, 0, "B", nullptr);
    EXPECT_EQ(level_->flyCount, 0);
}

TEST_F(ObjectiveTest, OutOfMovesWithBoxesOpenIsLostOnlyOnceNothingFlies) {
    Start(PlayLevel(kBoard3x3, Json::array({Json{{"A", 2}}})));
    LevelManager::Get().iNowMove = 0;
    level_->RemoveTarget({}, 0, 0, "A", nullptr);
    EXPECT_EQ(level_->ResultText(), "playing") << "an icon is still flying";
    StepUntilLanded(*runtime_, *level_);
    EXPECT_EQ(level_->ResultText(), "lost");
    const auto objectives = level_->Objectives();
    ASSERT_EQ(objectives.size(), 1u);
    EXPECT_EQ(objectives[0].key, "A");
    EXPECT_EQ(objectives[0].target, 2);
    EXPECT_EQ(objectives[0].remaining, 1);
}

// The jelly box follows the jelly on the board, less what is still flying to it, and wins when
// that leaves every box met.
TEST_F(ObjectiveTest, JellyBoxFollowsTheBoardLessIconsInFlight) {
    Start(PlayLevel(kBoard3x3, Json::array({Json{{"GD", 5}}})));
    level_->refreshTarget(4);
    EXPECT_EQ(Values(), (std::vector<int>{4}));
    level_->RemoveTarget({}, 0, 0, "GD", nullptr);  // one flies
    level_->refreshTarget(3);                       // the board has three: one of them in the air
    EXPECT_EQ(Values(), (std::vector<int>{2}));
    level_->refreshTarget(1);
    EXPECT_EQ(Values(), (std::vector<int>{0}));
    EXPECT_TRUE(PassLevel::isWinFlag()) << "met by the count, the win starts at once";
    StepUntilLanded(*runtime_, *level_);
    EXPECT_EQ(level_->flyCount, 0);
    EXPECT_EQ(level_->jellyIconsFlying, 0);
}

// Creature and boss levels keep their kind, and their boxes are credited as on common levels.
TEST_F(ObjectiveTest, CreatureAndBossLevelsAreCreditedAsCommonLevels) {
    for (int kind : {2, 3}) {
        Json level = PlayLevel(kBoard3x3, Json::array({Json{{"A", 2}}}), kind);
        if (kind == 3) {
            level["Objective"]["wolfHp"] = 10;
            level["Objective"]["wolfbout"] = 3;
            level["Objective"]["wolfskill"] = Json::object();
            level["Objective"]["wolftarget"] = {{"A", 2}};
        }
        Start(level);
        EXPECT_EQ(static_cast<int>(LevelManager::Get().levelTpye), kind);
        level_->RemoveTarget({}, 0, 0, "A", nullptr);
        EXPECT_EQ(level_->flyCount, 1) << kind;
        StepUntilLanded(*runtime_, *level_);
        EXPECT_EQ(Values(), (std::vector<int>{1})) << kind;
    }
}

TEST_F(ObjectiveTest, AtRestOnlyWhileNoPieceIsBusy) {
    Start(PlayLevel(kBoard3x3, Json::array({Json{{"A", 1}}})));
    EXPECT_TRUE(level_->isCanUseSkill(true));
    struct Case {
        const char* what;
        void (*make)(Candy&);
        bool restWithShake;
        bool restWithoutShake;
    };
    const Case cases[] = {
        {"moving", [](Candy& c) { c.State = CandyState::MOVE; }, false, false},
        {"removing", [](Candy& c) { c.State = CandyState::REMOVING; }, false, false},
        {"waiting to go off", [](Candy& c) { c.State = CandyState::WAITREMOVE; }, false, false},
        {"bouncing", [](Candy& c) { c.isShake = true; }, false, true},
        {"held", [](Candy& c) { c.isCanTouchMove = false; }, false, false},
        {"sliding into a special", [](Candy& c) { c.isRemoveMove = true; }, false, false},
    };
    CandyObj* piece = CandySpawner::spawn->PieceAt(1, 1);
    ASSERT_NE(piece, nullptr);
    for (const Case& c : cases) {
        const Candy saved = piece->candy;
        c.make(piece->candy);
        EXPECT_EQ(level_->isCanUseSkill(true), c.restWithShake) << c.what;
        EXPECT_EQ(level_->isCanUseSkill(false), c.restWithoutShake) << c.what;
        piece->candy = saved;
    }
}

TEST(BubbleTest, NumberShowsUpToThreeDigitsOrTheMetMark) {
    struct Case {
        int n;
        std::vector<int> digits;
    };
    const Case cases[] = {
        {7, {7}},     {1, {1}},        {0, {Bubble::kMetMark}}, {-3, {Bubble::kMetMark}},
        {42, {4, 2}}, {305, {3, 0, 5}}};
    for (const Case& c : cases) {
        Bubble box;
        box.SetBubbleNumber(c.n);
        EXPECT_EQ(box.value, c.n);
        EXPECT_EQ(box.digits, c.digits) << c.n;
    }
}

TEST_F(ObjectiveTest, JellyBoxesAskForTheJellyOnTheBoardOnceItHasGrown) {
    Start(PlayLevel({"GD @ @", "@ @ @", "@ @ GD"}, Json::array({Json{{"GD", 2}}, Json{{"A", 3}}})));
    RemoveControlle::Controlle->isJelly = true;  // the move removed no jelly
    RemoveControlle::Controlle->_checkAction();
    EXPECT_EQ(Values(), (std::vector<int>{3, 3})) << "one candy turned to jelly";
}

TEST_F(ObjectiveTest, CakesOwedByOpenBoxesAreToppedUp) {
    // No cake on the board: the open cake boxes decide whether the refill brings one.
    Start(PlayLevel(kBoard3x3, Json::array({Json{{"DG", 3}}, Json{{"A", 5}}, Json{{"DG", 2}}})));
    EXPECT_EQ(BoardHooks::Current().RemainingTarget("DG"), 5);
    EXPECT_EQ(BoardHooks::Current().RemainingTarget("A"), 5);
    RemoveControlle::Controlle->checkAddDangao();
    runtime_->RunSeconds(0.2);
    EXPECT_EQ(CandySpawner::spawn->addDangao, 1);
}

}  // namespace
}  // namespace bonbon::testing
