// Pictures of the shell's screens, drawn with the offscreen video driver into
// <build>/shots/*.png for a person to look at; the checks only make sure something was drawn.
#include <gtest/gtest.h>

#include "board/LevelManager.h"

#include <cstdlib>
#include <filesystem>

#include "ScreenshotFixture.h"
#include "engine/sdl/SdlWindow.h"
#include "play/BoosterBar.h"
#include "play/PassLevel.h"
#include "profile/InitGame.h"
#include "profile/UserManager.h"
#include "shell/BeginLoad.h"
#include "shell/BuySkillPanel.h"
#include "shell/HouseAdHost.h"
#include "shell/HouseAdService.h"
#include "shell/PlayPanel.h"
#include "shell/ReadBuyPanel.h"
#include "shell/SelectLanguagePanel.h"
#include "shell/ServicesState.h"
#include "shell/ShellLayouts.h"
#include "shell/ShellState.h"
#include "shell/SystemLocale.h"
#include "shell/UnlookPanel.h"

namespace bonbon::testing {
namespace {

namespace fs = std::filesystem;

class ShellScreenshotTest : public ScreenshotTest {
  protected:
    void SetUp() override {
        ScreenshotTest::SetUp();
        StartShell(BONBON_DATA_DIR);
    }

    // Opens the panel, lets its entry finish, takes `name`.png and closes it again.
    bool ShotOfPanel(UIPanelType kind, const std::string& name) {
        ui().OpenPanel(kind);
        Seconds(1.0);
        const bool shot = Shot(name);
        ui().ClosePanel();
        Seconds(1.0);
        return shot;
    }

