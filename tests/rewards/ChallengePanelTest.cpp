#include "RewardPanelsFixture.h"
#include "rewards/ChallengePanel.h"

namespace bonbon::testing {
namespace {

using profile::UserManager;
using rewards::ChallengeObj;
using rewards::ChallengePanel;

class ChallengePanelTest : public RewardPanelsTest {
  protected:
    ChallengePanel* OpenChallenges() { return OpenPanel<ChallengePanel>(UIPanelType::Challenge); }
    static std::string Shown(const engine::Node* label) { return ShownText(label); }
};

// A complete entry claims once: the rewards are paid, the map's dot goes out and the slot's
// entry goes; an unfinished one only offers its replace, which, short of gold, opens the shop.
TEST_F(ChallengePanelTest, ClaimPaysOnceAndReplaceShortOfGoldOpensTheShop) {
    StartRewards();
    auto& dm = DataManager::Get();
    dm.SaveDBKey("DB_ChallengeOpen", 1);
    dm.SaveDBKey("DB_OpenToDayUI" + Today(), 1);
    dm.SaveDBKey("DB_ChallengeID1", 2);   // pass 3 levels: 40 gold and a spoon
    dm.SaveDBKey("DB_ChallengeID2", 6);   // 60 red candies
    dm.SaveDBKey("DB_ChallengeID3", 99);  // no such row: an empty slot
    dm.SaveDBKey("2Challengepass", 3);
    dm.SaveDBKey("6Challengekillhong", 12);
    Screen().ResChallenge();
    EXPECT_TRUE(Screen().ChallengeDot().Visible());
    ChallengePanel* panel = OpenChallenges();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->Entries().size(), 2u);
    ChallengeObj& done = *panel->Entries()[0];
    ChallengeObj& open = *panel->Entries()[1];
    EXPECT_EQ(Shown(done.imglineText), "3 / 3");
    EXPECT_FALSE(done.btn2Obj->GetNode().Visible());
    EXPECT_EQ(Shown(open.imglineText), "12 / 60");
    EXPECT_TRUE(open.btn2Obj->GetNode().Visible());

    panel->Btn1(open);  // not complete: nothing
    panel->Btn1(done);
    panel->Btn1(done);
    EXPECT_EQ(UserManager::getGold(), 40);
    EXPECT_EQ(UserManager::getSkill(Put_SkillType::skill_spoon), 1);
    EXPECT_EQ(Key("DB_ChallengeID1"), 0);
    EXPECT_FALSE(done.root->Visible());
    EXPECT_FALSE(Screen().ChallengeDot().Visible());
    EXPECT_TRUE(panel->Received().Visible());

    dm.SaveDBKey("db_gold", 9);
    panel->Btn2(open);
    EXPECT_EQ(TopKind(), UIPanelType::BuyGold);
    EXPECT_EQ(UserManager::getGold(), 9);
    EXPECT_EQ(Key("DB_ChallengeID2"), 6);
}

// With nothing held, the panel says all of today's challenges are done.
TEST_F(ChallengePanelTest, NoChallengeShowsThePlaceholder) {
    StartRewards();
    DataManager::Get().SaveDBKey("DB_ChallengeOpen", 1);
    ChallengePanel* panel = OpenChallenges();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->Entries().empty());
    EXPECT_TRUE(panel->NullObj().Visible());
}

}  // namespace
}  // namespace bonbon::testing
