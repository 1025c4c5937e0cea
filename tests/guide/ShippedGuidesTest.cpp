// The shipped tutorial scripts: each one reads step by step to its end on the board of the level
// file the loader reads for it, names texts that every language has, lights only cells of the
// board and marks a guided swap on two neighbouring cells; each level whose file switches its
// tutorial on has a script, and the first ten levels all have one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/DataManager.h"
#include "guide/GuideScript.h"

namespace bonbon {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

const fs::path kData = fs::path(BONBON_DATA_DIR) / "Data";

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The files the loader may read for level n: "_1" below 26, either from 26 to 100, else plain.
std::vector<std::string> LevelFiles(int n) {
    const std::string plain = "lv" + std::to_string(n) + ".json";
    const std::string twin = "lv" + std::to_string(n) + "_1.json";
    if (n < 26) return {twin};
    if (n <= 100) return {twin, plain};
    return {plain};
}

int ScriptLevel(const fs::path& script) {
    return std::stoi(script.stem().string().substr(2));
}

class ShippedGuides : public ::testing::Test {
  protected:
    void SetUp() override {
        DataManager::Reset(BONBON_DATA_DIR, 1);
        DataManager& dm = DataManager::Get();
        dm.tables.LocalStaticLoadData(*dm.resources);
    }
    // Every language's column holds a text for `key`.
    void ExpectText(const std::string& key, const std::string& where) {
        const DataTable& texts = DataManager::Get().tables.dDataLanguage;
        ASSERT_TRUE(texts.Has(key)) << where << ": no text " << key;
        for (const std::string& column : texts.Columns()) {
            if (column == "key") continue;
            EXPECT_FALSE(texts.Text(key, column).empty())
                << where << ": " << key << " in " << column;
        }
    }
};

TEST_F(ShippedGuides, EveryScriptReadsToItsEndOnItsLevel) {
    const std::set<std::string> specials = {"", "TASK", "TASKCOUNT", "PANDASKILL", "WOLFUI", "END"};
    int scripts = 0;
    for (const auto& entry : fs::directory_iterator(kData / "guide")) {
        ++scripts;
        const int number = ScriptLevel(entry.path());
        const std::string text = ReadFile(entry.path());
        for (const std::string& file : LevelFiles(number)) {
            const std::string where = entry.path().filename().string() + " on " + file;
            const Json level = Json::parse(ReadFile(kData / "level" / file));
            EXPECT_EQ(level["isOpenGuide"], "1") << where << ": the tutorial is not switched on";
            const int height = level["board"]["visibleSize"]["height"];
            const int width = level["board"]["visibleSize"]["width"];
            const Json& sub = level["board"]["sub"];
            int step = 1;
            for (;; ++step) {
                const GuideStepRead read = ReadGuideStep(text, step, height, width);
                if (read.kind == GuideStepRead::Kind::Finished) break;
                ASSERT_EQ(read.kind, GuideStepRead::Kind::Step) << where << ": " << read.error;
                const GuideStep& s = read.step;
                const std::string at = where + " step " + std::to_string(step);
                if (!s.sText.empty()) ExpectText(s.sText, at);
                if (!s.BtnText.empty()) ExpectText(s.BtnText, at);
                EXPECT_TRUE(specials.count(s.SpecialUI)) << at << ": SpecialUI " << s.SpecialUI;
                // A step with neither a next button nor a guided swap could only wait for the
                // panda press.
                EXPECT_TRUE(!s.BtnText.empty() || s.isguideCandyContr == 1) << at;
                std::vector<std::pair<int, int>> swap;
                for (int row = 0; row < s.GuideObj.Height(); ++row) {
                    for (int col = 0; col < s.GuideObj.Width(); ++col) {
                        const std::string mark = s.GuideObj.At(row, col);
                        if (mark == "0") continue;
                        const std::string cell = sub[height - 1 - row][col];
                        EXPECT_NE(cell.substr(0, 1), "N")
                            << at << ": mark on no cell " << row << "," << col;
                        if (mark == "2") swap.emplace_back(row, col);
                    }
                }
                if (s.isguideCandyContr == 1) {
                    ASSERT_EQ(swap.size(), 2u) << at;
                    EXPECT_EQ(std::abs(swap[0].first - swap[1].first) +
                                  std::abs(swap[0].second - swap[1].second),
                              1)
                        << at << ": the guided swap's cells are not neighbours";
                }
            }
            EXPECT_GT(step, 1) << where;
            EXPECT_EQ(ReadGuideStep(text, step - 1, height, width).step.SpecialUI, "END") << where;
        }
    }
    EXPECT_GT(scripts, 0);
    for (const char* key : {"Guide_Done", "Guide_Skip"})
        ExpectText(key, "the window");
}

TEST_F(ShippedGuides, EveryLevelThatSwitchesItsTutorialOnHasAScript) {
    for (int number = 1; number <= 663; ++number) {
        const bool scripted =
            fs::exists(kData / "guide" / ("lv" + std::to_string(number) + ".json"));
        if (number <= 10) {
            EXPECT_TRUE(scripted) << "level " << number;
        }
        for (const std::string& file : LevelFiles(number)) {
            const fs::path path = kData / "level" / file;
            if (!fs::exists(path)) continue;
            const Json level = Json::parse(ReadFile(path));
            if (level["isOpenGuide"] == "1") {
                EXPECT_TRUE(scripted) << file;
            }
        }
    }
}

}  // namespace
}  // namespace bonbon
