// Whole attempts of the real game, headless on a SQLite profile: from the map's pre-level panel
// into the game scene, played through the board's input to the win screen and on to the map, or
// out of moves through the declined offer to the lose panel and its retry. What the panels show
// is checked against what the profile file holds: gold, lives, stars, best score, and the life
// the attempt stakes (given back by a win, kept by a loss).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "../play/PlayFixture.h"
#include "../shell/ShellFixture.h"
#include "app/GameApp.h"
#include "board/GameLogicDriver.h"
#include "board/LevelManager.h"
#include "board/MoveSearch.h"
#include "core/DataManager.h"
#include "engine/Clock.h"
#include "engine/SqliteStore.h"
#include "play/PassLevel.h"
#include "profile/UserManager.h"
#include "shell/HintPanel.h"
#include "shell/LoseBuyStepPanel.h"
#include "shell/LosePanel.h"
#include "shell/PlayPanel.h"
#include "shell/SceneManager.h"
#include "shell/ServicesState.h"
#include "shell/TermsPromptPanel.h"
#include "shell/UI.h"
#include "shell/UnlookPanel.h"
#include "shell/WinPanel.h"

namespace bonbon::testing {
namespace {

namespace fs = std::filesystem;
using profile::UserManager;

constexpr int kWinLevel = 5;   // three "A" to collect in 15 moves
constexpr int kLoseLevel = 6;  // 99 "A" in 1 move

Json SmallLevel(int number, int wanted, int moves) {
    Json level = PlayLevel(
        {"@ @ @ @ @ @", "@ @ @ @ @ @", "@ @ @ @ @ @", "@ @ @ @ @ @", "@ @ @ @ @ @", "@ @ @ @ @ @"},
        Json::array({Json{{"A", wanted}}}), 1, moves);
    level["name"] = number;
    level["gemSpawnChance"] = {{"A", 1}, {"B", 1}, {"C", 1}, {"D", 1}};
    return level;
}

class AttemptEnd : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = fs::path(BONBON_BINARY_DIR) / "app-attempt-end";
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        const fs::path data = folder_ / "data";
        fs::copy(BONBON_DATA_DIR, data, fs::copy_options::recursive);
        for (const auto& [number, wanted, moves] :
             {std::tuple{kWinLevel, 3, 15}, std::tuple{kLoseLevel, 99, 1}}) {
            const std::string text = SmallLevel(number, wanted, moves).dump();
            for (const char* variant : {"", "_1"}) {
                std::ofstream(data / "Data" / "level" /
                              ("lv" + std::to_string(number) + variant + ".json"))
                    << text;
            }
        }
        options_.headless = true;
        options_.frames = 0;
        options_.profilePath = (folder_ / "profile.db").string();
        options_.dataDir = data.string();
        // The first start: the terms accepted (the new player is sent into level 1).
        app_ = std::make_unique<GameApp>(options_);
        app_->Boot();
        app_->Step(300);
        ASSERT_NE(TermsPromptPanel::panel, nullptr);
        TermsPromptPanel::panel->OnS_AcceptButton();
        app_->Step(120);
        // The next start of the same profile opens the map.
        app_->Save();
        app_ = std::make_unique<GameApp>(options_);
        app_->Boot();
        app_->Step(300);
        ASSERT_EQ(SceneManager::Instance().CurrentSceneName(), "LevelScene");
        DataManager::Get().profile.clock = clock_;
        // Whatever the map opened by itself is put away.
        while (UI::Instance().GetUICount() > 0)
            UI::Instance().ClosePanel(true, true);
        app_->Step(120);
    }
    void TearDown() override {
        app_.reset();
        UI::Reset();
        ResetServices();
        fs::remove_all(folder_);
    }

