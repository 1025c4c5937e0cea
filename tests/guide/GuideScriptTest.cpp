// Reading a step of a script (numbers as integers or text, marks laid out by the board's rule,
// marks outside the board ignored) and the mask around the highlighted places.
#include <gtest/gtest.h>

#include "guide/GuideMask.h"
#include "guide/GuideScript.h"

namespace bonbon {
namespace {

TEST(GuideScriptTest, NumbersReadAsIntegerOrTextAndMarksFollowTheBoardRule) {
    // A 3 x 2 board: the script's rows are top first, one row too long, one cell too many and
    // one row short; the fourth row lies below the board.
    constexpr const char* kScript = R"({"guideListCount": "2", "guideList": {"Setp2": {
        "BtnText": "Guide_Next", "sText": "Guide_1_2", "sTextPosX": "-40", "sTextPosY": 120,
        "SpecialUI": "TASK", "isguideCandyContr": "one",
        "guideCandy": [["2", 1, "9"], ["0"], ["1", "2"], ["2", "2"]]}}})";
    const GuideStepRead read = ReadGuideStep(kScript, 2, 3, 2);
    ASSERT_EQ(read.kind, GuideStepRead::Kind::Step) << read.error;
    const GuideStep& step = read.step;
    EXPECT_EQ(step.BtnText, "Guide_Next");
    EXPECT_EQ(step.sTextX, -40);
    EXPECT_EQ(step.sTextY, 120);
    EXPECT_EQ(step.isguideCandyContr, 0);  // text that is no number
    ASSERT_EQ(step.GuideObj.Height(), 3);
    ASSERT_EQ(step.GuideObj.Width(), 2);
    EXPECT_EQ(step.GuideObj.At(2, 0), "2");  // the file's first row is the top row
    EXPECT_EQ(step.GuideObj.At(2, 1), "1");
    EXPECT_EQ(step.GuideObj.At(1, 1), "0");  // left out by a short row
    EXPECT_EQ(step.GuideObj.At(0, 0), "1");
    EXPECT_EQ(step.GuideObj.At(0, 1), "2");
    EXPECT_EQ(step.GuideObj.At(-1, 0), "");  // outside the board
    // The count is text too: a third step is past the end.
    EXPECT_EQ(ReadGuideStep(kScript, 3, 3, 2).kind, GuideStepRead::Kind::Finished);
}

TEST(GuideScriptTest, AStepWithoutMarksHasNone) {
    constexpr const char* kScript = R"({"guideListCount": 1, "guideList": {"Setp1": {
        "BtnText": "", "sText": "", "sTextPosX": 0, "sTextPosY": 0, "SpecialUI": "END",
        "isguideCandyContr": 1, "guideCandy": []}}})";
    const GuideStepRead read = ReadGuideStep(kScript, 1, 3, 3);
    ASSERT_EQ(read.kind, GuideStepRead::Kind::Step) << read.error;
    EXPECT_EQ(read.step.GuideObj.Height(), 0);
    EXPECT_EQ(read.step.isguideCandyContr, 1);
}

float Area(const std::vector<engine::Box>& boxes) {
    float area = 0;
    for (const engine::Box& b : boxes)
        area += b.size.x * b.size.y;
    return area;
}

bool Overlap(const engine::Box& a, const engine::Box& b) {
    return std::abs(a.center.x - b.center.x) * 2 < a.size.x + b.size.x - 0.01f &&
           std::abs(a.center.y - b.center.y) * 2 < a.size.y + b.size.y - 0.01f;
}

struct MaskCase {
    const char* name;
    std::vector<engine::Box> holes;
    float openArea;  // of the screen, not covered by the mask
};

TEST(GuideMaskTest, CoversTheScreenButTheHolesWithoutOverlap) {
    const engine::Vec2 screen{720, 1280};
    const std::vector<MaskCase> cases = {
        {"none", {}, 0},
        {"one in the middle", {{{360, 640}, {100, 100}}}, 10000},
        {"two cells side by side", {{{300, 640}, {80, 80}}, {{380, 640}, {80, 80}}}, 12800},
        {"overlapping", {{{300, 640}, {100, 100}}, {{350, 690}, {100, 100}}}, 17500},
        {"past the edge", {{{0, 0}, {100, 100}}}, 2500},
        {"an L of three",
         {{{100, 100}, {50, 50}}, {{150, 100}, {50, 50}}, {{100, 150}, {50, 50}}},
         7500},
    };
    for (const MaskCase& c : cases) {
        const std::vector<engine::Box> mask = MaskAround(c.holes, screen);
        EXPECT_NEAR(Area(mask), screen.x * screen.y - c.openArea, 0.5f) << c.name;
        for (size_t i = 0; i < mask.size(); ++i) {
            for (const engine::Box& hole : c.holes)
                EXPECT_FALSE(Overlap(mask[i], hole)) << c.name;
            for (size_t j = i + 1; j < mask.size(); ++j)
                EXPECT_FALSE(Overlap(mask[i], mask[j])) << c.name;
        }
    }
    // A hole in the middle takes four pieces around it, not one per band.
    EXPECT_EQ(MaskAround({{{360, 640}, {100, 100}}}, screen).size(), 4u);
}

}  // namespace
}  // namespace bonbon
