#include "shell/TextLayout.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "core/DataTable.h"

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

// Each language's own rules of where a line may break.
TEST(TextLayout, LinesBreakWhereTheLanguageAllows) {
    struct Case {
        const char* name;
        const char* text;
        float maxWidth;  // at size 10: a CJK or Hangul character is 10 wide
        std::vector<std::string> lines;
    };
    for (const Case& c : {
             // A closing mark never begins a line: it takes the character before it along.
             Case{"full stop", "拖动一颗糖果。交换", 60, {"拖动一颗糖", "果。交换"}},
             Case{"comma and bang", "好的、好的！好", 20, {"好", "的、", "好", "的！", "好"}},
             Case{"bracket", "（注意）好的", 30, {"（注", "意）好", "的"}},
             Case{"long vowel", "プライバシーポリシー", 50, {"プライバ", "シーポリ", "シー"}},
             Case{"small kana", "ちょっと", 20, {"ちょっ", "と"}},
             // Nor does French "!", "?" or ":" after its space.
             Case{"French colon", "Le niveau : erreur", 50, {"Le niveau :", "erreur"}},
             // Korean breaks at spaces only.
             Case{"Korean", "개인정보 처리방침", 50, {"개인정보", "처리방침"}},
             Case{"Korean word", "이용약관입니다", 30, {"이용약관입니다"}},
             // A soft hyphen breaks a long German word and shows only where it breaks.
             Case{"soft hyphen", "Nutzungs\u00ADbedingungen", 60, {"Nutzungs-", "bedingungen"}},
             Case{"unused soft hyphen", "Nutzungs\u00ADbedingungen", 200, {"Nutzungsbedingungen"}},
         }) {
        EXPECT_EQ(WrapText(c.text, 10, c.maxWidth), c.lines) << c.name;
    }
}

// A label that does not fit its button takes two lines instead of a tiny size, and never runs
// past the button's width.
TEST(TextLayout, ALabelTooLongForItsButtonTakesTwoLines) {
    struct Case {
        const char* text;
        std::vector<std::string> lines;
    };
    constexpr float kSize = 32, kWidth = 236;  // a settings link button's caption
    for (const Case& c : {
             Case{"Terms of service", {"Terms of service"}},
             Case{"Conditions d'utilisation", {"Conditions", "d'utilisation"}},
             Case{"Nutzungs\u00ADbedingungen", {"Nutzungs-", "bedingungen"}},
             Case{"개인정보 처리방침 안내", {"개인정보", "처리방침 안내"}},
             Case{"進行状況を読み込む", {"進行状況を", "読み込む"}},
         }) {
        const FittedLabel fitted = FitLabel(c.text, kSize, kWidth);
        EXPECT_EQ(fitted.lines, c.lines) << c.text;
        EXPECT_GE(fitted.size, kSize * kLeastLabelScale) << c.text;
        for (const std::string& line : fitted.lines)
            EXPECT_LE(EstimateTextWidth(line, fitted.size), kWidth) << line;
    }
    // A title on its ribbon stays on one line.
    EXPECT_EQ(FitLabel("プライバシーについて", 50, 384, 1).lines.size(), 1u);
    // A single word wider than the box even on its own line is the only case that shrinks more.
    const FittedLabel word = FitLabel("Donaudampfschifffahrt", kSize, 200);
    EXPECT_EQ(word.lines.size(), 1u);
    EXPECT_LE(EstimateTextWidth(word.lines[0], word.size), 200);
}

// The estimate follows the shipped face, so a fitted label really stays inside its button: every
// line of every text in the seven languages, measured by the font back end, is within a few
// hundredths of the estimate, and never much wider.
TEST(TextLayout, WidthsFollowTheShippedFace) {
    std::ifstream in(std::string(BONBON_DATA_DIR) + "/Data/Language.txt", std::ios::binary);
    const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const DataTable table = ParseTable(file, "Data/Language");
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    constexpr int kSize = 100;
    const std::string font = std::string(BONBON_DATA_DIR) + "/fonts/wqy-microhei.ttc";
    TTF_Font* face = TTF_OpenFont(font.c_str(), kSize);
    ASSERT_NE(face, nullptr) << TTF_GetError();
    int measured = 0;
    for (const std::string& key : table.Keys()) {
        if (key.empty()) continue;  // the row after the final line feed
        for (const std::string& column : table.Columns()) {
            if (column.empty()) continue;
            // The lines as shown: long texts wrapped, soft hyphens resolved.
            for (const std::string& line : WrapText(table.Text(key, column), kSize, 1e6f)) {
                if (line.empty()) continue;
                int width = 0;
                ASSERT_EQ(TTF_SizeUTF8(face, line.c_str(), &width, nullptr), 0);
                const float estimate = EstimateTextWidth(line, kSize);
                EXPECT_LE(width, estimate * 1.02f + 5) << key << " " << column << ": " << line;
                EXPECT_GE(width, estimate * 0.90f - 10) << key << " " << column << ": " << line;
                ++measured;
            }
        }
    }
    TTF_CloseFont(face);
    TTF_Quit();
    EXPECT_GT(measured, 500);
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