    // The pre-level panel of `level` on the map, and its start button.
    void StartFromThePreLevelPanel(int level) {
        PlayPanel::Open(level);
        app_->Step(60);
        ASSERT_NE(PlayPanel::panel, nullptr);
        PlayPanel::panel->OnStartButton();
        app_->Step(300);
        ASSERT_EQ(SceneManager::Instance().CurrentSceneName(), "GameScene");
        ASSERT_NE(PassLevel::action, nullptr);
        // A level that explains a special candy first (a "GameGuide" row): read, then OK.
        if (HintPanel::panel != nullptr) HintPanel::panel->OnOK_Button();
        ASSERT_TRUE(ToRest());
    }
    // Steps until the board takes a move, no panel in front (bounded).
    bool ToRest() {
        for (int quiet = 0, i = 0; i < 6000; ++i) {
            app_->Step(1);
            quiet = BoardAtRest() && UI::Instance().GetUICount() == 0 ? quiet + 1 : 0;
            if (quiet >= GameLogicDriver::kQuietSteps) return true;
        }
        return false;
    }
    // Plays the hint's move.
    void PlayAMove() {
        const auto move = CheckStalemate();
        ASSERT_TRUE(move);
        GameLogicDriver driver(app_->Runtime());
        for (const auto& [cell, dir] : *move) {
            if (dir != OrientationType::NONE) {
                ASSERT_TRUE(driver.PlaySwap(cell.row, cell.col, dir));
            }
        }
    }
    // Steps until `open` holds (bounded); false when it never did.
    template <class Pred>
    bool StepUntil(Pred open, int steps = 60 * 60) {
        for (int i = 0; i < steps; ++i) {
            if (open()) return true;
            app_->Step(1);
        }
        return open();
    }
    // A value as the profile file holds it (absent: 0, as the game reads it), read through a
    // connection of its own.
    int Stored(const std::string& key) {
        DataManager::Get().store->Flush();
        auto file = engine::SqliteStore::Open(options_.profilePath, *clock_);
        return file ? file->GetInt(key, 0) : -1;
    }
    int Now() { return static_cast<int>(clock_->UtcMillis() / 1000); }

    fs::path folder_;
    AppOptions options_;
    std::unique_ptr<GameApp> app_;
    std::shared_ptr<engine::TestClock> clock_ =
        std::make_shared<engine::TestClock>(engine::CivilTime{2024, 5, 3, 9, 0, 0});
};

TEST_F(AttemptEnd, AWonAttemptShowsWhatTheProfileStoresAndNextGoesToTheMap) {
    ASSERT_EQ(Stored("DB_LoveCount"), 5);
    const int gold = Stored("db_gold");
    StartFromThePreLevelPanel(kWinLevel);
    EXPECT_EQ(Stored("DB_LoveCount"), 4);  // the attempt's stake

    for (int move = 0; move < 15 && !PassLevel::isWinFlag(); ++move) {
        PlayAMove();
        ASSERT_TRUE(StepUntil([] { return PassLevel::isWinFlag() || BoardAtRest(); }));
        if (!PassLevel::isWinFlag()) {
            ASSERT_TRUE(ToRest());
        }
    }
    ASSERT_TRUE(PassLevel::isWinFlag());
    // Nothing shows before the won-level sequence has ended; level 5 unlocks the shuffle, whose
    // panel comes first and leads to the win screen once claimed.
    EXPECT_EQ(WinPanel::panel, nullptr);
    ASSERT_TRUE(StepUntil([] {
        return UnlookPanel::panel != nullptr &&
               UnlookPanel::panel->ClaimButton().GetNode().Visible();
    }));
    EXPECT_EQ(WinPanel::panel, nullptr);
    UnlookPanel::panel->OnS_ClaimButton();
    ASSERT_TRUE(StepUntil([] { return WinPanel::panel != nullptr; }));
    EXPECT_TRUE(PassLevel::action->isWinSequenceOver);
    app_->Step(4 * 60);
    WinPanel& screen = *WinPanel::panel;

    const int stars = LevelManager::Get().iStarResult;
    ASSERT_GE(stars, 1);
    EXPECT_EQ(screen.StarsShown(), stars);
    EXPECT_EQ(Stored("DB_LevelStar_5"), stars);
    const int best = Stored("DB_LevelScore_5");
    EXPECT_GT(best, 0);
    EXPECT_EQ(ShownText(&screen.ScoreText()), std::to_string(best));
    EXPECT_EQ(Stored("db_gold"), gold + stars);  // one gold per star, the first time
    EXPECT_EQ(ShownText(&screen.GoldText()), "+" + std::to_string(stars));
    EXPECT_EQ(Stored("DB_LoveCount"), 5);  // a win gives the stake back
    EXPECT_GE(Stored("DB_iNowPassLevelID"), kWinLevel);

    screen.NextBtnCallBack();
    // A second tap reaches the screen only while the scene change has left it there.
    if (WinPanel* still = WinPanel::panel) still->NextBtnCallBack();
    app_->Step(300);
    EXPECT_EQ(SceneManager::Instance().CurrentSceneName(), "LevelScene");
    EXPECT_EQ(Stored("FB_successnum" + std::string("20240503")), 1);
    EXPECT_EQ(Stored("db_gold"), gold + stars);
}

