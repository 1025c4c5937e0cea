// The booster-unlock panel as the player meets it at the end of a won level: a level that unlocks
// a booster opens the panel once before the win screen; its claim (however often tapped) flies
// the booster to its button, which then shows it unlocked, and the win screen follows. A level
// that unlocks nothing goes straight to the win screen.
#include "shell/UnlookPanel.h"

#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "board/LevelManager.h"
#include "core/DataManager.h"
#include "play/BoosterBar.h"
#include "play/PassLevel.h"
#include "shell/SceneManager.h"
#include "shell/ShellLayouts.h"
#include "shell/WinPanel.h"

namespace bonbon::testing {
namespace {

class UnlookPanelTest : public ShellTest {
  protected:
    // Level `level` started on the game screen, with the spoon still locked.
    void StartLevel(int level) {
        StartShell(BONBON_DATA_DIR);
        auto& dm = DataManager::Get();
        dm.tables.LocalStaticLoadData(*dm.resources);
        RegisterShellLayouts({});
        LoadTexts("en");
        dm.SaveDBKey("DB_SkillOpen_1", 1);
        dm.board.iSelectNowLv = level;
        SceneManager::Instance().LoadScene("GameScene");
        Seconds(3.0);
        ASSERT_NE(PassLevel::action, nullptr);
        ASSERT_NE(BoosterBar::action, nullptr);
    }
    // Wins the attempt with no move left, and runs the won-level sequence to its end.
    void WinAndWait() {
        LevelManager::Get().iNowMove = 0;
        PassLevel::action->Win();
        for (int i = 0; i < 200 && !PassLevel::action->isWinSequenceOver; ++i)
            Seconds(0.1);
        ASSERT_TRUE(PassLevel::action->isWinSequenceOver);
        Seconds(0.1);
    }
};

TEST_F(UnlookPanelTest, AnUnlockingWinOpensThePanelOnceAndItsClaimUnlocksThenShowsTheWinScreen) {
    StartLevel(3);
    EXPECT_TRUE(BoosterBar::action->ShowsLocked(Put_SkillType::skill_spoon));
    WinAndWait();
    ASSERT_EQ(ui().GetUICount(), 1);
    ASSERT_EQ(TopKind(), UIPanelType::Unlook);
    UnlookPanel& unlock = *UnlookPanel::panel;
    EXPECT_EQ(unlock.index, 1);
    // The claim shows only at the box's "use" moment; a tap or the back key before it does
    // nothing (the panel stays: closed unclaimed, the win screen would never come).
    EXPECT_FALSE(unlock.ClaimButton().GetNode().Visible());
    unlock.OnS_ClaimButton();
    runtime->GetInput().PressKey("Escape");
    Seconds(UnlookPanel::kUseSeconds + 0.5);
    ASSERT_EQ(UnlookPanel::panel, &unlock);
    ASSERT_TRUE(unlock.ClaimButton().GetNode().Visible());

    // The back key claims; a double tap after it claims nothing more.
    runtime->GetInput().PressKey("Escape");
    Seconds(0.02);
    ASSERT_EQ(UnlookPanel::panel, &unlock);
    EXPECT_TRUE(unlock.Exiting());
    unlock.OnS_ClaimButton();
    unlock.OnS_ClaimButton();
    Seconds(UnlookPanel::kFlightSeconds / 2);
    // In flight: still locked, no win screen yet.
    EXPECT_TRUE(BoosterBar::action->ShowsLocked(Put_SkillType::skill_spoon));
    EXPECT_EQ(WinPanel::panel, nullptr);
    Seconds(UnlookPanel::kFlightSeconds / 2 + 1.0);
    EXPECT_FALSE(BoosterBar::action->ShowsLocked(Put_SkillType::skill_spoon));
    EXPECT_EQ(UnlookPanel::panel, nullptr);
    ASSERT_EQ(ui().GetUICount(), 1);
    EXPECT_EQ(TopKind(), UIPanelType::Win);
    EXPECT_EQ(DataManager::Get().GetDBKey("DB_SkillOpen_1", -1), 0);
}

TEST_F(UnlookPanelTest, AWinThatUnlocksNothingGoesStraightToTheWinScreen) {
    StartLevel(4);
    WinAndWait();
    ASSERT_EQ(ui().GetUICount(), 1);
    EXPECT_EQ(TopKind(), UIPanelType::Win);
    EXPECT_EQ(UnlookPanel::panel, nullptr);
    EXPECT_TRUE(BoosterBar::action->ShowsLocked(Put_SkillType::skill_spoon));
}

}  // namespace
}  // namespace bonbon::testing
