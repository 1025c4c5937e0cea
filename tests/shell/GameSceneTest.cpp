// The game scene as the player meets it: a level that cannot start tells why in a panel and goes
// back to the map, and a level that starts shows its whole screen on the first frame drawn.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ShellFixture.h"
#include "board/BoardHooks.h"
#include "board/CandyObj.h"
#include "board/CandySpawner.h"
#include "board/LevelManager.h"
#include "board/SkillLevel.h"
#include "core/DataTable.h"
#include "engine/Log.h"
#include "play/BoosterBar.h"
#include "play/PassLevel.h"
#include "play/PraiseBanner.h"
#include "profile/UserManager.h"
#include "shell/BuySkillPanel.h"
#include "shell/ObjectiveText.h"
#include "shell/PausePanel.h"
#include "shell/ReadyGoPanel.h"
#include "shell/SceneChrome.h"
#include "shell/ShellLayouts.h"
#include "shell/ShellState.h"
#include "shell/SoundController.h"
#include "shell/TextPanelBase.h"

namespace bonbon::testing {
namespace {

namespace fs = std::filesystem;

// The texts shown under `node`, depth first.
void CollectTexts(const engine::Node& node, std::vector<std::string>& out) {
    if (node.GetText() && !node.GetText()->text.empty()) out.push_back(node.GetText()->text);
    for (const engine::Node* child : node.Children())
        CollectTexts(*child, out);
}

// The texts shown under `node` that are not hidden, depth first.
void CollectVisibleTexts(const engine::Node& node, std::vector<std::string>& out) {
    if (!node.Visible()) return;
    if (node.GetText() && !node.GetText()->text.empty()) out.push_back(node.GetText()->text);
    for (const engine::Node* child : node.Children())
        CollectVisibleTexts(*child, out);
}

const engine::Node* FindRoot(engine::Runtime& runtime, std::string_view name) {
    for (const engine::Node* root : runtime.Nodes().Roots())
        if (root->name == name) return root;
    return nullptr;
}

class GameSceneTest : public ShellTest {
  protected:
    // A copy of the shipped tables with level files of the test's own.
    void StartWithLevels(const std::vector<std::pair<std::string, std::string>>& levels) {
        const fs::path root = fs::path(BONBON_BINARY_DIR) / "test-data-game-scene";
        fs::remove_all(root);
        fs::create_directories(root / "Data" / "level");
        for (const auto& entry : fs::directory_iterator(fs::path(BONBON_DATA_DIR) / "Data"))
            if (entry.is_regular_file())
                fs::copy_file(entry.path(), root / "Data" / entry.path().filename());
        fs::copy_file(fs::path(BONBON_DATA_DIR) / "UIPanelType.json", root / "UIPanelType.json");
        for (const auto& [name, text] : levels)
            std::ofstream(root / "Data" / "level" / name) << text;
        StartShell(root.string());
        auto& dm = DataManager::Get();
        dm.tables.LocalStaticLoadData(*dm.resources);
        RegisterShellLayouts({});
    }
    // The shipped data in English, in the game scene on level `level`.
    void PlayShippedLevel(int level) {
        StartShell(BONBON_DATA_DIR);
        auto& dm = DataManager::Get();
        dm.tables.LocalStaticLoadData(*dm.resources);
        RegisterShellLayouts({});
        LoadTexts("en");
        dm.board.iSelectNowLv = level;
        SceneManager::Instance().LoadScene("GameScene");
    }
};

// Level 5 as shipped (every candy drawn at random), drawing from `pool`.
std::string LevelFiveWithPool(const std::string& pool) {
    std::ifstream in(fs::path(BONBON_DATA_DIR) / "Data" / "level" / "lv5_1.json");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto begin = text.find("\"gemSpawnChance\"");
    const auto end = text.find('}', begin);
    return text.replace(begin, end + 1 - begin, "\"gemSpawnChance\": " + pool);
}

struct LevelErrorCase {
    const char* name;
    int level;
    const char* textKey;  // what the panel says, in the player's language
    const char* logged;   // the one log line names this
};

class LevelErrorTest : public GameSceneTest,
                       public ::testing::WithParamInterface<LevelErrorCase> {};

TEST_P(LevelErrorTest, APanelSaysWhyAndOkGoesBackToTheMap) {
    const LevelErrorCase& c = GetParam();
    StartWithLevels({{"lv1_1.json", "{\"name\": 1, \"Objective\": "},
                     {"lv5_1.json", LevelFiveWithPool("{\"A\": 1}")}});
    LoadTexts("fr");
    engine::LogCapture log;
    DataManager::Get().board.iSelectNowLv = c.level;
    SceneManager::Instance().LoadScene("GameScene");
    Seconds(1.0);

    ASSERT_EQ(ui().GetUICount(), 1);
    EXPECT_EQ(TopKind(), UIPanelType::LevelError);
    auto* panel = dynamic_cast<TextPanelBase*>(Top());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(ShownText(panel->detail.body), FormatText(c.textKey, std::to_string(c.level)));
    EXPECT_GT(panel->detail.body->Children().size(), 1u);  // wrapped, not cut at the edges
    EXPECT_EQ(panel->detail.okText->GetText()->text, "OK");
    EXPECT_EQ(log.Count(c.logged), 1);

    panel->OnS_OkButton();
    Seconds(1.0);
    EXPECT_EQ(SceneManager::Instance().CurrentSceneName(), "LevelScene");
    EXPECT_EQ(Shell().flags.ChangeSceneType, EnumSceneType::LevelScene);
}

INSTANTIATE_TEST_SUITE_P(Shell, LevelErrorTest,
                         ::testing::Values(LevelErrorCase{"FileError", 1, "LevelError_File", "lv1"},
                                           LevelErrorCase{"DealFailed", 5, "LevelError_Deal",
                                                          "deal"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The level's boosters are the profile's: a booster owned opens, and one the player has none of
// offers its purchase.
TEST_F(GameSceneTest, TheLevelsBoostersAreTheProfiles) {
    StartWithLevels(
        {{"lv5_1.json", LevelFiveWithPool("{\"A\": 1, \"B\": 1, \"C\": 1, \"D\": 1}")}});
    LoadTexts("en");
    auto& dm = DataManager::Get();
    dm.SaveDBKey("skill_spoon", 1);
    dm.board.iSelectNowLv = 5;
    SceneManager::Instance().LoadScene("GameScene");
    Seconds(3.0);
    engine::Input& input = runtime->GetInput();
    input.PressKey("3");  // the brush: none owned
    Seconds(1.0);
    ASSERT_EQ(ui().GetUICount(), 1);
    EXPECT_EQ(TopKind(), UIPanelType::BuySkill);
    EXPECT_EQ(BuySkillPanel::kind, Put_SkillType::skill_brush);
    ui().ClosePanel();
    Seconds(1.0);
    input.PressKey("1");  // the spoon: owned, so it opens to be aimed
    Seconds(0.5);
    EXPECT_EQ(ui().GetUICount(), 0);
    ASSERT_NE(SkillLevel::action, nullptr);
    EXPECT_TRUE(SkillLevel::action->bskill_spoon);
    EXPECT_EQ(SkillLevel::action->put_SkillType, Put_SkillType::skill_spoon);
}

// The first frame drawn after the scene is built already holds the moves number and one goal
// box per objective: nothing waits for the first step.
TEST_F(GameSceneTest, TheFirstFrameShowsTheMovesAndTheGoalBoxes) {
    PlayShippedLevel(1);

    const engine::Node* hud = FindRoot(*runtime, "GameHud");
    ASSERT_NE(hud, nullptr);
    std::vector<std::string> texts;
    CollectTexts(*hud, texts);
    // Level 1 as shipped: 20 moves, a score of 0, one box of 10 blue candies.
    EXPECT_EQ(texts, (std::vector<std::string>{"Moves", "20", "0", "10"}));  // "0": the score
}

// During an attempt the back key and the header's back arrow pause instead of leaving; the back
// key closes the pause panel again, and its restart goes to the map asking for the pre-level
// panel of the same level, once however often it is pressed.
TEST_F(GameSceneTest, BackPausesAndRestartOpensTheSameLevelsPreLevelPanel) {
    PlayShippedLevel(4);
    auto& dm = DataManager::Get();
    Seconds(3.0);
    engine::Input& input = runtime->GetInput();

    input.PressKey("Escape");
    Seconds(1.0);
    ASSERT_EQ(ui().GetUICount(), 1);
    EXPECT_EQ(TopKind(), UIPanelType::Pause);
    input.PressKey("Escape");
    Seconds(1.0);
    EXPECT_EQ(ui().GetUICount(), 0);
    EXPECT_EQ(SceneManager::Instance().CurrentSceneName(), "GameScene");

    const engine::Vec2 backArrow{engine::kScreenWidth / 2 - 300, engine::kScreenHeight / 2 - 565};
    input.Press(backArrow);
    Steps(1);
    input.Release(backArrow);
    Seconds(1.0);
    PausePanel* pause = PausePanel::panel;
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(SceneManager::Instance().CurrentSceneName(), "GameScene");

    pause->OnRestart_Button();
    // A second tap reaches the panel only while it is still there; either way the level is left
    // once.
    if (PausePanel* still = PausePanel::panel) still->OnRestart_Button();
    Seconds(2.0);
    EXPECT_EQ(Shell().flags.ChangeSceneType, EnumSceneType::LevelScene);
    EXPECT_TRUE(dm.map.bReplay);  // the map turns this into the pre-level panel of level 4
    EXPECT_EQ(dm.map.iReplay, 4);
}

// An attempt that ends lost without the offer (a board that can never move again) opens the lose
// panel once however often it is told; the back key leaves it open. The win screen's back key is
// its Exit, once the Exit button shows.
TEST_F(GameSceneTest, TheEndPanelsOpenOnceAndAnswerTheBackKeyOnlyAsTheirButtons) {
    PlayShippedLevel(4);
    Seconds(3.0);
    ASSERT_NE(PassLevel::action, nullptr);
    engine::Input& input = runtime->GetInput();

    PassLevel::action->Lose();
    PassLevel::action->Lose();
    Seconds(1.0);
    ASSERT_EQ(ui().GetUICount(), 1);
    EXPECT_EQ(TopKind(), UIPanelType::Lose);
    input.PressKey("Escape");
    Seconds(1.0);
    ASSERT_EQ(ui().GetUICount(), 1);
    EXPECT_EQ(TopKind(), UIPanelType::Lose);
    ui().ClosePanel(false, true);
    Seconds(1.0);

    ASSERT_TRUE(PassLevel::action->onWinScreen);
    PassLevel::action->onWinScreen();
    Seconds(0.3);
    input.PressKey("Escape");  // before Exit shows: nothing
    Seconds(0.1);
    EXPECT_EQ(TopKind(), UIPanelType::Win);
    EXPECT_NE(Shell().flags.ChangeSceneType, EnumSceneType::LevelScene);
    Seconds(3.0);
    input.PressKey("Escape");
    Seconds(0.1);
    EXPECT_EQ(Shell().flags.ChangeSceneType, EnumSceneType::LevelScene);
}

// The sound player's praise reaches the banner of the live game scene, and no scene once it has
// gone: a praise still on its way when the level is left shows nowhere and touches nothing.
TEST_F(GameSceneTest, PraiseShowsOverTheLiveBoardOnly) {
    PlayShippedLevel(4);
    Seconds(0.5);
    ASSERT_TRUE(SoundController::ShowEffectText);
    SoundController::ShowEffectText("great");
    ASSERT_NE(PraiseBanner::action, nullptr);
    EXPECT_EQ(PraiseBanner::action->ShowingPicture(), "Pictures/praise/great");

    if (SoundController::Sound == nullptr) runtime->Spawn<SoundController>();
    SoundController::Sound->DelayedPlay("wonderful", 0.3f);
    SceneManager::Instance().LoadScene("MainScene");
    EXPECT_FALSE(SoundController::ShowEffectText) << "the hook goes with the scene";
    EXPECT_EQ(PraiseBanner::action, nullptr);
    Seconds(1.0);
}

// Specials of `kinds` on the live board.
int SpecialsOnBoard(std::initializer_list<SkillType> kinds) {
    int found = 0;
    const Size size = LevelManager::Get().GribVisibleSize;
    for (int row = 0; row < size.height; ++row) {
        for (int col = 0; col < size.width; ++col) {
            const CandyObj* piece = LivePieceAt(row, col);
            if (piece == nullptr) continue;
            for (SkillType kind : kinds)
                found += piece->candy.skillType == kind ? 1 : 0;
        }
    }
    return found;
}

// The three pre-level boosters on their time line: the moves' banner at 4 s and the moves on the
// counter once it and the star's flight are over (6.3 s), the colour bomb after 4.1 s and its
// flight, the striped candy after 6.1 s and its flight; each spent once, in the step it lands,
// and pause and boosters held back meanwhile. A chosen booster the player no longer owns places
// nothing.
TEST_F(GameSceneTest, PreLevelBoostersArriveOnTheirTimesAndAreSpentOnce) {
    using profile::UserManager;
    for (const bool owned : {true, false}) {
        SCOPED_TRACE(owned);
        StartShell(BONBON_DATA_DIR);
        auto& dm = DataManager::Get();
        dm.tables.LocalStaticLoadData(*dm.resources);
        RegisterShellLayouts({});
        LoadTexts("en");
        for (auto kind : {Put_SkillType::play1, Put_SkillType::play2, Put_SkillType::play3}) {
            if (owned) UserManager::AddSkill(1, kind);
        }
        dm.preLevel = {true, true, true};
        dm.board.iSelectNowLv = 4;
        SceneManager::Instance().LoadScene("GameScene");
        const int moves = LevelManager::Get().iNowMove;
        const auto bombs = {SkillType::C_SKILL};
        const auto stripes = {SkillType::H_SKILL, SkillType::V_SKILL};
        ASSERT_EQ(SpecialsOnBoard(bombs) + SpecialsOnBoard(stripes), 0);

        dm.SaveDBKey("skill_spoon", 1);
        Seconds(1.0);
        runtime->GetInput().PressKey("Escape");
        Seconds(1.0);
        runtime->GetInput().PressKey("1");  // the spoon, owned
        Seconds(1.8);                       // 3.8 s
        EXPECT_EQ(ui().GetUICount(), 0);    // no pause and no booster while they are placed
        ASSERT_NE(SkillLevel::action, nullptr);
        EXPECT_FALSE(SkillLevel::action->bskill_spoon);
        EXPECT_EQ(LevelManager::Get().iNowMove, moves);
        Seconds(0.4);                                                           // 4.2 s
        EXPECT_EQ(UserManager::getSkill(Put_SkillType::play3), owned ? 1 : 0);  // still flying
        Seconds(0.8);                                                           // 5.0 s
        EXPECT_EQ(SpecialsOnBoard(bombs), owned ? 1 : 0);
        EXPECT_EQ(UserManager::getSkill(Put_SkillType::play3), 0);
        EXPECT_EQ(SpecialsOnBoard(stripes), 0);
        Seconds(1.2);  // 6.2 s: the star carrying the moves is still on its way
        EXPECT_EQ(LevelManager::Get().iNowMove, moves);
        EXPECT_EQ(UserManager::getSkill(Put_SkillType::play1), owned ? 1 : 0);
        Seconds(0.2);  // 6.4 s
        EXPECT_EQ(LevelManager::Get().iNowMove, moves + (owned ? 5 : 0));
        EXPECT_EQ(UserManager::getSkill(Put_SkillType::play1), 0);
        Seconds(0.6);  // 7.0 s
        EXPECT_EQ(SpecialsOnBoard(stripes), owned ? 1 : 0);
        EXPECT_EQ(UserManager::getSkill(Put_SkillType::play2), 0);
        Seconds(5.0);
        EXPECT_EQ(SpecialsOnBoard(bombs), owned ? 1 : 0);
        EXPECT_EQ(SpecialsOnBoard(stripes), owned ? 1 : 0);
        EXPECT_FALSE(dm.preLevel.bSelectPlaySkill1 || dm.preLevel.bSelectPlaySkill2 ||
                     dm.preLevel.bSelectPlaySkill3);
        EXPECT_FALSE(dm.preLevel.bplayGameSkill);
        UI::Reset();
    }
}

}  // namespace
}  // namespace bonbon::testing

namespace bonbon::testing {
namespace {

// Every objective kind's line has its number in place of "%s", read from the row of the file
// variant the level loads: "N_1" while the profile selects the "_1" files for it, else "N".
TEST_F(GameSceneTest, TheObjectiveLineFillsTheNumberForEveryKindFromTheVariantsRow) {
    StartShell(BONBON_DATA_DIR);
    LoadTexts("en");
    auto& dm = DataManager::Get();
    dm.tables.dDataLevelSelect = ParseTable(
        "objectives\nkey,type,iNumber,\n7,1,11,\n7_1,1,37,\n30,1,12,\n30_1,1,38,\n", "levelSelect");
    struct Case {
        int level;
        const char* profileKey;
        int variant;
        const char* number;
    };
    for (const Case c : {Case{7, "DB_Level_10_Type", 2, "37"}, Case{7, "DB_Level_10_Type", 0, "11"},
                         Case{30, "DB_Level_Type", 2, "38"}, Case{30, "DB_Level_Type", 1, "12"}}) {
        dm.SaveDBKey(c.profileKey, c.variant);
        EXPECT_NE(ObjectiveText(c.level).find(c.number), std::string::npos)
            << "level " << c.level << " with " << c.profileKey << " = " << c.variant;
    }
    dm.SaveDBKey("DB_Level_10_Type", 2);
    for (int kind = 1; kind <= 10; ++kind) {
        SCOPED_TRACE(kind);
        dm.tables.dDataLevelSelect = ParseTable(
            "objectives\nkey,type,iNumber,\n7,1,1,\n7_1," + std::to_string(kind) + ",37,\n",
            "levelSelect");
        const std::string text = ObjectiveText(7);
        const bool counted =
            Shell().language.Text("Level_Type_" + std::to_string(kind)).find("%s") !=
            std::string::npos;
        EXPECT_EQ(text.find("%s"), std::string::npos) << text;
        EXPECT_EQ(text.find("37") != std::string::npos, counted) << text;
    }
}

// The intro opens with the level, names it and its objectives, and holds the board: no swap, and
// the back key neither closes it nor pauses; once it has closed by itself the board is the
// player's.
TEST_F(GameSceneTest, TheIntroShowsTheObjectivesAndHoldsTheBoardUntilItCloses) {
    PlayShippedLevel(4);
    auto& dm = DataManager::Get();
    Seconds(0.5);
    ASSERT_NE(ReadyGoPanel::panel, nullptr);
    EXPECT_EQ(TopKind(), UIPanelType::ReadyGo);
    EXPECT_EQ(dm.preLevel.InToCount, 1);
    std::vector<std::string> texts;
    CollectTexts(ReadyGoPanel::panel->Root(), texts);
    ASSERT_FALSE(ObjectiveText(4).empty());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Level 4"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), ObjectiveText(4)), texts.end());
    EXPECT_TRUE(BoardHooks::Current().InputHeld());
    EXPECT_FALSE(PassLevel::isLevelStart());
    runtime->GetInput().PressKey("Escape");
    Seconds(0.3);
    EXPECT_EQ(TopKind(), UIPanelType::ReadyGo);

    Seconds(1.5);
    EXPECT_EQ(ReadyGoPanel::panel, nullptr);
    EXPECT_EQ(ui().GetUICount(), 0);
    EXPECT_TRUE(PassLevel::isLevelStart());
    EXPECT_FALSE(BoardHooks::Current().InputHeld());
}

// The booster bar by level: a booster whose level is still to come shows the lock and that level
// and takes no press; an open one with none left offers its purchase and, bought, shows its new
// count; unlocked by a won level it takes presses again.
TEST_F(GameSceneTest, TheBoosterBarLocksByLevelAndOffersAPurchaseAtZero) {
    using profile::UserManager;
    StartShell(BONBON_DATA_DIR);
    auto& dm = DataManager::Get();
    dm.tables.LocalStaticLoadData(*dm.resources);
    RegisterShellLayouts({});
    LoadTexts("en");
    dm.SaveDBKey("DB_SkillOpen_3", 1);  // the brush, unlocked by passing level 8
    dm.SaveDBKey("DB_SkillOpen_2", 0);  // the dropper
    dm.SaveDBKey("skill_dropper", 0);
    UserManager::addGold(1000);
    dm.board.iSelectNowLv = 4;
    SceneManager::Instance().LoadScene("GameScene");
    Seconds(3.0);
    BoosterBar* bar = BoosterBar::action;
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->ShowsLocked(Put_SkillType::skill_brush));
    EXPECT_FALSE(bar->ShowsLocked(Put_SkillType::skill_dropper));
    std::vector<std::string> texts;
    CollectVisibleTexts(*FindRoot(*runtime, "BoosterBar"), texts);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Lv9"), texts.end());

    bar->Click(Put_SkillType::skill_brush);
    Seconds(0.5);
    EXPECT_EQ(ui().GetUICount(), 0);
    ASSERT_NE(SkillLevel::action, nullptr);
    EXPECT_FALSE(SkillLevel::action->bskill_spoon);

    bar->Click(Put_SkillType::skill_dropper);
    Seconds(1.0);
    ASSERT_EQ(TopKind(), UIPanelType::BuySkill);
    EXPECT_EQ(BuySkillPanel::kind, Put_SkillType::skill_dropper);
    ASSERT_NE(BuySkillPanel::panel, nullptr);
    BuySkillPanel::panel->OnBuy();
    Seconds(4.0);  // the panel closes itself
    EXPECT_EQ(ui().GetUICount(), 0);
    texts.clear();
    CollectVisibleTexts(*FindRoot(*runtime, "BoosterBar"), texts);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "3"), texts.end());

    bar->unSkill(3);  // the brush, third in the unlock order
    EXPECT_FALSE(bar->ShowsLocked(Put_SkillType::skill_brush));
    dm.SaveDBKey("skill_brush", 0);
    bar->Click(Put_SkillType::skill_brush);
    Seconds(1.0);
    ASSERT_EQ(ui().GetUICount(), 1);
    EXPECT_EQ(BuySkillPanel::kind, Put_SkillType::skill_brush);
}

}  // namespace
}  // namespace bonbon::testing
