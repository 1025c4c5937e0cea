// The pre-level panel: its booster choices and locks and the life check of its start button.
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "core/DataManager.h"
#include "profile/InitGame.h"
#include "profile/UserManager.h"
#include "shell/BuySkillPanel.h"
#include "shell/PlayPanel.h"
#include "shell/ShellLayouts.h"
#include "shell/ShellState.h"

namespace bonbon::testing {
namespace {

using profile::UserManager;

class PlayPanelTest : public ShellTest {
  protected:
    void SetUp() override {
        StartShell(BONBON_DATA_DIR);
        RegisterShellLayouts({});
        LoadTexts("en");
        auto& dm = DataManager::Get();
        dm.tables.dDataLevelSelect = LoadData(*dm.resources, "", "levelSelect", false, "");
        clock = std::make_shared<engine::TestClock>(engine::CivilTime{2024, 5, 3, 9, 0, 0});
        dm.profile.clock = clock;
        profile::InitGame::SetBalanceValues();
        for (const char* flag : {"DB_SkillOpen_9", "DB_SkillOpen_10", "DB_SkillOpen_11"})
            Set(flag, 0);
    }
    void Set(const char* key, int value) { DataManager::Get().SaveDBKey(key, value); }
    int Now() { return static_cast<int>(clock->UtcMillis() / 1000); }
    void NoLives() {
        Set("DB_LoveCount", 0);
        Set("DB_FullLoveTime", Now() + 9000);
    }
    PlayPanel* OpenAt(int level) {
        PlayPanel::Open(level);
        Seconds(1.0);
        return dynamic_cast<PlayPanel*>(Top());
    }
    static Put_SkillType Kind(int n) {
        return static_cast<Put_SkillType>(static_cast<int>(Put_SkillType::play1) + n - 1);
    }
    static bool& Choice(int n) { return DataManager::Get().preLevel.Of(n); }
    void Own(int n, int count) {
        UserManager::AddSkill(count, Kind(n));
        while (UserManager::getSkill_play(n) > count)
            UserManager::DelSkillConut(Kind(n));
        ASSERT_EQ(UserManager::getSkill_play(n), count);
    }

    std::shared_ptr<engine::TestClock> clock;
};

// Each button on its own: a locked one ignores presses, one not owned opens the purchase panel for
// its kind and chooses nothing, one owned toggles its choice, and none of them spends anything.
TEST_F(PlayPanelTest, APressChoosesOnlyAnOwnedUnlockedBooster) {
    struct Case {
        int n;
        bool locked;
        int count;
        bool choosesOnFirstPress;
        bool opensPurchase;
    };
    for (const Case c : {Case{1, true, 3, false, false}, Case{2, false, 0, false, true},
                         Case{3, false, 2, true, false}, Case{1, false, 1, true, false}}) {
        SCOPED_TRACE(c.n);
        ui().ClosePanel(false, true);
        Seconds(1.0);
        DataManager::Get().preLevel = {};
        Set(("DB_SkillOpen_" + std::to_string(8 + c.n)).c_str(), c.locked ? 1 : 0);
        Own(c.n, c.count);
        PlayPanel* panel = OpenAt(5);
        ASSERT_NE(panel, nullptr);

        panel->Button(c.n).ClickSelect();
        EXPECT_EQ(Choice(c.n), c.choosesOnFirstPress);
        EXPECT_EQ(TopKind(), c.opensPurchase ? UIPanelType::BuySkill : UIPanelType::Play);
        if (c.opensPurchase) {
            EXPECT_EQ(BuySkillPanel::kind, Kind(c.n));
        }
        if (c.choosesOnFirstPress) {
            panel->Button(c.n).ClickSelect();
            EXPECT_FALSE(Choice(c.n));
        }
        EXPECT_EQ(UserManager::getSkill_play(c.n), c.count);
    }
}

// A choice outlives the panel while it can still be paid: reopened, the panel shows it (tick on);
// once the booster is locked again or none is left, set-up clears it.
TEST_F(PlayPanelTest, AChoiceStaysShownWhileItAppliesAndIsClearedWhenItCannot) {
    Own(2, 1);
    Own(3, 1);
    PlayPanel* panel = OpenAt(20);
    ASSERT_NE(panel, nullptr);
    panel->Button(2).ClickSelect();
    panel->Button(3).ClickSelect();
    ui().ClosePanel();
    Seconds(1.0);

    panel = OpenAt(20);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->Button(2).bSelect());
    EXPECT_TRUE(Choice(2));
    ui().ClosePanel();
    Seconds(1.0);

    Set("DB_SkillOpen_10", 1);
    UserManager::DelSkillConut(Kind(3));
    OpenAt(20);
    EXPECT_FALSE(Choice(2));
    EXPECT_FALSE(Choice(3));
}

// The start button stakes a life: without one (and no infinite lives) it opens the refill panel on
// top and the panel stays; levels 1 and 2 and infinite lives start anyway, and a double tap changes
// scene once.
TEST_F(PlayPanelTest, TheStartNeedsALifeAboveLevelTwo) {
    NoLives();
    PlayPanel* panel = OpenAt(5);
    ASSERT_NE(panel, nullptr);
    panel->OnStartButton();
    ASSERT_EQ(ui().GetUICount(), 2);
    EXPECT_EQ(TopKind(), UIPanelType::BuyLives);
    EXPECT_NE(Shell().flags.ChangeSceneType, EnumSceneType::GameScene);
    ui().ClosePanel(false, true);
    Seconds(1.0);

    for (int level : {1, 2}) {
        SCOPED_TRACE(level);
        Shell().flags.ChangeSceneType = EnumSceneType::LevelScene;
        panel = OpenAt(level);
        ASSERT_NE(panel, nullptr);
        panel->OnStartButton();
        EXPECT_EQ(Shell().flags.ChangeSceneType, EnumSceneType::GameScene);
        EXPECT_EQ(DataManager::Get().board.iSelectNowLv, level);
        ui().ClosePanel(false, true);
        Seconds(1.0);
    }

    Shell().flags.ChangeSceneType = EnumSceneType::LevelScene;
    UserManager::AddLoveInfinite(1.0f);
    panel = OpenAt(9);
    ASSERT_NE(panel, nullptr);
    const int lives = DataManager::Get().GetDBKey("DB_LoveCount", -1);
    panel->OnStartButton();
    EXPECT_EQ(Shell().flags.ChangeSceneType, EnumSceneType::GameScene);
    Shell().flags.ChangeSceneType = EnumSceneType::LevelScene;
    // A second tap reaches the panel only while it is still there; either way the scene changes
    // once.
    if (PlayPanel* still = PlayPanel::panel) still->OnStartButton();
    EXPECT_EQ(Shell().flags.ChangeSceneType, EnumSceneType::LevelScene);
    EXPECT_EQ(DataManager::Get().GetDBKey("DB_LoveCount", -1), lives);  // the panel takes none
}

TEST_F(PlayPanelTest, ALevelBelowOneIsLevelOne) {
    for (int level : {0, -3}) {
        OpenAt(level);
        EXPECT_EQ(DataManager::Get().board.iSelectNowLv, 1);
        ui().ClosePanel(false, true);
        Seconds(1.0);
    }
}

}  // namespace
}  // namespace bonbon::testing
