// Swap combinations: what two specials (or a colour bomb and any piece) become, and what the
// combined piece clears.
#include "MatchFixture.h"
#include "board/SkillController.h"

namespace bonbon::testing {
namespace {

using K = SkillType;

// One expected result: pieces of kinds a and b become combined. NONE as an input stands for a
// plain piece, while NONE as the result means the two do not combine.
struct Pair {
    K a;
    K b;
    K combined;
};

TEST(CombinedSkillTest, EveryListedPairTakesItsRowAndTheRestHaveNone) {
    // CombinedSkill is asked in the listed order only, so a pair has to appear twice, as H_SKILL
    // with L_SKILL does, for both orders to be checked.
    const Pair pairs[] = {
        {K::H_SKILL, K::V_SKILL, K::CROSS_SKILL},
        {K::H_SKILL, K::H_SKILL, K::CROSS_SKILL},
        {K::V_SKILL, K::V_SKILL, K::CROSS_SKILL},
        {K::T_SKILL, K::T_SKILL, K::CROSS_H3_SKILL},
        {K::L_SKILL, K::L_SKILL, K::CROSS_H3_SKILL},
        {K::T_SKILL, K::L_SKILL, K::CROSS_H3_SKILL},
        {K::H_SKILL, K::T_SKILL, K::METER_SKILL},
        {K::T_SKILL, K::V_SKILL, K::METER_SKILL},
        {K::H_SKILL, K::L_SKILL, K::H3_SKILL},
        {K::L_SKILL, K::H_SKILL, K::H3_SKILL},
        {K::V_SKILL, K::L_SKILL, K::V3_SKILL},
        {K::C_SKILL, K::C_SKILL, K::C_C_SKILL},
        {K::C_SKILL, K::T_SKILL, K::T_C_SKILL},
        {K::L_SKILL, K::C_SKILL, K::L_C_SKILL},
        {K::C_SKILL, K::H_SKILL, K::RANDOM_C_H_V_SKILL},
        {K::V_SKILL, K::C_SKILL, K::RANDOM_C_H_V_SKILL},
        {K::C_SKILL, K::NONE, K::C_SKILL},
        {K::X_5_SKILL, K::C_SKILL, K::C_SKILL},
        {K::X_5_SKILL, K::X_5_SKILL, K::NONE},
        {K::F_SKILL, K::H_SKILL, K::NONE},
        {K::C_5_SKILL, K::C_5_SKILL, K::NONE},
        {K::X_5_SKILL, K::L_SKILL, K::NONE},
    };
    for (const Pair& p : pairs) {
        EXPECT_EQ(CombinedSkill(p.a, p.b), p.combined)
            << SkillTypeName(p.a) << " + " << SkillTypeName(p.b);
    }
}

class SkillSwitchTest : public MatchTest {
  protected:
    // Goes straight to SkillSwitch instead of through a drag. Board takes its strings top row
    // first while rows count from the bottom, so r = 0 is the last string.
    bool Switch(int r1, int c1, int r2, int c2) {
        return CandySpawner::spawn->SkillSwitch(At(r1, c1), At(r2, c2));
    }
};

TEST_F(SkillSwitchTest, PairWithoutACombinedKindChangesNothing) {
    Board({"B C D", "G/X_5_SKILL G/X_5_SKILL E"});
    EXPECT_FALSE(Switch(0, 0, 0, 1));
    // Removal plays out over time, so a special that wrongly went off might still look untouched
    // right after the call.
    Run(1.0);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"B C D", "G/X_5_SKILL G/X_5_SKILL E"}));
    EXPECT_EQ(At(0, 0)->candy.State, CandyState::NONE);
    EXPECT_TRUE(At(0, 1)->candy.isUseSkill);
}

TEST_F(SkillSwitchTest, PlainPairIsNoCombination) {
    Board({"B C D", "A/H_SKILL B E"});
    EXPECT_FALSE(Switch(0, 0, 0, 1));
    // The key at (0, 0) is still the line special's own colour, so a refusal leaves the two pieces
    // in their cells.
    EXPECT_EQ(At(0, 0)->candy.Key, "A");
}

