// The tutorial on a small board: a script stepped through (only the guided swap goes through,
// then next, then the end), skip in the middle of a step's wait, and scripts that cannot be
// read, each closing the tutorial with play going on.
#include <gtest/gtest.h>

#include <cmath>

#include "board/CandyObj.h"
#include "board/CandySpawner.h"
#include "board/GameLogicDriver.h"
#include "guide/GuideFixture.h"
#include "play/HudLayout.h"

namespace bonbon::testing {
namespace {

// Step 1: the guided swap (board (2, 2) with (1, 2); (2, 0) and (2, 1) only lit); step 2: the
// first objective box with a next button; step 3: the end. Numbers are written both ways.
constexpr const char* kThreeSteps = R"({"guideListCount": "3", "guideList": {
  "Setp1": {"BtnText": "", "sText": "Guide_1_1", "sTextPosX": 0, "sTextPosY": "-380",
            "SpecialUI": "", "isguideCandyContr": 1,
            "guideCandy": [["0","0","0","0","0"], ["0","0","0","0","0"], ["1","1","2","0","0"],
                           ["0","0","2","0","0"], ["0","0","0","0","0"]]},
  "Setp2": {"BtnText": "Guide_Next", "sText": "Guide_1_2", "sTextPosX": 0, "sTextPosY": -200,
            "SpecialUI": "TASK", "isguideCandyContr": "0"},
  "Setp3": {"BtnText": "Guide_Next", "sText": "Guide_1_4", "sTextPosX": 0, "sTextPosY": 0,
            "SpecialUI": "END", "isguideCandyContr": 0}}})";

std::string English(const char* key) {
    return Shell().language.Text(key);
}

engine::Vec2 ScreenOf(int row, int col) {
    const CandyObj* piece = LivePieceAt(row, col);
    return engine::Runtime::Current().GetCamera().WorldToScreen(
        piece->GetNode()->Transform().position);
}

bool AnyHintShown() {
    const auto& grid = CandySpawner::spawn->CandyObjArray;
    for (int row = 0; row < grid.Height(); ++row)
        for (int col = 0; col < grid.Width(); ++col)
            if (const CandyObj* piece = grid.At(row, col).Get(); piece && piece->TipsShown())
                return true;
    return false;
}

bool HoleAt(const std::vector<engine::Box>& holes, engine::Vec2 centre) {
    for (const engine::Box& hole : holes)
        if (hole.Contains(centre)) return true;
    return false;
}

TEST_F(GuideTest, ScriptSteppedThroughGuidedSwapNextAndEnd) {
    Script(kThreeSteps);
    StartLevel();
    GameLogicDriver hand(*runtime_);
    Seconds(1.0);
    GuideUI* ui = GuideUI::action;
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(guide_->isOpenGuide());
    EXPECT_FALSE(DataManager::Get().board.bRemindSwitch);
    EXPECT_EQ(ui->BubbleText(), English("Guide_1_1"));
    EXPECT_TRUE(ui->MaskShown());
    EXPECT_TRUE(ui->SkipShown());
    EXPECT_FALSE(ui->NextShown());
    // The hand goes from the first marked piece in scan order (column 2, row 1) to the other.
    ASSERT_TRUE(ui->HandShown());
    EXPECT_EQ(ui->HandFrom(), ScreenOf(1, 2));
    EXPECT_EQ(ui->HandTo(), ScreenOf(2, 2));
    const std::vector<engine::Box> holes = guide_->Holes(true);
    EXPECT_EQ(holes.size(), 4u);
    EXPECT_TRUE(HoleAt(holes, ScreenOf(2, 0)));
    EXPECT_FALSE(HoleAt(holes, ScreenOf(3, 3)));

    // A move that would match elsewhere is refused, and so is one of a lit piece; held still,
    // no hint shows while the step waits.
    EXPECT_FALSE(hand.PlaySwap(3, 3, OrientationType::Down));
    EXPECT_FALSE(hand.PlaySwap(2, 1, OrientationType::Right));
    Seconds(7.0);
    EXPECT_FALSE(AnyHintShown());
    EXPECT_EQ(guide_->iSetp, 2);
    const int moves = LevelManager::Get().iNowMove;

    EXPECT_TRUE(hand.PlaySwap(2, 2, OrientationType::Down));
    EXPECT_EQ(LevelManager::Get().iNowMove, moves - 1);
    ASSERT_TRUE(hand.RunToRest());
    Seconds(1.0);
    EXPECT_EQ(guide_->iSetp, 3);
    EXPECT_EQ(ui->BubbleText(), English("Guide_1_2"));
    EXPECT_TRUE(ui->NextShown());
    EXPECT_TRUE(ui->SkipShown());
    EXPECT_FALSE(ui->HandShown());
    EXPECT_TRUE(HoleAt(guide_->Holes(true), BoxScreenCentre(0, 1)));
    // A plain step lets no swap through, not even the one the last step showed.
    EXPECT_FALSE(hand.PlaySwap(3, 3, OrientationType::Down));

    // A second request while the step routine runs is ignored: one press, one step.
    ui->ClickNext();
    Seconds(0.25);
    guide_->NextGuide();
    Seconds(1.5);
    EXPECT_EQ(guide_->iSetp, 4);
    EXPECT_EQ(ui->BubbleText(), English("Guide_1_4"));

    ui->ClickNext();
    Seconds(1.5);
    EXPECT_EQ(GuideUI::action, nullptr);
    EXPECT_FALSE(guide_->isOpenGuide());
    EXPECT_TRUE(DataManager::Get().board.bRemindSwitch);
    EXPECT_FALSE(Guide::StartsFor(kGuideTestLevel, true));  // once per level
    // Play goes on, and after five still seconds the hint shows again.
    Seconds(6.0);
    EXPECT_TRUE(AnyHintShown());
}

