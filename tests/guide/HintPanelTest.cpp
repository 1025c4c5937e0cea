// The tutorial's hint panel on a small board: it opens once, after the tutorial's end, steps
// through its row's animations and texts on the row's times and wraps round, loops a single
// animation, closes once with OK; a row that could only show a broken panel opens none and says
// why in one line.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/DataTable.h"
#include "engine/TextNumber.h"
#include "guide/GuideFixture.h"
#include "shell/HintPages.h"
#include "shell/HintPanel.h"
#include "shell/ShellLayouts.h"
#include "shell/UI.h"

namespace bonbon::testing {
namespace {

constexpr const char* kOneStep = R"({"guideListCount": 1, "guideList": {
  "Setp1": {"BtnText": "Guide_Next", "sText": "Guide_1_4", "sTextPosX": 0, "sTextPosY": 0,
            "SpecialUI": "END", "isguideCandyContr": 0}}})";

class HintTest : public GuideTest {
  protected:
    void SetUp() override {
        GuideTest::SetUp();
        UI::Reset();
        RegisterShellLayouts({});
        Script(kOneStep);
    }
    void TearDown() override {
        UI::Reset();
        GuideTest::TearDown();
    }
    // The test level's "GameGuide" row.
    void Row(const char* number, const char* animations, const char* explains, const char* times) {
        TableRow row{
            {"Number", number}, {"Animation", animations}, {"Explain", explains}, {"ATime", times}};
        ASSERT_TRUE(DataManager::Get().tables.dDataGameGuide.Insert(std::to_string(kGuideTestLevel),
                                                                    std::move(row)));
    }
    // Steps until the panel's first step shows; false when it never does.
    bool UntilHintShows() {
        for (int i = 0; i < 120; ++i) {
            if (HintPanel::panel != nullptr && !HintPanel::panel->PlayingAnimation().empty())
                return true;
            runtime_->Step();
        }
        return false;
    }
};

TEST_F(HintTest, OpensOnceAfterTheTutorialAndCyclesItsStepsOnTheClock) {
    Row("0", "striped_make|striped_fire|striped_make",
        "Hint_Explain_3_1|Hint_Explain_3_2|Hint_Explain_5_1", "1|2|0.5");
    StartLevel();
    guide_->NextGuide2();
    Seconds(2.0);
    EXPECT_EQ(HintPanel::panel, nullptr) << "not over the tutorial";
    guide_->CloseGuide();
    guide_->NextGuide2();  // asked again: still one panel
    ASSERT_TRUE(UntilHintShows());
    EXPECT_EQ(UI::Instance().GetUICount(), 1);
    HintPanel& hint = *HintPanel::panel;

    struct Seen {
        double at;  // seconds after the first step showed
        int index;
        const char* animation;
        const char* explain;
    };
    double now = 0.0;
    for (const Seen& seen : {Seen{0.9, 0, "striped_make", "Hint_Explain_3_1"},
                             Seen{1.05, 1, "striped_fire", "Hint_Explain_3_2"},
                             Seen{2.95, 1, "striped_fire", "Hint_Explain_3_2"},
                             Seen{3.05, 2, "striped_make", "Hint_Explain_5_1"},
                             Seen{3.55, 0, "striped_make", "Hint_Explain_3_1"},
                             Seen{4.6, 1, "striped_fire", "Hint_Explain_3_2"}}) {
        Seconds(seen.at - now);
        now = seen.at;
        EXPECT_EQ(hint.index, seen.index) << "at " << seen.at << " s";
        EXPECT_EQ(hint.PlayingAnimation(), seen.animation) << "at " << seen.at << " s";
        EXPECT_EQ(hint.ExplainKey(), seen.explain) << "at " << seen.at << " s";
    }

    hint.OnOK_Button();
    hint.OnOK_Button();
    Seconds(1.0);
    EXPECT_EQ(HintPanel::panel, nullptr);
    EXPECT_EQ(UI::Instance().GetUICount(), 0);
    Seconds(10.0);
    EXPECT_EQ(HintPanel::panel, nullptr) << "it does not come back";
}

// It drops in quicker than other panels (0.18 s for the first, longest step) and leaves with a
// lift of 0.1 s and a fall of 0.2 s by the display height.
TEST_F(HintTest, DropsInAndLeavesOnItsOwnTimes) {
    Row("0", "striped_make", "Hint_Explain_3_1", "9");
    StartLevel();
    guide_->CloseGuide();
    guide_->NextGuide2();
    for (int i = 0; i < 60 && HintPanel::panel == nullptr; ++i)
        runtime_->Step();
    ASSERT_NE(HintPanel::panel, nullptr);
    const engine::Node& root = HintPanel::panel->Root();
    Seconds(0.1 + 0.18);  // the entry waits 0.1 s, then drops to 30 below its place
    EXPECT_NEAR(root.Position().y, 30.0f, 3.0f);
    Seconds(0.5);
    EXPECT_EQ(root.Position().y, 0.0f);

    HintPanel::panel->OnOK_Button();
    Seconds(0.1);
    EXPECT_NEAR(root.Position().y, -30.0f, 0.5f);
    Seconds(0.2);
    EXPECT_NEAR(root.Position().y, engine::kScreenHeight, 0.5f);
}