TEST_F(SkillSwitchTest, TwoLinesClearTheRowAndColumnThroughTheSecondPiecesCell) {
    Board({"B C D E F", "D E F B C", "F A/H_SKILL B/V_SKILL D E", "C D E F B", "E F B C D"});
    // The first piece starts in column 1, yet column 2 is the one that empties: the cross is
    // centred on the cell of the second argument. Swapping the arguments would clear column 1
    // instead.
    EXPECT_TRUE(Switch(2, 1, 2, 2));
    Run(1.0);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"B C . E F", "D E . B C", ". . . . .", "C D . F B",
                                                "E F . C D"}));
    EXPECT_EQ(hooks.challenges["skill"], 1);
}

TEST_F(SkillSwitchTest, LineAndAreaMakeThreeRows) {
    Board({"B C D E", "D E F B", "F A/L_SKILL B/H_SKILL D", "C D E F", "E F B C"});
    // The pair makes H3_SKILL at row 2, which takes rows 1 to 3 and leaves rows 0 and 4. The two
    // seconds must cover the 0.6 s that triple lines grow before they mark pieces, as well as the
    // sweep itself.
    EXPECT_TRUE(Switch(2, 1, 2, 2));
    Run(2.0);
    EXPECT_EQ(Rows(),
              (std::vector<std::string>{"B C D E", ". . . .", ". . . .", ". . . .", "E F B C"}));
}

TEST_F(SkillSwitchTest, ColourBombWithAPlainPieceTakesThatColourAllAtOnce) {
    Board({"A B A C", "G/C_SKILL A C B", "B C A D"});
    EXPECT_TRUE(Switch(1, 0, 1, 1));  // the bomb moves to (1, 1), the red piece to (1, 0)
    EXPECT_EQ(At(1, 0)->candy.Key, "A");
    EXPECT_TRUE(At(1, 0)->candy.isChangeC);
    // The collection starts 2.8 s after the swap, so this stops just as the targets are marked and
    // before they have left the board.
    Run(1.6 + 1.2);
    for (auto [r, c] : {std::pair{2, 0}, {2, 2}, {1, 0}, {0, 2}}) {
        // The same index for targets at different distances is what shows that a plain partner
        // gives no stagger. The combination with a line or area special gives each target its own
        // delay.
        EXPECT_EQ(At(r, c)->candy.RemoveIndex, 1.0f) << r << "," << c;
        EXPECT_EQ(At(r, c)->candy.State, CandyState::REMOVING) << r << "," << c;
    }
    Run(1.0);
    EXPECT_EQ(Rows(), (std::vector<std::string>{". B . C", ". . C B", "B C . D"}));
}

// One parameter set. A line partner may turn a target into either line direction, whereas T_SKILL
// and L_SKILL pass on just their own kind.
struct ColourPartner {
    K partner;
    std::vector<K> converted;  // the kinds a target may become
};

class ColourCombination : public SkillSwitchTest,
                          public ::testing::WithParamInterface<ColourPartner> {};

TEST_P(ColourCombination, TurnsEveryPieceOfThePartnersColourIntoItsSpecialWhichFires) {
    const ColourPartner& p = GetParam();
    const std::string partner = "A/" + std::string(SkillTypeName(p.partner));
    // The partner has colour A, and that makes the five other A pieces the targets. Changing its
    // colour means changing the cell lists below too.
    Board({"A B A C E", "G/C_SKILL " + partner + " C B D", "B C A D A", "D E A B C"});
    EXPECT_TRUE(Switch(2, 0, 2, 1));
    // The conversion has to be read in this gap: earlier some balls are still flying, and from 2.8
    // s on the converted pieces begin to fire and disappear.
    Run(1.6 + 1.0);  // every ball has arrived, the collection has not started
    int converted = 0;
    for (auto [r, c] : {std::pair{3, 0}, {3, 2}, {1, 2}, {0, 2}, {1, 4}}) {
        const Candy& t = At(r, c)->candy;
        EXPECT_TRUE(t.isChangToSkillByC) << r << "," << c;
        EXPECT_NE(std::find(p.converted.begin(), p.converted.end(), t.skillType), p.converted.end())
            << r << "," << c << " " << SkillTypeName(t.skillType);
        ++converted;
    }
    EXPECT_EQ(converted, 5);
    EXPECT_TRUE(hooks.Played("colorbomb_idle"));
    Run(5.0);
    // These are the five targets plus (2, 1), the cell the bomb moved to in the swap.
    for (auto [r, c] : {std::pair{3, 0}, {3, 2}, {1, 2}, {0, 2}, {1, 4}, {2, 1}}) {
        EXPECT_EQ(At(r, c), nullptr) << r << "," << c;
    }
}