// At a window scale that puts logical pixels between window pixels, the mask's pieces still
// meet on whole window pixels (nudged a sixty-fourth inside), so no seam shows between them.
TEST_F(GuideTest, MaskPiecesMeetOnWholeWindowPixels) {
    Script(kThreeSteps);
    constexpr float kScale = 405.0f / 720.0f;
    runtime_->SetPixelScale(kScale);
    StartLevel();
    Seconds(1.0);
    ASSERT_NE(GuideUI::action, nullptr);
    const std::vector<engine::Box> pieces = GuideUI::action->MaskPieces();
    ASSERT_GT(pieces.size(), 4u);
    for (const engine::Box& piece : pieces) {
        for (float edge : {piece.center.x - piece.size.x / 2, piece.center.x + piece.size.x / 2,
                           piece.center.y - piece.size.y / 2, piece.center.y + piece.size.y / 2}) {
            EXPECT_NEAR(edge * kScale, std::round(edge * kScale), 0.05f) << edge;
        }
    }
}

TEST_F(GuideTest, SkipInTheMiddleOfAWaitStopsTheStep) {
    Script(kThreeSteps);
    StartLevel();
    runtime_->RunSteps(3);  // the step routine waits before it shows the step
    ASSERT_NE(GuideUI::action, nullptr);
    EXPECT_FALSE(GuideUI::action->MaskShown());
    GuideUI::action->SkipGuid();
    Seconds(2.0);
    EXPECT_EQ(GuideUI::action, nullptr);
    EXPECT_FALSE(guide_->isOpenGuide());
    EXPECT_TRUE(DataManager::Get().board.bRemindSwitch);
    EXPECT_FALSE(Guide::StartsFor(kGuideTestLevel, true));
    GameLogicDriver hand(*runtime_);
    EXPECT_TRUE(hand.PlaySwap(3, 3, OrientationType::Down));
}

struct BadScript {
    const char* name;
    const char* script;  // nullptr: no script at all
    const char* logged;  // what the one log line names
};

class GuideBadScriptTest : public GuideTest, public ::testing::WithParamInterface<BadScript> {};

TEST_P(GuideBadScriptTest, ClosesWithOneLineAndPlayGoesOn) {
    const BadScript& bad = GetParam();
    if (bad.script != nullptr) Script(bad.script);
    engine::LogCapture log;
    StartLevel();
    Seconds(2.0);
    EXPECT_EQ(log.Count("tutorial Data/guide/lv9001"), 1) << bad.name;
    EXPECT_TRUE(log.Contains(bad.logged)) << bad.name;
    EXPECT_EQ(GuideUI::action, nullptr) << bad.name;
    EXPECT_FALSE(guide_->isOpenGuide()) << bad.name;
    EXPECT_TRUE(DataManager::Get().board.bRemindSwitch) << bad.name;
    GameLogicDriver hand(*runtime_);
    EXPECT_TRUE(hand.PlaySwap(3, 3, OrientationType::Down)) << bad.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GuideBadScriptTest,
    ::testing::Values(
        BadScript{"missing script", nullptr, "missing"},
        BadScript{"not JSON", "{\"guideListCount\": 1,", "is not a JSON object"},
        BadScript{"missing step", R"({"guideListCount": 2, "guideList": {}})", "guideList.Setp1"},
        BadScript{"missing member",
                  R"({"guideListCount": 1, "guideList": {"Setp1": {"BtnText": "",
                     "sTextPosX": 0, "sTextPosY": 0, "SpecialUI": "", "isguideCandyContr": 0}}})",
                  "Setp1 has no sText"},
        BadScript{"marks not rows",
                  R"({"guideListCount": 1, "guideList": {"Setp1": {"BtnText": "", "sText": "",
                     "sTextPosX": 0, "sTextPosY": 0, "SpecialUI": "", "isguideCandyContr": 1,
                     "guideCandy": "2"}}})",
                  "guideCandy is not an array"}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& c : name)
            if (c == ' ') c = '_';
        return name;
    });

}  // namespace
}  // namespace bonbon::testing
