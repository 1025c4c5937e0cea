// The real game booted headless: the tutorial's hint panel opens by itself once after the level
// intro on a level with a "GameGuide" row (after the tutorial, which this player has done), holds
// the board while it is open and gives it back when OK closes it; a level without a row never
// shows it.
#include <gtest/gtest.h>

#include <string>

#include "FreshGameFixture.h"
#include "board/BoardHooks.h"
#include "core/DataManager.h"
#include "play/PassLevel.h"
#include "shell/HintPanel.h"
#include "shell/SceneManager.h"
#include "shell/UI.h"

namespace bonbon {
namespace {

class HintFlow : public FreshGame {
  protected:
    HintFlow() : FreshGame("app-hint-flow") {}
    void SetUp() override {
        FreshGame::SetUp();
        if (!HasFatalFailure()) app_->Step(60);
    }
    // Enters `level` as a player who has been through its tutorial; counts the hint panels that
    // open in the next `steps` steps.
    int HintsOpenedEntering(int level, int steps) {
        DataManager& dm = DataManager::Get();
        dm.SaveDBKey("DB_GuideDone_" + std::to_string(level), 1);
        dm.board.iSelectNowLv = level;
        SceneManager::Instance().LoadScene("GameScene");
        int opened = 0;
        const HintPanel* seen = nullptr;
        for (int i = 0; i < steps; ++i) {
            app_->Step(1);
            if (HintPanel::panel != nullptr && HintPanel::panel != seen) ++opened;
            seen = HintPanel::panel;
        }
        return opened;
    }
};

TEST_F(HintFlow, OpensOnceAfterTheIntroAndHoldsTheBoardUntilOk) {
    EXPECT_EQ(HintsOpenedEntering(3, 240), 1);
    ASSERT_NE(HintPanel::panel, nullptr);
    EXPECT_EQ(UI::Instance().GetUICount(), 1) << "the intro has gone";
    EXPECT_TRUE(BoardHooks::Current().InputHeld());
    EXPECT_FALSE(HintPanel::panel->PlayingAnimation().empty());

    HintPanel::panel->OnOK_Button();
    app_->Step(60);
    EXPECT_EQ(HintPanel::panel, nullptr);
    EXPECT_EQ(UI::Instance().GetUICount(), 0);
    EXPECT_FALSE(BoardHooks::Current().InputHeld()) << "play goes on";
    ASSERT_NE(PassLevel::action, nullptr);
    EXPECT_TRUE(DataManager::Get().board.isLevelStart);
}

TEST_F(HintFlow, NeverOnALevelWithoutARow) {
    EXPECT_EQ(HintsOpenedEntering(4, 600), 0);
}

}  // namespace
}  // namespace bonbon
