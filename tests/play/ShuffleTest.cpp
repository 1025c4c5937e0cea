// The shuffle of a board without moves: what moves and what stays, the deal it accepts, and the
// ways it ends the attempt when no deal can ever make a move.
#include "ShuffleFixture.h"
#include "board/DropController.h"
#include "board/GameLogicDriver.h"
#include "board/MoveSearch.h"
#include "board/RemoveControlle.h"
#include "core/DataManager.h"
#include "engine/Log.h"
#include "play/BoosterBar.h"
#include "play/CandyShuffleParent.h"

namespace bonbon::testing {
namespace {

// Colour (column + 3 x row) mod 5: no two cells any move pattern compares share a colour.
const std::vector<std::string> kNoMove = {"C D E A B", "E A B C D", "B C D/H_SKILL E A",
                                          "D E A B C", "A B C D E"};

TEST_F(ShuffleTest, BoardWithoutMoveIsDealtIntoOneWithAMoveAndNoLine) {
    for (const bool booster : {false, true}) {
        SCOPED_TRACE(booster ? "shuffle booster" : "automatic shuffle");
        engine::LogCapture log;
        Lay(kNoMove);
        Lock(0, 0);
        ASSERT_FALSE(CheckStalemate().has_value());
        const auto counts = KeyCounts();
        // Kept in place: the locked piece, the special and the last shuffled piece of the scan.
        const auto locked = At(0, 0)->GetHandle<CandyObj>();
        const auto special = At(2, 2)->GetHandle<CandyObj>();
        const auto last = At(4, 4)->GetHandle<CandyObj>();
        if (booster) {
            DataManager::Get().board.bSkillIng = true;
            level_->StartCheckStalemate(false);
            runtime_->RunSeconds(0.2);
            ASSERT_NE(CandyShuffleParent::action, nullptr);
            EXPECT_TRUE(CandyShuffleParent::action->Showing());
        }
        runtime_->RunSeconds(5);

        EXPECT_EQ(level_->iShuffleCount, 1);
        EXPECT_FALSE(level_->isRestChange);
        EXPECT_FALSE(DataManager::Get().board.bSkillIng);
        const auto move = CheckStalemate();
        ASSERT_TRUE(move.has_value());
        EXPECT_NE(move->size(), 1u);
        EXPECT_FALSE(RemoveControlle::CheckThreeRemove());
        EXPECT_EQ(KeyCounts(), counts);
        EXPECT_EQ(At(0, 0), locked.Get());
        EXPECT_EQ(At(2, 2), special.Get());
        EXPECT_EQ(At(4, 4), last.Get());
        EXPECT_NE(PieceLayerRows(), kNoMove);
        // Every picture has landed on its new cell.
        for (int row = 0; row < 5; ++row) {
            for (int col = 0; col < 5; ++col) {
                const CandyObj* piece = At(row, col);
                ASSERT_NE(piece, nullptr);
                EXPECT_EQ(piece->candy.row, row);
                EXPECT_EQ(piece->candy.col, col);
                const engine::Vec2 at = piece->GetNode()->Position();
                EXPECT_NEAR(at.x, GetPositionByRowCol(row, col).x, 1e-4f);
                EXPECT_NEAR(at.y, GetPositionByRowCol(row, col).y, 1e-4f);
            }
        }
        EXPECT_EQ(log.Count("   开始洗牌   "), 1);
        EXPECT_EQ(log.Count("accepted"), 1);  // the deals it took, once
        if (booster) {
            EXPECT_FALSE(CandyShuffleParent::action->Showing());
        }
        EXPECT_EQ(level_->ResultText(), "playing");
    }
}

TEST_F(ShuffleTest, BoardThatNoDealCanMoveEndsTheAttemptLost) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        std::vector<std::pair<int, int>> locks;
        const char* line;
    };
    const Case cases[] = {
        // No key three times on the board: no line can ever form.
        {"two of each colour", {"A B C", "B C A"}, {}, "   死局3 游戏结束   "},
        // Every piece is held: nothing to collect, so nothing would ever arrive at the centre.
        {"no piece takes part",
         {"A B A B A"},
         {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}},
         "   死局 游戏结束   "},
        // Only the two B swap places: all 20,000 deals give the same board without a move.
        {"every deal rejected", {"A B A B A"}, {{0, 0}, {0, 2}, {0, 4}}, "   死局 游戏结束   "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        Lay(c.rows);
        for (auto [row, col] : c.locks)
            Lock(row, col);
        const auto before = PieceLayerRows();
        DataManager::Get().board.bSkillIng = true;
        runtime_->RunSeconds(6);
        EXPECT_EQ(log.Count(c.line), 1);
        EXPECT_EQ(log.Count("   开始洗牌   "), 1) << "no second shuffle behind the lose panel";
        EXPECT_EQ(level_->ResultText(), "lost");
        EXPECT_TRUE(level_->isRestChange);
        EXPECT_FALSE(DataManager::Get().board.bSkillIng);
        EXPECT_EQ(level_->iShuffleCount, 0);
        EXPECT_EQ(PieceLayerRows(), before);
        EXPECT_TRUE(level_->IsSettled());  // the sim stops waiting: the attempt is over
    }
}

