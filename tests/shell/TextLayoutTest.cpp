#include "shell/TextLayout.h"

#include <gtest/gtest.h>

namespace bonbon {
namespace {

TEST(TextLayout, WrapsAtWordsAndBetweenWideCharactersWithinTheWidth) {
    struct Case {
        const char* text;
        float maxWidth;  // at size 10: a Latin character is 4.8 wide, a CJK one 10
        std::vector<std::string> lines;
    };
    for (const Case& c : {
             Case{"short", 100, {"short"}},
             Case{"one two three", 45, {"one two", "three"}},
             Case{"first\nsecond", 500, {"first", "second"}},
             Case{"拖动一颗糖果交换", 40, {"拖动一颗", "糖果交换"}},
             Case{"unbreakablelongword", 30, {"unbreakablelongword"}},
             Case{"", 50, {""}},
         }) {
        EXPECT_EQ(WrapText(c.text, 10, c.maxWidth), c.lines) << c.text;
    }
    for (const auto& line : WrapText("Tip: line up four candies of one colour to make a striped "
                                     "candy!",
                                     30, 600)) {
        EXPECT_LE(EstimateTextWidth(line, 30), 600);
    }
}

TEST(TextLayout, FitShrinksOnlyWhatOverflowsAndNotBelowHalf) {
    EXPECT_FLOAT_EQ(FitTextSize("Sound", 40, 400), 40);
    const float fitted = FitTextSize("Conditions d'utilisation", 32, 236);
    EXPECT_LT(fitted, 32);
    EXPECT_LE(EstimateTextWidth("Conditions d'utilisation", fitted), 236.01f);
    EXPECT_FLOAT_EQ(FitTextSize("an extremely long label for a tiny button", 40, 10), 20);
}

}  // namespace
}  // namespace bonbon
