// The extra-moves offer panel: short of gold it opens the gold shop on top and its countdown
// stands still there; back on top with enough gold one press buys five moves and it closes.
// Left alone its countdown ends the attempt lost.
#include "shell/LoseBuyStepPanel.h"

#include "AttemptPanelFixture.h"

#include <gtest/gtest.h>

#include "board/LevelManager.h"
#include "core/DataManager.h"
#include "profile/InitGame.h"
#include "profile/UserManager.h"
#include "shell/ShellLayouts.h"
#include "shell/ShellState.h"

namespace bonbon::testing {
namespace {

class LoseBuyStepPanelTest : public AttemptPanelTest {
  protected:
    void SetUp() override {
        AttemptPanelTest::SetUp();
        LevelManager::Get().iNowMove = 0;
    }
    LoseBuyStepPanel* OpenOffer() {
        ui().OpenPanel(UIPanelType::LoseBuyStep);
        Seconds(1.0);
        return dynamic_cast<LoseBuyStepPanel*>(Top());
    }
};

TEST_F(LoseBuyStepPanelTest, ShortOfGoldTheShopOpensOnTopAndTheCountWaitsUntilItCloses) {
    DataManager::Get().SaveDBKey("db_gold", 49);
    LoseBuyStepPanel* offer = OpenOffer();
    ASSERT_NE(offer, nullptr);
    offer->OnBuy_Button();
    ASSERT_EQ(TopKind(), UIPanelType::BuyGold);
    EXPECT_EQ(profile::UserManager::getGold(), 49);
    const int shown = offer->Offer()->Shown();
    Seconds(30);
    EXPECT_EQ(offer->Offer()->Shown(), shown);
    EXPECT_FALSE(offer->Offer()->Answered());

    profile::UserManager::addGold(1);
    ui().ClosePanel();
    Seconds(1.0);
    ASSERT_EQ(TopKind(), UIPanelType::LoseBuyStep);
    clock->AdvanceMillis(3000);  // past the double-buy guard
    offer->OnBuy_Button();
    offer->OnBuy_Button();
    EXPECT_EQ(profile::UserManager::getGold(), 0);
    EXPECT_EQ(LevelManager::Get().iNowMove, 5);
    Seconds(1.0);
    EXPECT_EQ(ui().GetUICount(), 0);
}

TEST_F(LoseBuyStepPanelTest, LeftAloneTheCountdownClosesTheOffer) {
    ASSERT_NE(OpenOffer(), nullptr);
    Seconds(17);
    EXPECT_EQ(ui().GetUICount(), 0);
    EXPECT_EQ(LevelManager::Get().iNowMove, 0);
}

}  // namespace
}  // namespace bonbon::testing