// The automatic shuffle owns the board from its first collection to the end of its guard: a
// shuffle booster fired meanwhile found the board emptied (and lost the level) or dealt it a
// second time under the first one's replay. It is refused, and nothing is spent.
TEST_F(ShuffleTest, ShuffleBoosterIsRefusedWhileTheAutomaticShuffleRuns) {
    for (const double after : {0.0, 1.5}) {
        SCOPED_TRACE(after);
        engine::LogCapture log;
        Lay(kNoMove);
        const auto counts = KeyCounts();
        runtime_->RunSeconds(after);
        EXPECT_FALSE(PlayShuffleBooster());
        runtime_->RunSeconds(6);

        EXPECT_EQ(log.Count("   开始洗牌   "), 1);
        EXPECT_EQ(level_->iShuffleCount, 1);
        EXPECT_EQ(level_->ResultText(), "playing");
        EXPECT_FALSE(level_->isRestChange);
        EXPECT_FALSE(DataManager::Get().board.bSkillIng);
        EXPECT_EQ(KeyCounts(), counts);
        const auto move = CheckStalemate();
        EXPECT_TRUE(move && move->size() > 1);
    }
}

// Between the automatic shuffle's deals the pieces rest, yet the board is about to be dealt
// again: the bar's buttons open no booster until the shuffle's guard ends, and then they do.
TEST_F(ShuffleTest, TheBoosterBarOpensNothingWhileTheAutomaticShuffleRuns) {
    Lay(kNoMove);
    auto owned = std::make_shared<MemoryBoosterInventory>();
    owned->Add(Put_SkillType::skill_spoon, 1);
    auto& bar = runtime_->Spawn<BoosterBar>(1200.0f, [](int) { return std::string(); }, 0.2, owned);
    for (const double after : {0.1, 1.5}) {
        SCOPED_TRACE(after);
        runtime_->RunSeconds(after);
        ASSERT_TRUE(level_->isRestChange);
        bar.Click(Put_SkillType::skill_spoon);
        runtime_->RunSeconds(0.3);
        EXPECT_FALSE(SkillLevel::action->bskill_spoon);
    }
    runtime_->RunSeconds(6);
    ASSERT_FALSE(level_->isRestChange);
    bar.Click(Put_SkillType::skill_spoon);
    runtime_->RunSeconds(0.3);
    EXPECT_TRUE(SkillLevel::action->bskill_spoon);
}

