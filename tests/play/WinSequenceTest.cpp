// The end of an attempt: the won-level sequence on a small level (remaining moves turned into
// specials and fired, the result saved at the banner and once more at the end with every pop-up
// landed), the out-of-moves check opening the offer once and the lose hand-off.
#include <gtest/gtest.h>

#include <string>

#include "board/BoardText.h"
#include "board/GameLogicDriver.h"
#include "play/PlayFixture.h"

namespace bonbon::testing {
namespace {

// One swap (bottom row's B up) makes the level's only line of A; F refills cannot line up.
Json OneLineLevel(int moves, int wantA) {
    Json level = PlayLevel({"B # D E B", "C D E B C", "D E A C D", "A A B E A"},
                           Json::array({Json{{"A", wantA}}}), 1, moves);
    level["gemSpawnChance"] = {{"F", 1}};
    return level;
}

class EndOfAttemptTest : public PlayTest {
  protected:
    void SwapToRest() {
        GameLogicDriver driver(*runtime_, [this] { return level_->IsSettled(); });
        ASSERT_TRUE(driver.RunToRest());
        ASSERT_TRUE(driver.PlaySwap(0, 2, OrientationType::Up));
        ASSERT_TRUE(driver.RunToRest());
    }
    static int Stored(const std::string& key) { return DataManager::Get().store->GetInt(key, -1); }
};

TEST_F(EndOfAttemptTest, WonLevelTurnsRemainingMovesIntoSpecialsFiresThemAndSavesTheShownScore) {
    Start(OneLineLevel(/*moves=*/4, /*wantA=*/3));
    SwapToRest();
    const LevelManager& level = LevelManager::Get();
    EXPECT_EQ(level_->ResultText(), "won");
    EXPECT_TRUE(level_->isWinSequenceOver);
    // 240 for the line, then three moves left: three conversions of 3000 shown, 6000 each, and
    // the sweeps of what they became.
    EXPECT_GT(level.LevelScore, 240 + 3 * 6000);
    EXPECT_EQ(level.iStarResult, 3);
    EXPECT_EQ(level_->iMovesShown, 0);
    for (const std::string& row : PieceLayerRows())
        EXPECT_EQ(row.find('/'), std::string::npos) << "a special left: " << row;
    EXPECT_EQ(level_->iResultSaves, 2);  // the banner's and the end's
    EXPECT_EQ(level_->pendingScore, 0);
    const std::string number = std::to_string(DataManager::Get().board.iSelectNowLv);
    EXPECT_EQ(Stored("DB_LevelScore_" + number), level.LevelScore);
    EXPECT_EQ(Stored("DB_LevelStar_" + number), 3);
    const int score = level.LevelScore;
    for (int i = 0; i < 300; ++i)
        runtime_->Step();
    EXPECT_EQ(level.LevelScore, score) << "points added after the final save";
}

// A first pass of level 5 unlocks the shuffle (lock flag 4), presented second; a replay does not.
TEST_F(EndOfAttemptTest, FirstPassOfLevelFiveUnlocksTheShuffleOnce) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        Start(OneLineLevel(/*moves=*/2, /*wantA=*/3));
        DataManager& dm = DataManager::Get();
        dm.board.iSelectNowLv = 5;
        if (attempt == 0) dm.SaveDBKey("DB_SkillOpen_4", 1);
        SwapToRest();
        EXPECT_TRUE(level_->isWinSequenceOver) << attempt;
        EXPECT_EQ(level_->FreeDropsID, attempt == 0 ? 2 : 0) << attempt;
        EXPECT_EQ(Stored("DB_SkillOpen_4"), attempt == 0 ? 0 : -1) << attempt;
    }
}

TEST_F(EndOfAttemptTest, MoreMovesThanPlainCandiesConvertsOnlyThoseThere) {
    Start(OneLineLevel(/*moves=*/40, /*wantA=*/3));
    SwapToRest();
    // 19 cells hold plain candies at the bonus: 19 of the 39 moves left are converted, and the
    // count steps down once more when the list is found empty.
    EXPECT_TRUE(level_->isWinSequenceOver);
    EXPECT_EQ(level_->iMovesShown, 39 - 1 - 19);
}

TEST_F(EndOfAttemptTest, OutOfMovesOpensTheOfferOnceUntilMovesAreBought) {
    Start(OneLineLevel(/*moves=*/1, /*wantA=*/10));
    int offers = 0;
    level_->openLoseBuyStep = [&offers](PassLevel&) { ++offers; };
    SwapToRest();
    for (int i = 0; i < 120; ++i)
        runtime_->Step();
    EXPECT_EQ(offers, 1);
    // The one objective's shortfall, for the offer to show: 10 asked, the line took 3.
    EXPECT_EQ(level_->iLoseTipCount1, 7);
    EXPECT_EQ(level_->iLoseTipCount2, "A");
    level_->SetMovesView(0, 0);  // every count shown as 0 starts the check again
    for (int i = 0; i < 120; ++i)
        runtime_->Step();
    EXPECT_EQ(offers, 1);
    level_->UpdateMove(5);  // bought: a later out-of-moves state may offer again
    EXPECT_EQ(level_->ResultText(), "playing");
    LevelManager::Get().iNowMove = 0;
    level_->SetMovesView(0, 0);
    for (int i = 0; i < 120; ++i)
        runtime_->Step();
    EXPECT_EQ(offers, 2);
}

TEST_F(EndOfAttemptTest, DeclinedOfferHandsOffOnceAndBoughtMovesPlayOn) {
    Start(OneLineLevel(/*moves=*/1, /*wantA=*/10));
    level_->openLoseBuyStep = [](PassLevel&) {};
    SwapToRest();
    LevelManager::Get().bBuySetup = false;  // a level that offers no moves: the lose panel
    level_->PlayLoseAn(false);
    level_->PlayLoseAn(false);
    runtime_->RunSeconds(0.5);
    EXPECT_TRUE(level_->isLoseFlag);
    EXPECT_TRUE(level_->bOpenBuySetupUI);

    Start(OneLineLevel(/*moves=*/1, /*wantA=*/10));
    level_->openLoseBuyStep = [](PassLevel&) {};
    SwapToRest();
    level_->PlayLoseAn(true);
    level_->UpdateMove(5);
    runtime_->RunSeconds(0.5);
    EXPECT_FALSE(level_->isLoseFlag);
    EXPECT_FALSE(level_->bOpenBuySetupUI);
    EXPECT_EQ(level_->ResultText(), "playing");
}

TEST_F(EndOfAttemptTest, WithoutAnOfferTheAttemptIsLost) {
    Start(OneLineLevel(/*moves=*/1, /*wantA=*/10));
    SwapToRest();
    for (int i = 0; i < 120; ++i)
        runtime_->Step();
    EXPECT_TRUE(level_->isLoseFlag);
    EXPECT_EQ(level_->iOfferOpened, 1);
}

}  // namespace
}  // namespace bonbon::testing