// A single animation loops from its set-up pose: the striped candy the page makes is undone at
// every pass.
TEST_F(HintTest, ASingleAnimationLoopsUnderItsOneText) {
    Row("0", "striped_make", "Hint_Explain_3_1", "9");
    StartLevel();
    guide_->CloseGuide();
    guide_->NextGuide2();
    ASSERT_TRUE(UntilHintShows());
    // The candy that becomes the striped one, found by its part name under the page.
    std::function<const engine::Node*(const engine::Node&)> find =
        [&](const engine::Node& node) -> const engine::Node* {
        if (node.name == "candy02") return &node;
        for (const engine::Node* child : node.Children())
            if (const engine::Node* found = find(*child)) return found;
        return nullptr;
    };
    const engine::Node* maker = find(HintPanel::panel->Root());
    ASSERT_NE(maker, nullptr);
    EXPECT_EQ(maker->GetPicture()->resource, "Pictures/candy/A");
    Seconds(2.0);
    EXPECT_EQ(maker->GetPicture()->resource, "Pictures/candy/A_H") << "made in the first pass";
    Seconds(1.0);  // the 2.5 s pass is over: the next one starts from the set-up pose
    EXPECT_EQ(maker->GetPicture()->resource, "Pictures/candy/A");
    EXPECT_EQ(HintPanel::panel->index, 0);
    EXPECT_EQ(HintPanel::panel->PlayingAnimation(), "striped_make");
    EXPECT_EQ(HintPanel::panel->ExplainKey(), "Hint_Explain_3_1");
}

// Every shipped row shows: its page and animations exist and its lists agree.
TEST_F(HintTest, EveryShippedRowShows) {
    const std::optional<HintPages> pages = LoadHintPages();
    ASSERT_TRUE(pages);
    const DataTable& table = DataManager::Get().tables.dDataGameGuide;
    ASSERT_GT(table.Size(), 0u);
    for (const std::string& key : table.Keys()) {
        if (key.empty()) continue;  // the line after the last line break
        std::string problem;
        const std::optional<int> level = engine::TryParseInt(key);
        ASSERT_TRUE(level) << "row key \"" << key << "\"";
        EXPECT_TRUE(ReadHintRow(table, *level, *pages, &problem)) << key << ": " << problem;
    }
}

// Pages that cannot be shown are refused whole, with the reason.
TEST(HintPagesTest, MalformedPagesAreRefusedWithTheirProblem) {
    constexpr const char* kPart =
        R"({"name": "a", "picture": "Pictures/candy/A", "x": 0, "y": 0, "width": 8, "height": 8})";
    const std::string clip = R"({"name": "make/a", "duration": 1, "tracks": []})";
    const auto doc = [&](const std::string& pages, const std::string& clips) {
        return R"({"pages": [)" + pages + R"(], "clips": [)" + clips + "]}";
    };
    const std::string page =
        R"({"name": "p", "animations": ["make"], "parts": [)" + std::string(kPart) + "]}";
    struct Case {
        std::string text;
        const char* problem;
    };
    for (const Case& c : {
             Case{"{", "\"pages\" array"},
             Case{doc(R"({"name": "p", "parts": [{"name": "a"}]})", ""), "a part needs"},
             Case{doc(page, ""), "moves none of its parts"},
             Case{doc(page + "," + page, clip), "on two pages"},
             Case{doc(page, R"({"name": "make/a"})"), "clips cannot be read"},
         }) {
        std::string problem;
        EXPECT_FALSE(ReadHintPages(c.text, &problem)) << c.text;
        EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
    }
    std::string problem;
    const std::optional<HintPages> good = ReadHintPages(doc(page, clip), &problem);
    ASSERT_TRUE(good) << problem;
    EXPECT_TRUE(good->HasAnimation(0, "make"));
    EXPECT_FALSE(good->HasAnimation(1, "make"));
    EXPECT_EQ(good->Duration(0, "make"), 1.0);
}

struct BadRowCase {
    const char* name;
    const char* number;
    const char* animations;
    const char* explains;
    const char* times;
    const char* logged;  // the one line names this
};

class BadHintRowTest : public HintTest, public ::testing::WithParamInterface<BadRowCase> {};

TEST_P(BadHintRowTest, OpensNoPanelAndSaysWhyOnce) {
    const BadRowCase& c = GetParam();
    Row(c.number, c.animations, c.explains, c.times);
    StartLevel();
    guide_->CloseGuide();
    engine::LogCapture log;
    guide_->NextGuide2();
    Seconds(2.0);
    EXPECT_EQ(HintPanel::panel, nullptr);
    EXPECT_EQ(UI::Instance().GetUICount(), 0);
    EXPECT_EQ(log.Count("hint panel"), 1);
    EXPECT_EQ(log.Count(c.logged), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, BadHintRowTest,
    ::testing::Values(
        BadRowCase{"PageBeyondTheLast", "3", "striped_make", "Hint_Explain_3_1", "2", "\"Number\""},
        BadRowCase{"NegativePage", "-1", "striped_make", "Hint_Explain_3_1", "2", "\"Number\""},
        BadRowCase{"NoNumber", "x", "striped_make", "Hint_Explain_3_1", "2", "\"Number\""},
        BadRowCase{"FewerTimes", "0", "striped_make|striped_fire",
                   "Hint_Explain_3_1|Hint_Explain_3_2", "2", "list 2, 2 and 1"},
        BadRowCase{"FewerTexts", "0", "striped_make|striped_fire", "Hint_Explain_3_1", "2|2",
                   "list 2, 1 and 2"},
        BadRowCase{"ZeroTime", "0", "striped_make", "Hint_Explain_3_1", "0", "no positive"},
        BadRowCase{"AnotherPagesAnimation", "0", "wrapped_make", "Hint_Explain_3_1", "2",
                   "no animation 'wrapped_make'"},
        BadRowCase{"EmptyEntry", "0", "striped_make|", "Hint_Explain_3_1|Hint_Explain_3_2", "2|2",
                   "is empty"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bonbon::testing
