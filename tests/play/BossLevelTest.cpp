// Boss and creature levels: the boss's hit points following its objective boxes (or one per
// plain candy without boxes), its display draining towards them, its attack every wolfbout-th
// settled move, and the figures' reactions to a lost or won attempt.
#include <gtest/gtest.h>

#include <string>

#include "board/CandyObj.h"
#include "board/CandySpawner.h"
#include "board/GameLogicDriver.h"
#include "board/MoveSearch.h"
#include "board/TopSpawner.h"
#include "engine/Log.h"
#include "play/PlayFixture.h"
#include "play/Sprite_cow.h"
#include "play/WolfRules.h"
#include "play/WolfUI.h"

namespace bonbon::testing {
namespace {

// Tests the boss rules at two depths: the arithmetic of WolfRules on bare numbers, and whole
// attempts on a small board built as JSON and begun with Start. In the attempts, hits come from
// direct RemoveTarget calls or from real swaps found by the move search. With boxes, a hit counts
// only when its icon has landed, so those tests step until flyCount is 0 before reading hit
// points. The counting helpers read the level now loaded, so Start has to come first. The display
// and the clips move on only while runtime_ steps.
const std::vector<std::string> kBoard5x5 = {"@ @ @ @ @", "@ @ @ @ @", "@ @ @ @ @", "@ @ @ @ @",
                                            "@ @ @ @ @"};

// A boss level on `rows` with the boss's hit points, attack period and skills and its boxes.
Json BossLevel(int hp, int bout, const Json& skills, const Json& boxes, int moves = 20,
               const std::vector<std::string>& rows = kBoard5x5) {
    // Kind 3 makes this a boss level. The one A passed here is a placeholder: the next line erases
    // the target list, and the boxes come from wolftarget.
    Json level = PlayLevel(rows, Json::array({Json{{"A", 1}}}), 3, moves);
    level["Objective"].erase("target");
    level["Objective"]["wolfHp"] = hp;
    level["Objective"]["wolfbout"] = bout;
    level["Objective"]["wolfskill"] = skills;
    level["Objective"]["wolftarget"] = boxes;
    return level;
}

int Count(const std::function<bool(int, int)>& test) {
    int n = 0;
    const Size size = LevelManager::Get().GribVisibleSize;
    for (int row = 0; row < size.height; ++row) {
        for (int col = 0; col < size.width; ++col)
            n += test(row, col) ? 1 : 0;
    }
    return n;
}

int PiecesOf(const std::string& key) {
    return Count([&](int r, int c) {
        const CandyObj* piece = LivePieceAt(r, c);
        return piece != nullptr && piece->candy.Key == key;
    });
}

int CoversOf(const std::string& key) {
    return Count([&](int r, int c) { return CoverAt(r, c) == key; });
}

class BossLevelTest : public PlayTest {
  protected:
    // The cap of 600 steps keeps an icon that never lands from hanging the run; the checks after
    // the call then fail on their values.
    void StepUntilLanded() {
        for (int i = 0; i < 600 && level_->flyCount > 0; ++i)
            runtime_->Step();
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i)
            runtime_->Step();
    }
    // Plays the first swap the move search finds and runs the game to rest.
    void PlayAnyMove() {
        GameLogicDriver driver(*runtime_, [this] { return level_->IsSettled(); });
        // A failed ASSERT leaves only this helper, so the calling test still goes on to its own
        // checks.
        ASSERT_TRUE(driver.RunToRest());
        const auto record = CheckStalemate();
        ASSERT_TRUE(record.has_value());
        // NONE marks a cell that belongs to the move without being dragged. The first cell with a
        // direction is swapped and the helper returns, so one call plays one move.
        for (const auto& [cell, dir] : *record) {
            if (dir == OrientationType::NONE) continue;
            ASSERT_TRUE(driver.PlaySwap(cell.row, cell.col, dir));
            ASSERT_TRUE(driver.RunToRest());
            return;
        }
        FAIL() << "the move has no piece to drag";
    }
    const Sprite_cow* Figure(const engine::Handle<Sprite_cow>& handle) { return handle.Get(); }
};

TEST(WolfRulesTest, HitPointsBarAndAttackPeriod) {
    std::vector<Bubble> boxes(2);
    boxes[0].target = 4;
    boxes[1].target = 6;
    struct HpCase {
        int first, second;
        float hp;
    };
    // The share still open of 10 asked, overshoot counting as 0.
    const HpCase hpCases[] = {{4, 6, 30.0f}, {2, 6, 24.0f}, {-3, 6, 18.0f}, {0, 0, 0.0f}};
    // With 2 and 6 open, 8 of 10 asked leaves 0.8 * 30 = 24. With -3 and 6 the first box counts as
    // 0, so 6 of 10 gives 18, not the 9 that a plain sum of 3 would give.
    for (const HpCase& c : hpCases) {
        boxes[0].value = c.first;
        boxes[1].value = c.second;
        EXPECT_FLOAT_EQ(WolfHpFromBoxes(boxes, 30.0f), c.hp) << c.first << "," << c.second;
    }
    // Without boxes the amount asked is 0, and the answer has to be a plain 0 rather than the
    // result of a division by it.
    EXPECT_FLOAT_EQ(WolfHpFromBoxes({}, 30.0f), 0.0f);

    EXPECT_FLOAT_EQ(WolfHpAll(0), 1.0f);
    EXPECT_FLOAT_EQ(WolfHpAll(-5), 1.0f);
    EXPECT_FLOAT_EQ(WolfHpAll(12), 12.0f);

    // The fill is held to 0..1: 15 of 10 would be 1.5 and -2 of 10 would be -0.2.
    EXPECT_FLOAT_EQ(WolfFill(15.0f, 10.0f), 1.0f);
    EXPECT_FLOAT_EQ(WolfFill(-2.0f, 10.0f), 0.0f);
    // One step takes off 0.01. From 0.305 that would reach 0.295, so the step stops at the target
    // of 0.3 instead.
    EXPECT_FLOAT_EQ(WolfDrainStep(0.5f, 0.3f), 0.49f);
    EXPECT_FLOAT_EQ(WolfDrainStep(0.305f, 0.3f), 0.3f) << "never below the target";
    EXPECT_FLOAT_EQ(WolfDrainStep(0.2f, 0.3f), 0.2f) << "draining never fills";
    EXPECT_EQ(WolfBloodText(1.0f), "100%");
    // The percentage is cut, not rounded: 75.6 reads 75%. An empty bar still reads 1%.
    EXPECT_EQ(WolfBloodText(0.756f), "75%");
    EXPECT_EQ(WolfBloodText(0.0f), "1%");

    struct BoutCase {
        int moves, bout;
        bool due;
    };
    // An attack is due when the move count is a multiple of the period, as 6 is of 3. No moves
    // made is not due although 0 is a multiple too, and a period of 0 means no attack.
    const BoutCase bouts[] = {{3, 3, true},  {6, 3, true},  {4, 3, false},
                              {0, 3, false}, {5, 0, false}, {1, 1, true}};
    for (const BoutCase& c : bouts)
        EXPECT_EQ(WolfAttackDue(c.moves, c.bout), c.due) << c.moves << " of " << c.bout;
}

TEST_F(BossLevelTest, BossIsBeatenByItsObjectivesWithTheBarFollowing) {
    // Ten hit points over 2 + 2 units asked make each landed icon worth 2.5. The period of 0 keeps
    // attacks out of the test.
    Start(BossLevel(10, 0, Json::object(), {{"A", 2}, {"B", 2}}));
    EXPECT_EQ(LevelManager::Get().levelTpye, LevelsType::WOLF);
    ASSERT_NE(level_->wolfui.Get(), nullptr);
    ASSERT_NE(Figure(level_->Sprite_boss), nullptr);
    EXPECT_EQ(Figure(level_->Sprite_boss)->Kind(), "wolf");
    EXPECT_FLOAT_EQ(level_->wolfHp, 10.0f);
    EXPECT_EQ(level_->AllTargetBubbles.size(), 2u);

    level_->RemoveTarget({}, 0, 0, "A", nullptr);
    EXPECT_FLOAT_EQ(level_->wolfHp, 10.0f) << "the hit counts when the icon arrives";
    StepUntilLanded();
    EXPECT_FLOAT_EQ(level_->wolfHp, 7.5f);
    const WolfUI* display = level_->wolfui.Get();
    // f_Now_blood jumps to the new share as the hit lands, 7.5 / 10, while f_aspirine drains
    // towards it step by step.
    EXPECT_FLOAT_EQ(display->f_Now_blood, 0.75f);
    EXPECT_EQ(WolfUI::static_fBlood, "75%");
    Steps(60);  // drained by 0.01 every 0.03 s: 0.25 takes 25 looks
    EXPECT_FLOAT_EQ(display->f_aspirine, 0.75f) << "the bar stops at the hit points left";
    EXPECT_FALSE(PassLevel::isWinFlag());

    // These are the units still open, one A and two Bs. They take off the remaining 7.5 as they
    // land.
    for (const char* key : {"A", "B", "B"})
        level_->RemoveTarget({}, 0, 0, key, nullptr);
    StepUntilLanded();
    EXPECT_FLOAT_EQ(level_->wolfHp, 0.0f);
    EXPECT_TRUE(level_->CheckPass());
    EXPECT_TRUE(PassLevel::isWinFlag());
    Steps(150);  // 0.75 more to drain: 75 looks of 0.03 s
    EXPECT_EQ(level_->wolfui.Get(), nullptr) << "the display goes once drained to empty";
    ASSERT_NE(Figure(level_->Sprite_boss), nullptr);
    EXPECT_EQ(Figure(level_->Sprite_boss)->CurrentAnimation(), Sprite_cow::kSad);
}

TEST_F(BossLevelTest, WithoutBossObjectivesEachPlainCandyDealsOneHitPoint) {
    Start(BossLevel(3, 0, Json::object(), Json::object()));
    EXPECT_TRUE(level_->AllTargetBubbles.empty());
    EXPECT_FALSE(level_->CheckPass()) << "no boxes is not a beaten boss";
    // Without boxes no icon has to land, so the hit is taken within the call and no steps are run
    // before the check. Of these three removals one counts, which takes 3 to 2.
    level_->RemoveTarget({}, 0, 0, "A", nullptr);
    level_->RemoveTarget({}, 0, 0, "CHO", nullptr);  // not a plain candy
    level_->RemoveTarget({}, 0, 0, "AF", nullptr);
    EXPECT_FLOAT_EQ(level_->wolfHp, 2.0f);
    level_->refreshTarget(0);  // a jelly count without jelly boxes wins nothing
    EXPECT_FALSE(PassLevel::isWinFlag());
    level_->RemoveTarget({}, 0, 0, "E", nullptr);
    level_->RemoveTarget({}, 0, 0, "F", nullptr);
    EXPECT_TRUE(PassLevel::isWinFlag());
    EXPECT_EQ(level_->ResultText(), "won");
}

TEST_F(BossLevelTest, FileHitPointsNotAboveZeroAndMoreThanFourBoxesAreLogged) {
    // The capture has to exist before Start, since both messages are logged while the level is
    // being set up.
    engine::LogCapture log;
    Start(BossLevel(0, 0, Json::object(), {{"A", 1}, {"B", 1}, {"C", 1}, {"D", 1}, {"E", 1}}));
    EXPECT_TRUE(log.Contains("wolfHp 0 is not above 0"));
    EXPECT_FLOAT_EQ(level_->wolfHpAll, 1.0f);
    EXPECT_TRUE(log.Contains("5 boss objectives; the first 4"));
    ASSERT_EQ(level_->Objectives().size(), 4u);
    EXPECT_EQ(level_->Objectives()[3].key, "D");
    // No E is removed. If the fifth box still counted, its open share would keep the hit points
    // above 0 and the win would not come.
    for (const char* key : {"A", "B", "C", "D"})
        level_->RemoveTarget({}, 0, 0, key, nullptr);
    StepUntilLanded();
    EXPECT_TRUE(PassLevel::isWinFlag()) << "the four boxes played are the boss";
}

TEST_F(BossLevelTest, BossAttacksAfterEveryWolfboutthSettledMove) {
    engine::LogCapture log;
    // Each plain candy removed costs a hit point here, so 500 keep the boss standing through both
    // moves. The unknown key must be logged without stopping the other skills.
    Start(BossLevel(500, 2, {{"CHO", 3}, {"Z", 2}, {"nope", 1}}, Json::object()));
    ASSERT_EQ(PiecesOf("CHO"), 0);
    PlayAnyMove();
    EXPECT_EQ(PiecesOf("CHO"), 0) << "not after the first of two moves";
    PlayAnyMove();
    EXPECT_EQ(PiecesOf("CHO"), 3);
    EXPECT_EQ(CoversOf("Z"), 2);
    EXPECT_TRUE(log.Contains("boss skill 'nope' is neither a piece nor a cover"));
    // PlayAnyMove returns at rest, so the attack has run to its end by now: its flag is down and
    // the boss is back on its static clip.
    EXPECT_FALSE(level_->isWolfSkill);
    EXPECT_EQ(Figure(level_->Sprite_boss)->CurrentAnimation(), Sprite_cow::kStatic);
}

TEST_F(BossLevelTest, BossDoesNotAttackOnceWonOrOutOfMoves) {
    struct Case {
        const char* what;
        int hp;
        int moves;
    };
    // Every removal of a plain candy hits: hit points of 1 fall with the first line.
    const Case cases[] = {{"won", 1, 10}, {"out of moves", 500, 1}};
    for (const Case& c : cases) {
        // A period of 1 makes the attack due after this very move, so only the win or the empty
        // move counter can hold it back.
        Start(BossLevel(c.hp, 1, {{"CHO", 3}}, Json::object(), c.moves));
        PlayAnyMove();
        EXPECT_EQ(PiecesOf("CHO"), 0) << c.what;
        EXPECT_EQ(level_->iWolfStruckAt, 0) << c.what;
    }
}

TEST_F(BossLevelTest, CreatureLevelIsWonByItsBoxesAsACommonLevel) {
    Start(PlayLevel(kBoard5x5, Json::array({Json{{"A", 2}}}), 2));
    EXPECT_EQ(LevelManager::Get().levelTpye, LevelsType::TIGER);
    ASSERT_NE(Figure(level_->Sprite_boss), nullptr);
    EXPECT_EQ(Figure(level_->Sprite_boss)->Kind(), "cow");
    // A creature stands in the same Sprite_boss handle as a boss but gets no hit point display.
    EXPECT_EQ(level_->wolfui.Get(), nullptr);
    level_->RemoveTarget({}, 0, 0, "A", nullptr);
    level_->RemoveTarget({}, 0, 1, "A", nullptr);
    StepUntilLanded();
    EXPECT_TRUE(PassLevel::isWinFlag());
}

TEST_F(BossLevelTest, FiguresReactToALostAttemptAndReturnToStatic) {
    struct Case {
        const char* what;
        int kind;
        bool bcontinue;
        const char* reaction;
    };
    const Case cases[] = {
        {"animal, declined", 1, false, Sprite_cow::kSad},
        {"creature, declined", 2, false, Sprite_cow::kAngry},
        {"boss, declined", 3, false, Sprite_cow::kHappy},
        {"creature, bought", 2, true, Sprite_cow::kStatic},
    };
    for (const Case& c : cases) {
        Json level = c.kind == 3 ? BossLevel(5, 0, Json::object(), Json::object(), 1)
                                 : PlayLevel(kBoard5x5, Json::array({Json{{"A", 50}}}), c.kind, 1);
        // The animal case needs a figure in lSprite_cow, or the at(0) below would throw.
        level["Objective"]["targetPeople"] = {{"1", "owl"}};
        Start(level);
        const auto& handle = c.kind == 1 ? level_->lSprite_cow.at(0) : level_->Sprite_boss;
        ASSERT_NE(Figure(handle), nullptr) << c.what;
        LevelManager::Get().iNowMove = 0;
        level_->PlayLoseAn(c.bcontinue);
        // Three steps are enough for the reaction to start; the 120 further down give it time to
        // end and fall back to the static clip.
        Steps(3);
        EXPECT_EQ(Figure(handle)->CurrentAnimation(), c.reaction) << c.what;
        EXPECT_EQ(level_->bOpenBuySetupUI, !c.bcontinue) << c.what;
        Steps(120);
        EXPECT_EQ(Figure(handle)->CurrentAnimation(), Sprite_cow::kStatic) << c.what;
    }
}

// Out of moves, the boss laughs for a second before the offer opens; a level without a boss
// opens it without that wait.
TEST_F(BossLevelTest, OutOfMovesTheBossLaughsASecondBeforeTheOffer) {
    int opened[2] = {-1, -1};
    // The level without a boss has to run first: the step at which its offer opens is the base for
    // the midway sample and for the final difference.
    for (int boss = 0; boss < 2; ++boss) {
        Start(boss == 1 ? BossLevel(5, 0, Json::object(), Json::object(), 1)
                        : PlayLevel(kBoard5x5, Json::array({Json{{"A", 50}}}), 1, 1));
        int step = 0;
        // The hook stores the index of the step in progress. A value still at -1 means the offer
        // has not opened, which keeps the loop going and fails the check after 600 steps.
        level_->openLoseBuyStep = [&](PassLevel&) { opened[boss] = step; };
        LevelManager::Get().iNowMove = 0;
        level_->OpenResultUI();
        std::string midway;  // the boss's clip half a second into its wait
        for (; step < 600 && opened[boss] < 0; ++step) {
            runtime_->Step();
            if (boss == 1 && step == opened[0] + 30) {
                midway = Figure(level_->Sprite_boss)->CurrentAnimation();
            }
        }
        ASSERT_GE(opened[boss], 0) << boss;
        if (boss == 1) {
            EXPECT_EQ(midway, Sprite_cow::kHappy);
        }
    }
    EXPECT_EQ(opened[1] - opened[0], 60) << "one second of 60 steps";
}

// The attack waits on the boss's clips: one cut short (the boss beaten meanwhile) must still let
// the attack go on.
TEST_F(BossLevelTest, AReactionCutShortStillEndsItsWaiter) {
    Start(BossLevel(5, 0, Json::object(), Json::object()));
    Sprite_cow* boss = level_->Sprite_boss.Get();
    ASSERT_NE(boss, nullptr);
    int ended = 0;
    boss->PlayOnce(Sprite_cow::kAngry, [&] { ++ended; });
    Steps(5);
    EXPECT_EQ(ended, 0);
    // Starting another clip calls the first one's callback within this call. The 200 steps that
    // follow show it is not called again later.
    boss->PlayOnce(Sprite_cow::kSad);
    EXPECT_EQ(ended, 1);
    Steps(200);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(boss->CurrentAnimation(), Sprite_cow::kStatic);
}

TEST_F(BossLevelTest, AnimalsAreDecorativeAndCheerAWin) {
    Json level = PlayLevel(kBoard5x5, Json::array({Json{{"A", 1}}}));
    level["Objective"]["targetPeople"] = {{"1", "owl"}, {"2", "hippo"}};
    Start(level);
    ASSERT_EQ(level_->lSprite_cow.size(), 2u);
    EXPECT_EQ(Figure(level_->lSprite_cow[1])->Kind(), "hippo");
    EXPECT_EQ(level_->Sprite_boss.Get(), nullptr);
    level_->RemoveTarget({}, 0, 0, "A", nullptr);
    StepUntilLanded();
    ASSERT_TRUE(PassLevel::isWinFlag());
    // No step is run between the win and this check, so the happy clip has to start with the win
    // itself.
    for (const auto& animal : level_->lSprite_cow)
        EXPECT_EQ(Figure(animal)->CurrentAnimation(), Sprite_cow::kHappy);
}

}  // namespace
}  // namespace bonbon::testing