    // The shipped data and tables, with the texts of `locale`.
    void StartShipped(const char* locale) {
        StartShell(BONBON_DATA_DIR);
        LoadTexts(locale);
        auto& dm = DataManager::Get();
        dm.tables.LocalStaticLoadData(*dm.resources);
        RegisterShellLayouts({});
    }
};

TEST_F(ShellScreenshotTest, LoadingScene) {
    LoadTexts("en");
    runtime->Spawn<BeginLoad>(std::vector<BootStep>(200, {"wait", [] {}}));
    Steps(60);
    EXPECT_TRUE(Shot("boot_loading"));
}

// Every screen of the shell in every language, for a person to check that no text is cut, runs
// into its button's ends or breaks a line where the language does not allow it.
constexpr const char* kEveryLocale[] = {"zh-CN", "en", "zh-TW", "ko", "fr", "ja", "de"};

TEST_F(ShellScreenshotTest, PanelsInEveryLanguage) {
    for (const char* locale : kEveryLocale) {
        StartShell(BONBON_DATA_DIR);
        LoadTexts(locale);
        RegisterShellLayouts({});
        const std::string suffix = std::string("_") + locale;
        const auto shoot = [&](UIPanelType kind, const std::string& name) {
            EXPECT_TRUE(ShotOfPanel(kind, name + suffix)) << locale;
        };
        for (UIPanelType kind :
             {UIPanelType::Setting, UIPanelType::SelectLanguage, UIPanelType::Help,
              UIPanelType::PrivacyPolicy, UIPanelType::TermsOfService, UIPanelType::Notice,
              UIPanelType::GameQuit, UIPanelType::Protocol, UIPanelType::Pause}) {
            shoot(kind, PanelTypeName(kind));
        }
        // The notices of a profile that cannot save, and of one set aside as damaged.
        for (int pattern : {3, 4}) {
            Shell().flags.NoticePattern = pattern;
            shoot(UIPanelType::Notice, "Notice" + std::to_string(pattern));
        }
    }
}

// The purchase panels (the map's test shows the header), with 75 gold and two lives, the next in
// 3:20.
TEST_F(ShellScreenshotTest, PurchasePanelsInEveryLanguage) {
    for (const char* locale : kEveryLocale) {
        StartShipped(locale);
        auto& dm = DataManager::Get();
        auto clock = std::make_shared<engine::TestClock>(engine::CivilTime{2024, 5, 3, 9, 0, 0});
        dm.profile.clock = clock;
        profile::InitGame::SetBalanceValues();
        dm.SaveDBKey("db_gold", 75);
        dm.SaveDBKey("DB_LoveCount", 2);
        dm.SaveDBKey("DB_FullLoveTime", static_cast<int>(clock->UtcMillis() / 1000) + 5600);
        const std::string suffix = std::string("_") + locale;
        const auto shoot = [&](UIPanelType kind, const std::string& name) {
            EXPECT_TRUE(ShotOfPanel(kind, name + suffix)) << locale;
        };
        shoot(UIPanelType::BuyLives, "BuyLives");
        shoot(UIPanelType::BuyGold, "BuyGold");
        BuySkillPanel::kind = Put_SkillType::play3;
        shoot(UIPanelType::BuySkill, "BuySkill");
        ReadBuyPanel::choice = {true, 0, 1};
        shoot(UIPanelType::ReadBuy, "ReadBuy_pack");
        ReadBuyPanel::choice = {false, dm.GetDBKey("DB_BuyInitlist0", 1), 0};
        shoot(UIPanelType::ReadBuy, "ReadBuy_offer");
    }
}

// The pre-level panel of level 20 with two stars: extra moves owned and chosen, no striped candy
// left, the colour bomb still locked.
TEST_F(ShellScreenshotTest, PreLevelPanelInEveryLanguage) {
    for (const char* locale : kEveryLocale) {
        StartShipped(locale);
        auto& dm = DataManager::Get();
        dm.SaveDBKey("DB_LevelStar_20", 2);
        dm.SaveDBKey("DB_SkillOpen_9", 0);
        dm.SaveDBKey("DB_SkillOpen_10", 0);
        dm.SaveDBKey("DB_SkillOpen_11", 1);
        profile::UserManager::AddSkill(4, Put_SkillType::play1);
        dm.preLevel.bSelectPlaySkill1 = true;
        SceneManager::Instance().LoadScene("LevelScene");
        Seconds(0.5);
        PlayPanel::Open(20);
        Seconds(1.0);
        EXPECT_TRUE(Shot(std::string("PreLevel_") + locale)) << locale;
        dm.preLevel.bSelectPlaySkill1 = false;
        ui().ClosePanel();
        Seconds(1.0);
        PlayPanel::Open(20);
        Seconds(1.0);
        EXPECT_TRUE(Shot(std::string("PreLevel_counts_") + locale)) << locale;
    }
}

// The extra-moves offer, first of an attempt (with the free video) and a later one, with 75 gold.
TEST_F(ShellScreenshotTest, ExtraMovesOfferInEveryLanguage) {
    for (const char* locale : kEveryLocale) {
        StartShipped(locale);
        DataManager::Get().SaveDBKey("db_gold", 75);
        LevelManager::Get().bLose = true;
        EXPECT_TRUE(ShotOfPanel(UIPanelType::LoseBuyStep, std::string("offer_first_") + locale));
        EXPECT_TRUE(ShotOfPanel(UIPanelType::LoseBuyStep, std::string("offer_later_") + locale));
    }
}

// The end of an attempt over level 12's board: the win screen with two of three stars landed,
// their gold counted and the video button, and the lose panel with the open goal, three lives
// left after the fourth has broken and the direct restart free, then paid by a video.
TEST_F(ShellScreenshotTest, WinScreenAndLosePanelInEveryLanguage) {
    for (const char* locale : kEveryLocale) {
        StartShipped(locale);
        auto& dm = DataManager::Get();
        auto clock = std::make_shared<engine::TestClock>(engine::CivilTime{2024, 5, 3, 9, 0, 0});
        dm.profile.clock = clock;
        profile::InitGame::SetBalanceValues();
        dm.SaveDBKey("DB_LoveCount", 3);
        dm.SaveDBKey("DB_FullLoveTime", static_cast<int>(clock->UtcMillis() / 1000) + 3000);
        Services().ads = std::make_unique<HouseAdService>();
        dm.board.iSelectNowLv = 12;
        SceneManager::Instance().LoadScene("GameScene");
        Seconds(1.0);
        LevelManager& level = LevelManager::Get();
        level.iStarResult = 2;
        level.LevelScore = 48620;
        ui().OpenPanel(UIPanelType::Win);
        Seconds(1.25);  // the second star landing, the first one's coin on its way
        EXPECT_TRUE(Shot(std::string("win_screen_landing_") + locale)) << locale;
        Seconds(2.75);
        EXPECT_TRUE(Shot(std::string("win_screen_") + locale)) << locale;
        ui().ClosePanel(false, true);
        Seconds(1.0);
        ui().OpenPanel(UIPanelType::Lose);
        Seconds(2.5);
        EXPECT_TRUE(Shot(std::string("lose_panel_") + locale)) << locale;
        // Once the free restart is used, it costs a video.
        ui().ClosePanel(false, true);
        Seconds(1.0);
        dm.SaveDBKey("DB_ReteryTime", 1);
        ui().OpenPanel(UIPanelType::Lose);
        Seconds(2.5);
        EXPECT_TRUE(Shot(std::string("lose_panel_video_") + locale)) << locale;
        ResetServices();
    }
}

// Level 3 won: the gift box open with the spoon and the claim button, then the spoon on its way
// to its button on the booster bar.
TEST_F(ShellScreenshotTest, BoosterUnlockPanelInEveryLanguage) {
    for (const char* locale : kEveryLocale) {
        StartShipped(locale);
        auto& dm = DataManager::Get();
        dm.SaveDBKey("DB_SkillOpen_1", 1);
        dm.board.iSelectNowLv = 3;
        SceneManager::Instance().LoadScene("GameScene");
        Seconds(3.0);
        ASSERT_NE(PassLevel::action, nullptr);
        LevelManager::Get().iNowMove = 0;
        PassLevel::action->Win();
        for (int i = 0; i < 200 && UnlookPanel::panel == nullptr; ++i)
            Seconds(0.1);
        ASSERT_NE(UnlookPanel::panel, nullptr) << locale;
        Seconds(UnlookPanel::kUseSeconds + 0.6);
        EXPECT_TRUE(Shot(std::string("unlock_panel_") + locale)) << locale;
        UnlookPanel::panel->OnS_ClaimButton();
        Seconds(UnlookPanel::kFlightSeconds * 0.6);
        EXPECT_TRUE(Shot(std::string("unlock_flight_") + locale)) << locale;
    }
}

TEST_F(ShellScreenshotTest, LevelErrorInEveryLanguage) {
    for (const char* locale : kEveryLocale) {
        StartShipped(locale);
        auto& dm = DataManager::Get();
        dm.board.iSelectNowLv = 9999;  // no such level file
        SceneManager::Instance().LoadScene("GameScene");
        Seconds(1.0);
        EXPECT_TRUE(Shot(std::string("level_error_") + locale)) << locale;
    }
}

// The level screen as its first frame draws it, before any step: moves, goal box and the closed
// curtain over the board.
TEST_F(ShellScreenshotTest, LevelScreenOnItsFirstFrame) {
    StartShipped("en");
    DataManager::Get().board.iSelectNowLv = 1;
    SceneManager::Instance().LoadScene("GameScene");
    EXPECT_TRUE(Shot("game_first_frame"));
}

// The game screen of level 12 with the banner: the intro over it, then the booster bar with the
// spoon owned twice, the shuffle none left and the others still locked, the "+5" banner of the
// extra moves chosen on the pre-level panel, and the purchase a press on the shuffle offers.
TEST_F(ShellScreenshotTest, GameScreenInEveryLanguage) {
    for (const char* locale : kEveryLocale) {
        StartShipped(locale);
        auto& dm = DataManager::Get();
        HouseAdService ads;
        ads.ShowBanner();
        runtime->Spawn<HouseAdHost>(ads);
        for (int flag : {2, 3, 5})
            dm.SaveDBKey("DB_SkillOpen_" + std::to_string(flag), 1);
        dm.SaveDBKey("DB_SkillOpen_1", 0);
        dm.SaveDBKey("DB_SkillOpen_4", 0);
        dm.SaveDBKey("skill_spoon", 2);
        dm.SaveDBKey("skill_xipai", 0);
        profile::UserManager::AddSkill(1, Put_SkillType::play1);
        dm.preLevel.bSelectPlaySkill1 = true;
        dm.board.iSelectNowLv = 12;
        SceneManager::Instance().LoadScene("GameScene");
        Seconds(0.7);
        const std::string suffix = std::string("_") + locale;
        EXPECT_TRUE(Shot("game_intro" + suffix)) << locale;
        Seconds(2.5);
        EXPECT_TRUE(Shot("game_bar" + suffix)) << locale;
        Seconds(1.2);
        EXPECT_TRUE(Shot("game_moves_banner" + suffix)) << locale;
        Seconds(3.0);
        ASSERT_NE(BoosterBar::action, nullptr);
        BoosterBar::action->Click(Put_SkillType::skill_xipai);
        Seconds(1.0);
        EXPECT_TRUE(Shot("game_buy" + suffix)) << locale;
        runtime.reset();  // the host goes before the service it draws
    }
}

// The hint panel of the three shipped rows, each caught once its page has made its special
// candy and again as the special goes off; the first row in every language.
TEST_F(ShellScreenshotTest, HintPanelsInEveryLanguage) {
    for (const char* locale : kEveryLocale) {
        for (int level : {3, 5, 7}) {
            if (level != 3 && std::string(locale) != "en") continue;
            StartShipped(locale);
            LevelManager::Get().iLevelIndex = level;
            ui().OpenPanel(UIPanelType::Hint);
            const std::string name = "hint_" + std::to_string(level) + "_" + locale;
            Seconds(1.9);
            EXPECT_TRUE(Shot(name + "_make")) << name;
            Seconds(2.0);  // the first step's 2.5 s or 3 s are over
            EXPECT_TRUE(Shot(name + "_fire")) << name;
        }
    }
}

TEST_F(ShellScreenshotTest, TransitionInEveryLanguage) {
    for (const char* locale : kEveryLocale) {
        StartShell(BONBON_DATA_DIR);
        LoadTexts(locale);
        RegisterShellLayouts({});
        Shell().flags.LoadingSceneImageIndex = 0;
        SceneManager::Instance().LoadScene("LoadingScene");
        Steps(3);
        EXPECT_TRUE(Shot(std::string("transition_") + locale)) << locale;
    }
}

// The start scene as the player sees it when it cannot start by itself (the start button shows).
TEST_F(ShellScreenshotTest, StartSceneInEveryLanguage) {
    for (const char* locale : kEveryLocale) {
        StartShipped(locale);
        Shell().flags.bClick = false;
        SceneManager::Instance().LoadScene("MainScene");
        Seconds(1.0);
        EXPECT_TRUE(Shot(std::string("start_scene_") + locale)) << locale;
    }
}

TEST_F(ShellScreenshotTest, TermsPromptOverLevelOneAndTheBanner) {
    for (const char* locale : kEveryLocale) {
        StartShipped(locale);
        auto& dm = DataManager::Get();
        HouseAdService ads;
        ads.ShowBanner();
        runtime->Spawn<HouseAdHost>(ads);
        dm.board.iSelectNowLv = 1;
        SceneManager::Instance().LoadScene("GameScene");
        ui().OpenPanel(UIPanelType::Protocol);
        Seconds(1.0);
        EXPECT_TRUE(Shot(std::string("terms_") + locale)) << locale;
        ui().ClosePanel();
        Seconds(1.0);
        EXPECT_TRUE(Shot(std::string("game_banner_") + locale)) << locale;
        runtime.reset();  // the host goes before the service it draws
    }
}

}  // namespace
}  // namespace bonbon::testing