INSTANTIATE_TEST_SUITE_P(Partners, ColourCombination,
                         ::testing::Values(ColourPartner{K::H_SKILL, {K::H_SKILL, K::V_SKILL}},
                                           ColourPartner{K::V_SKILL, {K::H_SKILL, K::V_SKILL}},
                                           ColourPartner{K::T_SKILL, {K::T_SKILL}},
                                           ColourPartner{K::L_SKILL, {K::L_SKILL}}),
                         [](const ::testing::TestParamInfo<ColourPartner>& info) {
                             // The kind's name becomes part of the test name, which GoogleTest
                             // requires to be unique and made of letters, digits and underscores,
                             // so a partner can be listed only once.
                             return std::string(SkillTypeName(info.param.partner));
                         });

TEST_F(SkillSwitchTest, CombinationTargetsGoOneTenthOfASecondApartRightToLeft) {
    Board({"A B C A B C G/C_SKILL A/L_SKILL B C"});
    // After the swap the partner stands in column 6 and the bomb in column 7, so the A pieces from
    // right to left are at columns 6, 3 and 0.
    EXPECT_TRUE(Switch(0, 6, 0, 7));
    Run(1.6 + 1.2);
    // The partner (now at column 6) is collected first and goes at once; its area does not
    // reach column 3.
    EXPECT_EQ(At(0, 6)->candy.State, CandyState::REMOVING);
    // An index step is a twentieth of a second, so 2 means 0.1 s after the partner and the 4 at
    // column 0 means 0.2 s.
    EXPECT_EQ(At(0, 3)->candy.RemoveIndex, 2.0f);
    EXPECT_EQ(At(0, 0)->candy.RemoveIndex, 4.0f);
    EXPECT_EQ(At(0, 3)->candy.skillType, K::L_SKILL);
}

TEST_F(SkillSwitchTest, RowOrColumnConversionsFavourColumnsFiveInNine) {
    // Random.Range(1, 10) below 6 gives a column special: 5 of the 9 values.
    std::vector<std::string> rows(9, "A A A A A A A A A");
    // Index 0 is the top string, which is board row 8. Of the 81 cells one holds the bomb and one
    // the partner, which leaves 79 to convert.
    rows[0] = "G/C_SKILL A/H_SKILL A A A A A A A";
    Board(rows);
    EXPECT_TRUE(Switch(8, 0, 8, 1));
    Run(1.6 + 1.15);  // every ball within eight rings has arrived
    int columns = 0;
    int total = 0;
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            const CandyObj* piece = At(r, c);
            if (piece == nullptr || !piece->candy.isChangToSkillByC) continue;
            ++total;
            if (piece->candy.skillType == K::V_SKILL) ++columns;
        }
    }
    EXPECT_EQ(total, 79);  // every red piece but the partner, which keeps its own special
    // At 5 in 9, the 79 conversions give about 44 columns with a standard deviation near 4.4. The
    // limits lie about three deviations or more away, so an ordinary random run stays inside them.
    EXPECT_GT(columns, 30);
    EXPECT_LT(columns, 60);
}

TEST_F(SkillSwitchTest, TwoColourBombsClearTheBoard) {
    Board({"A B A C", "G/C_SKILL G/C_SKILL C B", "B C A/H_SKILL D"});
    EXPECT_TRUE(Switch(1, 0, 1, 1));
    EXPECT_TRUE(hooks.Played("skill_c_big"));
    // The clear starts after 3.4 s and moves outwards at three index steps, 0.15 s, a ring. No
    // cell here is more than three columns from either bomb, so one more second is enough.
    Run(3.4 + 1.0);
    EXPECT_EQ(Rows(), std::vector<std::string>(3, ". . . ."));
    EXPECT_TRUE(hooks.Played("wonderful"));
}

}  // namespace
}  // namespace bonbon::testing