struct LostAttempt {
    const char* name;
    int lives;  // before the attempt
};

class LostAttempts : public AttemptEnd, public ::testing::WithParamInterface<LostAttempt> {};

// The lost attempt keeps the life it staked and the timer runs; the lose panel shows what was not
// met and that heart breaking; retry goes through the map to the level's pre-level panel, which
// starts again while a life is left and otherwise refuses and offers the refill.
TEST_P(LostAttempts, KeepTheirLifeAndRetryComesBackToThePreLevelPanel) {
    const int lives = GetParam().lives;
    DataManager::Get().SaveDBKey("DB_LoveCount", lives);
    DataManager::Get().SaveDBKey("DB_FullLoveTime", lives >= 5 ? 0 : Now() + (5 - lives) * 1800);
    StartFromThePreLevelPanel(kLoseLevel);
    EXPECT_EQ(Stored("DB_LoveCount"), lives - 1);

    PlayAMove();
    ASSERT_TRUE(StepUntil([] { return LoseBuyStepPanel::panel != nullptr; }));
    app_->Step(60);
    EXPECT_EQ(LosePanel::panel, nullptr);  // the offer first
    LoseBuyStepPanel::panel->OnS_CloseButton();
    ASSERT_TRUE(StepUntil([] { return LosePanel::panel != nullptr; }, 120));
    LosePanel& panel = *LosePanel::panel;
    EXPECT_EQ(UI::Instance().TopPanel(), &panel);

    ASSERT_EQ(panel.OpenObjectives().size(), 1u);
    EXPECT_EQ(panel.OpenObjectives()[0].first, "A");
    EXPECT_EQ(panel.OpenObjectives()[0].second, PassLevel::action->AllTargetBubbles[0].value);
    EXPECT_EQ(ShownText(&panel.ScoreText()), std::to_string(LevelManager::Get().LevelScore));
    EXPECT_EQ(panel.HeartsShown(), lives);
    app_->Step(90);
    EXPECT_EQ(panel.HeartsShown(), lives - 1);
    EXPECT_EQ(Stored("DB_LoveCount"), lives - 1);
    EXPECT_GT(Stored("DB_FullLoveTime"), Now());  // the timer runs
    EXPECT_EQ(Stored("DB_LevelScore_6"), 0);
    EXPECT_EQ(Stored("FB_LevelLose6"), 1);

    panel.OnRetryt_Button();
    if (LosePanel* still = LosePanel::panel) still->OnRetryt_Button();
    app_->Step(300);
    ASSERT_EQ(SceneManager::Instance().CurrentSceneName(), "LevelScene");
    ASSERT_TRUE(StepUntil([] { return PlayPanel::panel != nullptr; }, 300));
    EXPECT_EQ(DataManager::Get().board.iSelectNowLv, kLoseLevel);
    app_->Step(60);
    PlayPanel::panel->OnStartButton();
    app_->Step(300);
    if (lives > 1) {
        EXPECT_EQ(SceneManager::Instance().CurrentSceneName(), "GameScene");
        EXPECT_EQ(Stored("DB_LoveCount"), lives - 2);
    } else {
        ASSERT_NE(UI::Instance().TopPanel(), nullptr);
        EXPECT_EQ(UI::Instance().TopPanel()->GetUIPanelType(), UIPanelType::BuyLives);
        EXPECT_EQ(SceneManager::Instance().CurrentSceneName(), "LevelScene");
    }
}

INSTANTIATE_TEST_SUITE_P(App, LostAttempts,
                         ::testing::Values(LostAttempt{"FullLives", 5}, LostAttempt{"LastLife", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bonbon::testing
