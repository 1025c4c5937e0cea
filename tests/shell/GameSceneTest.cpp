// The game scene as the player meets it: a level that cannot start tells why in a panel and goes
// back to the map, and a level that starts shows its whole screen on the first frame drawn.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ShellFixture.h"
#include "board/SkillLevel.h"
#include "engine/Log.h"
#include "shell/BuySkillPanel.h"
#include "shell/SceneChrome.h"
#include "shell/ShellLayouts.h"
#include "shell/ShellState.h"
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
    StartShell(BONBON_DATA_DIR);
    auto& dm = DataManager::Get();
    dm.tables.LocalStaticLoadData(*dm.resources);
    RegisterShellLayouts({});
    LoadTexts("en");
    dm.board.iSelectNowLv = 1;
    SceneManager::Instance().LoadScene("GameScene");

    const engine::Node* hud = FindRoot(*runtime, "GameHud");
    ASSERT_NE(hud, nullptr);
    std::vector<std::string> texts;
    CollectTexts(*hud, texts);
    // Level 1 as shipped: 20 moves, a score of 0, one box of 10 blue candies.
    EXPECT_EQ(texts, (std::vector<std::string>{"Moves", "20", "0", "10"}));  // "0": the score
}

}  // namespace
}  // namespace bonbon::testing