// The last line of a board walled in by jelly: nothing refills under the jelly. What the swap
// leaves has no move; the swap's after-move step spreads the jelly onto the B, and only then is
// the board judged: no colour three times, the attempt is lost, and it is at rest.
TEST_F(ShuffleTest, SwapThatLeavesNothingToShuffleEndsLostAndAtRest) {
    engine::LogCapture log;
    Start(PlayLevel({"GD2 GD2 GD2 GD2 GD2", "A A B A C"}, Json::array({Json{{"A", 50}}})));
    GameLogicDriver driver(*runtime_, [this] { return level_->IsSettled(); });
    driver.budget = 2000;
    ASSERT_TRUE(driver.RunToRest());
    ASSERT_TRUE(driver.PlaySwap(0, 2, OrientationType::Right));

    EXPECT_TRUE(driver.RunToRest());
    EXPECT_EQ(level_->ResultText(), "lost");
    EXPECT_EQ(log.Count("   死局3 游戏结束   "), 1);
    EXPECT_EQ(PieceLayerRows(), (std::vector<std::string>{"GD GD GD2 GD2 GD2", ". . . GD C"}));
}

// A swap that leaves no move next to jelly: the shuffle waits for the swap's after-move step
// (the jelly grows first), so the move it deals is still there when the player may swap again.
// Dealt before that step, the jelly could eat the dealt move and a second shuffle followed.
TEST_F(ShuffleTest, ShuffleAfterASwapDealsTheBoardTheAfterMoveStepLeft) {
    Start(PlayLevel({"GD2 GD2 GD2 GD2 GD2 GD2", "D E D E GD D", "A A B A C E"},
                    Json::array({Json{{"A", 50}}})));
    GameLogicDriver driver(*runtime_, [this] { return level_->IsSettled(); });
    driver.budget = 2000;
    ASSERT_TRUE(driver.RunToRest());
    std::vector<bool> movePendingAtShuffle;
    bool shuffling = false;
    driver.onStep = [&] {
        if (level_->isRestChange && !shuffling) {
            movePendingAtShuffle.push_back(DropController::Controlle->MovePending());
        }
        shuffling = level_->isRestChange;
    };
    ASSERT_TRUE(driver.PlaySwap(0, 2, OrientationType::Right));
    ASSERT_TRUE(driver.RunToRest());

    EXPECT_EQ(movePendingAtShuffle, std::vector<bool>{false});
    EXPECT_EQ(level_->iShuffleCount, 1);
    EXPECT_EQ(level_->ResultText(), "playing");
    const auto move = CheckStalemate();
    EXPECT_TRUE(move && move->size() > 1);
}

TEST_F(ShuffleTest, ShuffleWaitsForABoardAtRestAndForMovesLeft) {
    Lay(kNoMove);
    BoardRunState& board = DataManager::Get().board;
    // Not at rest: the routine gives up at once, clearing both guards.
    At(1, 1)->candy.State = CandyState::MOVE;
    board.bSkillIng = true;
    level_->StartCheckStalemate(true);
    EXPECT_FALSE(level_->isRestChange);
    EXPECT_FALSE(board.bSkillIng);
    // The booster spends nothing on a board that is not at rest.
    board.bSkillIng = true;
    EXPECT_FALSE(PlayShuffleBooster());
    EXPECT_FALSE(level_->isRestChange);
    EXPECT_FALSE(board.bSkillIng);
    At(1, 1)->candy.State = CandyState::NONE;

    // No moves left: the out-of-moves check instead of a shuffle.
    LevelManager::Get().iNowMove = 0;
    board.bSkillIng = true;
    runtime_->RunSeconds(3);
    EXPECT_EQ(level_->iShuffleCount, 0);
    EXPECT_FALSE(level_->isRestChange);
    EXPECT_FALSE(board.bSkillIng);
    EXPECT_EQ(level_->ResultText(), "lost");
    board.bSkillIng = true;
    EXPECT_FALSE(PlayShuffleBooster());
    EXPECT_FALSE(board.bSkillIng);
}

}  // namespace
}  // namespace bonbon::testing
