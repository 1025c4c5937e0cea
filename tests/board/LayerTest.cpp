// The layer rules on the shipped catalogue: covers hit by a match next to them or by the removal
// of their own piece, and what each turns into; walls losing strength; blockers crumbling;
// the contraptions' reactions (colour locks, the collector); fleas; jelly after a move; chains.
#include "LayerFixture.h"

namespace bonbon::testing {
namespace {

// --- covers hit by a match next to them ----------------------------------------------------------

struct NeighbourCase {
    const char* name;
    const char* cover;
    const char* after;  // the cover on the cell once the match next to it has gone
    bool pieceStays;
};

class CoverNextToMatch : public LayerTest, public ::testing::WithParamInterface<NeighbourCase> {};

TEST_P(CoverNextToMatch, TakesOneLayerOffAndKeepsItsPiece) {
    const NeighbourCase& c = GetParam();
    // The covered D sits above the middle of a line of three A.
    Board({"B D C", "A A A"}, {std::string(". ") + c.cover + " .", ". . ."});
    Match();
    EXPECT_EQ(Cover(1, 1), c.after) << c.name;
    EXPECT_EQ(At(1, 1) != nullptr, c.pieceStays) << c.name;
    EXPECT_EQ(Rows()[1], ". . .") << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Covers, CoverNextToMatch,
    ::testing::Values(NeighbourCase{"crate of two layers", "X2", "X1", true},
                      NeighbourCase{"crate of one layer", "X1", "", true},
                      NeighbourCase{"chain lock of three", "bgdj3", "bgdj2", true},
                      NeighbourCase{"chain lock of two", "bgdj2", "bgdj1", true},
                      NeighbourCase{"chain lock of one", "bgdj1", "", true},
                      NeighbourCase{"flea", "T", "", true},
                      NeighbourCase{"lock ignores matches next to it", "Z", "Z", true}),
    [](const auto& info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST_F(LayerTest, ADowngradedCrateIgnoresTheRestOfItsPass) {
    // Lines of A touch the crate from below and from the left in the same pass.
    Board({"A C E", "A D B", "A A A"}, {". . .", ". X2 .", ". . ."});
    Match();
    EXPECT_EQ(Cover(1, 1), "X1") << "one pass takes one layer, whatever touches it";
    EXPECT_EQ(hooks.Removed("X2"), 1);
    EXPECT_EQ(hooks.Removed("X1"), 0);
}

TEST_F(LayerTest, PieceUnderACrateTakesNoPartInALine) {
    Board({"A A A"}, {". X1 ."});
    Match();
    EXPECT_EQ(Rows()[0], "A A A");
    EXPECT_EQ(Cover(0, 1), "X1");
}

TEST_F(LayerTest, LockBreaksOnItsOwnPiecesMatchAndTheCandyStays) {
    Board({"A A A"}, {". Z ."});
    Match();
    EXPECT_EQ(Cover(0, 1), "");
    EXPECT_EQ(Rows()[0], ". A .");
    EXPECT_EQ(hooks.Removed("Z"), 1);
    EXPECT_EQ(hooks.Removed("A"), 2) << "the locked candy is not credited";
}

TEST_F(LayerTest, SweepBreaksChainLocksAndCratesAndSparesTheirCandy) {
    Board({"B B B B"}, {". bgdj2 T X1"});
    At(0, 0)->candy.skillType = SkillType::H_SKILL;
    At(0, 0)->Destroy();
    runtime_->RunSeconds(1.5);
    EXPECT_EQ(Cover(0, 1), "bgdj1");
    EXPECT_EQ(Cover(0, 2), "") << "the sweep takes the candy and its flea with it";
    EXPECT_EQ(Cover(0, 3), "") << "a crate takes the hit of its candy's removal instead";
    EXPECT_NE(At(0, 1), nullptr);
    EXPECT_NE(At(0, 3), nullptr);
}

// --- walls ---------------------------------------------------------------------------------------

TEST_F(LayerTest, WallLosesOneLevelPerPassFromEitherSideAndSteelNeverBreaks) {
    // A wall of strength 2 on the upper edge of (0, 1), steel on the upper edge of (0, 3).
    Board({"C D E D", "A A A A"}, {". . . .", ". SZ2:1000 . SZB:1000"});
    Match();
    std::shared_ptr<Top> brick = CoverRecord(0, 1);
    ASSERT_NE(brick, nullptr);
    EXPECT_EQ(brick->topKey[0], "SZ1") << "four removals next to it, one pass: one level";
    EXPECT_EQ(CoverRecord(0, 3)->topKey[0], "SZB");
    // The piece above the wall goes next: the same wall loses its last level.
    At(1, 1)->Destroy();
    runtime_->RunSeconds(1.0);
    RemoveControlle::Controlle->Check();
    EXPECT_EQ(brick->walls, 0);
    EXPECT_EQ(CoverRecord(0, 3)->walls, 1);
}

// --- blockers ------------------------------------------------------------------------------------

TEST_F(LayerTest, CookieLosesALayerPerRemovalAboveItAndIsCountedPerLayer) {
    Board({"B C B", "A A A"}, {}, {". . .", "CO2 SAND CO1"});
    Match();
    EXPECT_EQ(Blocker(0, 0), "CO1");
    EXPECT_EQ(Blocker(0, 1), "");
    EXPECT_EQ(Blocker(0, 2), "");
    EXPECT_EQ(hooks.Removed("CO2"), 1);
    EXPECT_EQ(hooks.Removed("SAND"), 1);
    EXPECT_EQ(hooks.Removed("CO1"), 1);
    EXPECT_EQ(Rows()[1], ". . .") << "the candies above go as usual";
}

// --- contraptions next to a match ----------------------------------------------------------------

TEST_F(LayerTest, ColourLockOpensOnlyForAMatchOfItsColour) {
    // Colour locks of orange (kind 15) above a line of orange, then above a line of yellow.
    Board({"CL_C D CL_C", "C C C", "A D E"});
    Match();
    EXPECT_EQ(At(2, 0), nullptr) << "a match of colour 3 opens it";
    EXPECT_EQ(At(2, 2), nullptr);
    Board({"CL_C D E", "B B B"});
    Match();
    ASSERT_NE(At(1, 0), nullptr) << "a match of colour 2 leaves it";
    EXPECT_EQ(At(1, 0)->candy.Key, "CL_C");
}

TEST_F(LayerTest, ColourCollectorCreditsTheMatchedColourAndStays) {
    Board({"D FM E", "A A A"});
    Match();
    ASSERT_NE(At(1, 1), nullptr);
    EXPECT_EQ(At(1, 1)->candy.Key, "FM");
    EXPECT_EQ(hooks.credited, (std::vector<std::string>{"AF"}));
}

// --- fleas ---------------------------------------------------------------------------------------

TEST_F(LayerTest, FleaWithoutAFreeNeighbourStaysAndOneWithOneJumpsThere) {
    // Left: covered, below: a special, above: no piece, right: no cell.
    Board({". . #", "E A #", "D A/H_SKILL #"}, {". . .", "X1 T .", ". . ."});
    RemoveControlle::Controlle->_checkAction();
    runtime_->RunSeconds(1.0);
    EXPECT_EQ(Cover(1, 1), "T");
    // Free the piece on the left: the flea jumps onto it.
    TopSpawner::spawn->Take(CoverRecord(1, 0));
    RemoveControlle::Controlle->_checkAction();
    EXPECT_TRUE(TopSpawner::spawn->AnyCoverBusy()) << "the jump holds the board";
    runtime_->RunSeconds(1.0);
    EXPECT_EQ(Cover(1, 0), "T");
    EXPECT_EQ(Cover(1, 1), "");
    EXPECT_FALSE(TopSpawner::spawn->AnyCoverBusy());
}

TEST_F(LayerTest, BigFleaWithOneFreeNeighbourSplitsIntoOneFlea) {
    // Above: free; below: a special; left: no cell; right: covered.
    Board({"# B #", "# A A", "# G/C_SKILL #"}, {". . .", ". T2 X1", ". . ."});
    ASSERT_TRUE(TopObj::CheckRemove(CoverRecord(1, 1)));
    runtime_->RunSeconds(2.0);
    EXPECT_EQ(TopLayerRows(), (std::vector<std::string>{"# T #", "# . X1", "# . #"}));
}

TEST_F(LayerTest, BigFleaWaitingForARestingBoardGivesUpWhenTheLevelIsWon) {
    // The split waits for a board at rest; the level is won meanwhile, and a won board never
    // rests for it again. A split left waiting would hold the board busy for ever.
    struct WinningHooks : LayerHooks {
        bool isCanUseSkill(bool) override { return idle; }
        bool isWinFlag() override { return won; }
        bool idle = false;
        bool won = false;
    } winning;
    BoardHooks::Install(&winning);
    Board({"# B #", "# A A", "# D #"}, {". . .", ". T2 .", ". . ."});
    ASSERT_TRUE(TopObj::CheckRemove(CoverRecord(1, 1)));
    runtime_->RunSeconds(0.5);
    ASSERT_EQ(TopSpawner::spawn->splitsPending, 1) << "still waiting for the board";
    winning.won = true;
    runtime_->RunSeconds(0.5);
    EXPECT_EQ(TopSpawner::spawn->splitsPending, 0);
    EXPECT_EQ(CountKey(TopLayerRows(), "T"), 0) << "no flea is born on a won board";
}

// --- jelly after a move --------------------------------------------------------------------------

TEST_F(LayerTest, JellySpreadsByOneOnlyAfterAMoveThatRemovedNone) {
    Board({"A B C D", "GD2 GD E A", "B C D E"}, {". . . X1", ". . . .", ". . . ."});
    RemoveControlle& matcher = *RemoveControlle::Controlle;
    matcher.isJelly = false;  // the move removed a jelly
    matcher._checkAction();
    EXPECT_EQ(CountKey(Rows(), "GD") + CountKey(Rows(), "GD2"), 2);

    matcher.isJelly = true;  // the move removed none
    matcher._checkAction();
    EXPECT_EQ(CountKey(Rows(), "GD2"), 2) << "the double jelly thickens its neighbour";
    EXPECT_EQ(CountKey(Rows(), "GD"), 1) << "and exactly one candy turns to jelly";
}

TEST_F(LayerTest, JellyMachineStartsJellyOnlyOnceNoneIsLeft) {
    Board({"A B C", "D GDFSQ E", "B C D"});
    RemoveControlle& matcher = *RemoveControlle::Controlle;
    matcher.isJelly = true;
    matcher._checkAction();
    EXPECT_EQ(CountKey(Rows(), "GD"), 1);
    matcher._checkAction();
    EXPECT_EQ(CountKey(Rows(), "GD"), 2) << "the jelly now spreads itself; the machine waits";
}

// --- chains --------------------------------------------------------------------------------------

TEST_F(LayerTest, ChainIsReleasedOnlyOnceItsLockIsBroken) {
    Board({"A B C D E", "bgs5 bgs9 bgs9 bgs9 C"}, {". . . . .", "topQ bgdj1 . topZ ."});
    RemoveControlle& matcher = *RemoveControlle::Controlle;
    matcher.ReleaseChains();
    runtime_->RunSeconds(1.0);
    EXPECT_EQ(Rows()[1], "bgs5 bgs9 bgs9 bgs9 C") << "still locked";
    ASSERT_TRUE(TopObj::CheckByGroundRemove(CoverRecord(0, 1)));
    matcher.ReleaseChains();
    runtime_->RunSeconds(1.0);
    EXPECT_EQ(Rows()[1], ". . . . C") << "every segment goes, up to the chain end";
    EXPECT_EQ(TopLayerRows()[1], ". . . . .");
    EXPECT_EQ(hooks.Removed("topQ"), 1);
}

}  // namespace
}  // namespace bonbon::testing

namespace bonbon::testing {
namespace {

TEST_F(LayerTest, EveryCoverBlockerAndPieceOnABoardHasItsPicture) {
    Board({"A"});
    const GameTables& tables = DataManager::Get().tables;
    const engine::Resources& resources = *DataManager::Get().resources;
    for (const std::string& key : tables.dDataGameTop.Keys()) {
        if (key.empty()) continue;
        const bool wall = key.find("SZ") != std::string::npos;
        const std::string picture =
            wall ? "Pictures/top/wall_" + key : layerview::CoverPicture(key);
        EXPECT_TRUE(resources.Find(picture)) << picture;
    }
    for (const std::string& key : tables.dDataGameBarrier.Keys()) {
        if (!key.empty()) {
            EXPECT_TRUE(resources.Find(layerview::BarrierPicture(key))) << key;
        }
    }
    CandyObj* piece = At(0, 0);
    for (const std::string& key : tables.dDataGameObj.Keys()) {
        // The collector's credits are objective items only; they never stand on a board.
        if (key.empty() || (key.size() == 2 && key[1] == 'F')) continue;
        ASSERT_TRUE(piece->InitCandyObj(0, 0, key, 0, "0")) << key;
        for (int charge = 0; charge <= 3; ++charge) {
            piece->chargeShown = charge;
            const std::string picture = piece->PictureName();
            if (key == "QP") continue;  // the wheel's figure is its effect's
            EXPECT_TRUE(resources.Find(picture)) << key << ": " << picture;
        }
    }
}

}  // namespace
}  // namespace bonbon::testing
