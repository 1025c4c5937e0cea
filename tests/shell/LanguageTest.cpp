/*
 * Checks the game's translated texts in two ways: the shipped Data/Language.txt and font are
 * inspected as they are, and the language state is driven with small tables, fixed locales and
 * stored choices. The fixture resets the data manager, the shell state and the log-once memory
 * before each test, and a test then fills the language table or loads a language before it asks
 * for a text. Lookups go through the shell's LanguageState, which reads the table held by
 * DataManager, so the two singletons have to be prepared together.
 */
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "core/DataManager.h"
#include "core/TextSplit.h"
#include "engine/Log.h"
#include "shell/Language.h"
#include "shell/ShellState.h"
#include "shell/SystemLocale.h"

namespace bonbon {
namespace {

// Binary mode keeps the bytes as shipped, so the line split and the UTF-8 walk see the real file.
// A file that cannot be opened gives an empty string, which the line count assertion of the first
// test catches.
std::string ReadShipped(const std::string& relative) {
    std::ifstream in(std::string(BONBON_DATA_DIR) + "/" + relative, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class LanguageTest : public ::testing::Test {
  protected:
    // The log-once memory is cleared too, because a test below expects exactly one log entry per
    // key and an earlier test may have asked for the same key.
    void SetUp() override {
        DataManager::Reset(BONBON_DATA_DIR, 1);
        ResetShellState();
        engine::ResetLogOnce();
    }
    // Goes through Shell() on each call, so no reference is held across the ResetShellState() that
    // one test makes between its cases.
    LanguageState& language() { return Shell().language; }
    // Replaces the whole language table. Call it after SetUp, which resets the data manager that
    // holds the table.
    void UseTable(std::string_view text) {
        DataManager::Get().tables.dDataLanguage = ParseTable(text, "Data/Language");
    }
};

TEST_F(LanguageTest, ShippedTableHasEveryTextInAllSevenLanguages) {
    const std::string text = ReadShipped("Data/Language.txt");
    auto lines = SplitView(text, '\n');
    ASSERT_GT(lines.size(), 3u);
    // The second line is the header, and its field count is the measure for every data row. Rows
    // end with a comma, so the split gives one more, empty, field: 1 + 7 + 1 = 9.
    const size_t fields = SplitView(lines[1], ',').size();
    EXPECT_EQ(fields, 9u);  // key, seven languages, the dummy last field
    // Starts after the title and header lines and stops before the last piece, which is the empty
    // rest behind the final line feed. The message adds 1 because editors count lines from one.
    for (size_t i = 2; i + 1 < lines.size(); ++i) {
        EXPECT_EQ(SplitView(lines[i], ',').size(), fields) << "line " << i + 1 << ": " << lines[i];
    }
    EXPECT_TRUE(lines.back().empty()) << "the file ends with a line feed";

    DataTable table = ParseTable(text, "Data/Language");
    for (const std::string& key : table.Keys()) {
        if (key.empty()) continue;
        // The language name doubles as the column name, so a header spelled differently from
        // LanguageName() fails here for its whole column.
        for (LanguageType type : kAllLanguages) {
            EXPECT_FALSE(table.Text(key, LanguageName(type)).empty())
                << key << " has no " << LanguageName(type) << " text";
        }
    }
}

TEST_F(LanguageTest, ShippedTableHasTheKeysTheScreensAsk) {
    // Runs the game's own loader instead of parsing the text directly, as the challenge, skill and
    // guide tables are needed below as well.
    DataManager::Get().tables.LocalStaticLoadData(*DataManager::Get().resources);
    const DataTable& table = DataManager::Get().tables.dDataLanguage;
    // Kept by hand: a key that a screen newly asks for is only checked once it is added here.
    std::vector<std::string> keys = {"LOADINGTEXT",
                                     "Common_Start",
                                     "Setting_Connect",
                                     "Setting_Set",
                                     "Setting_Music",
                                     "Setting_Sound",
                                     "Setting_SaveText",
                                     "Setting_LoadText",
                                     "Setting_PlayText",
                                     "Setting_SupportText",
                                     "Setting_LanguageText",
                                     "Setting_PrpText",
                                     "Setting_pushText",
                                     "Language_Title",
                                     "GameQuit_title",
                                     "GameQuit_Center",
                                     "GameQuit_Quit",
                                     "GameQuit_keep",
                                     "ExitTitle",
                                     "ExitUIRemark1",
                                     "ExitUIRemark2",
                                     "ExitUIConBtn",
                                     "ExitUISureBtn",
                                     "Game_Interface_Pause",
                                     "Fail_InterFace_Restart",
                                     "Game_Interface_Reset",
                                     "Game_Interface_Quit",
                                     "text_Resume",
                                     "Win_InterFace_Next",
                                     "Game_Interface_Moves",
                                     "Level_Interface_Level",
                                     "UNLOOK_BTN",
                                     "WINPANEL_youwin",
                                     "BUY_MOVE_Lose2Text1",
                                     "BUY_MOVE_TEXT",
                                     "BUY_MOVE_TEXT_Only1",
                                     "BUY_MOVE_TEXT_Only2",
                                     "BUY_MOVE_TEXT_FreeMoves",
                                     "FREE_BOOSTER_TEXT",
                                     "LOSE_SHOW_TEXT",
                                     "SKILLBUYTITLE",
                                     "Gold_Less",
                                     "PLAY_UNLOCK",
                                     "BuyLives_Title",
                                     "BuyLives_Title2",
                                     "Game_freeText",
                                     "Sign",
                                     "Sign_In",
                                     "Lottery_title1",
                                     "Lottery_title2",
                                     "Lottery_title3",
                                     "Lottery_Free",
                                     "Lottery_Stop",
                                     "Lottery_Gold",
                                     "Challenge_Title",
                                     "Challenge_objtitle",
                                     "Challenge_Claim",
                                     "Challenge_Skip",
                                     "AwardCatalogue_Title",
                                     "AwardCatalogue_Introduce",
                                     "RateUs_Title",
                                     "RateUs_Title1",
                                     "RateUs_RATEtext",
                                     "Hint_OK",
                                     "Hint_Title",
                                     "LevelError_Title",
                                     "LevelError_File",
                                     "LevelError_Deal",
                                     "Notice_OK"};
    // Adds LOADINGTEXT1 to LOADINGTEXT5; the plain LOADINGTEXT is a key of its own in the list
    // above.
    for (int i = 1; i <= 5; ++i)
        keys.push_back("LOADINGTEXT" + std::to_string(i));
    // This series counts from 0, unlike its neighbours, so it has six keys.
    for (int i = 0; i <= 5; ++i)
        keys.push_back("SKILLREMARK" + std::to_string(i));
    for (int i = 1; i <= 7; ++i)
        keys.push_back("Sign_Day" + std::to_string(i));
    // Keys named by other tables: challenge texts, booster names, tutorial texts, shop items.
    const DataTable& challenge = DataManager::Get().tables.dDataChallenge;
    // A row with id 3 asks for challenge3 and achallenge3, and its title cell holds a further key
    // rather than a text to show.
    for (const std::string& id : challenge.Keys()) {
        if (id.empty()) continue;
        keys.push_back("challenge" + id);
        keys.push_back("achallenge" + id);
        keys.push_back(challenge.Text(id, "title"));
    }
    for (const std::string& id : DataManager::Get().tables.dDataSkill.Keys()) {
        if (id.empty()) continue;
        keys.push_back(DataManager::Get().tables.dDataSkill.Text(id, "name"));
        keys.push_back(DataManager::Get().tables.dDataSkill.Text(id, "intro"));
    }
    const DataTable& guide = DataManager::Get().tables.dDataGameGuide;
    for (const std::string& id : guide.Keys()) {
        // One cell may name several keys parted by bars. The string needs a name here because the
        // split pieces are views into it; emplace_back then copies each piece into the list.
        const std::string explains = guide.Text(id, "Explain");
        for (std::string_view explain : SplitView(explains, '|')) {
            if (!explain.empty()) keys.emplace_back(explain);
        }
    }
    // EXPECT rather than ASSERT, so one run lists every missing key.
    for (const std::string& key : keys)
        EXPECT_TRUE(table.Has(key)) << key;
}

TEST_F(LanguageTest, FontCoversEveryCharacterOfTheTexts) {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    const std::string font = std::string(BONBON_DATA_DIR) + "/fonts/wqy-microhei.ttc";
    // The size does not matter for coverage, only whether the face has a glyph. Opening a .ttc
    // this way takes the first face of the collection.
    TTF_Font* face = TTF_OpenFont(font.c_str(), 24);
    ASSERT_NE(face, nullptr) << TTF_GetError();
    const std::string text = ReadShipped("Data/Language.txt");
    // A set reports each character once however often the texts use it, and its first element is
    // the lowest code point.
    std::set<uint32_t> missing;
    for (size_t i = 0; i < text.size();) {
        // UTF-8 decode; the table is checked to be valid UTF-8 by this walk as well.
        auto byte = static_cast<unsigned char>(text[i]);
        // The lead byte tells how many bytes follow, and the mask strips its length bits. For E4
        // B8 AD, extra is 2 and the mask 0x0F, so code goes 0x4, 0x138, 0x4E2D.
        int extra = byte < 0x80 ? 0 : byte < 0xE0 ? 1 : byte < 0xF0 ? 2 : 3;
        uint32_t code = extra == 0 ? byte : byte & (0x3F >> extra);
        ASSERT_LE(i + extra, text.size());
        for (int k = 1; k <= extra; ++k) {
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        i += extra + 1;
        // Control characters such as the line feed are never drawn and need no glyph. The 32-bit
        // query also takes code points above U+FFFF.
        if (code >= 0x20 && !TTF_GlyphIsProvided32(face, code)) missing.insert(code);
    }
    // The font has to be closed while SDL_ttf is still initialised.
    TTF_CloseFont(face);
    TTF_Quit();
    // The count is streamed before std::hex and so stays decimal, while the code point comes out
    // in hex.
    EXPECT_TRUE(missing.empty()) << missing.size() << " characters, first U+" << std::hex
                                 << (missing.empty() ? 0 : *missing.begin());
}

TEST_F(LanguageTest, MissingTextFallsBackToEnglishThenToTheKeyLoggedOncePerKey) {
    // The three rows cover the three outcomes under French: its own text, an empty French cell
    // beside a filled English one, and both empty.
    UseTable(
        "texts,\n"
        "key,English,French,\n"
        "both,Hello,Bonjour,\n"
        "englishOnly,Hello,,\n"
        "nothing,,,\n");
    language().UseLanguage(LanguageType::French);
    // Has to exist before the first lookup, or the entries counted below would be missed.
    engine::LogCapture log;
    EXPECT_EQ(language().Text("both"), "Bonjour");
    EXPECT_EQ(language().Text("englishOnly"), "Hello");
    // Asked a second time on purpose: the text must be the same, but the log count below must stay
    // at 1.
    EXPECT_EQ(language().Text("englishOnly"), "Hello");
    EXPECT_EQ(language().Text("nothing"), "nothing");
    EXPECT_EQ(language().Text("absent"), "absent");
    EXPECT_EQ(language().Text("absent"), "absent");
    EXPECT_EQ(log.Count("englishOnly"), 1);
    EXPECT_EQ(log.Count("'absent'"), 1);
    EXPECT_EQ(log.Count("'nothing'"), 1);
    // A text found in the chosen language logs nothing.
    EXPECT_EQ(log.Count("'both'"), 0);
}

TEST_F(LanguageTest, BarIsACommaAndBreakMarkALineBreak) {
    // A comma ends a field in the table, so a text cannot contain one itself and writes a bar
    // instead.
    UseTable("texts,\nkey,English,\nk,A|B<BR>C,\n");
    EXPECT_EQ(language().Text("k"), "A,B\nC");
}

TEST_F(LanguageTest, ChoiceAtStartFromStoreThenSystemThenEnglish) {
    struct Case {
        std::string stored;
        std::vector<std::string> locales;
        LanguageType expected;
    };
    // An empty stored name means nothing was saved. Stored names must match exactly: "Klingon" and
    // "english" are both passed over, and the system's language decides, giving Korean and German.
    const std::vector<Case> cases = {
        {"German", {"fr"}, LanguageType::German},
        {"", {"it-IT"}, LanguageType::English},
        // Only the first of the system's languages counts: a second one is no wish for it.
        {"", {"it", "ja-JP"}, LanguageType::English},
        {"", {"it-IT", "de-DE"}, LanguageType::English},
        {"", {"ja-JP", "de-DE"}, LanguageType::Japanese},
        {"", {"zh-Hant"}, LanguageType::Traditional_Chinese},
        {"", {"zh_TW"}, LanguageType::Traditional_Chinese},
        {"", {"zh-HK"}, LanguageType::Traditional_Chinese},
        {"", {"zh-CN"}, LanguageType::Simplified_Chinese},
        {"", {"zh"}, LanguageType::Simplified_Chinese},
        {"", {"ko-KR"}, LanguageType::Korean},
        {"", {"fr-CA"}, LanguageType::French},
        {"", {"de_AT.UTF-8"}, LanguageType::German},
        {"", {}, LanguageType::English},
        {"Klingon", {"ko"}, LanguageType::Korean},
        {"english", {"de"}, LanguageType::German},
    };
    for (const Case& c : cases) {
        // SetUp runs once per test, not per case, so the stored language of one case would
        // otherwise decide the next.
        DataManager::Reset(BONBON_DATA_DIR, 1);
        ResetShellState();
        // With nothing stored the key stays absent, and the read at the end of the loop then
        // returns its default "", which equals c.stored.
        if (!c.stored.empty()) DataManager::Get().SaveDBKey("DB_language", c.stored);
        // A fixed list stands in for the machine's locale, so the result is the same wherever the
        // test runs.
        FixedLocale system(c.locales);
        language().LoadLanguage("fonts/wqy-microhei", system);
        // front() on an empty vector is undefined, and one case has no locales.
        const std::string first = c.locales.empty() ? "" : c.locales.front();
        EXPECT_EQ(language().LanguageTp, c.expected) << c.stored << " " << first;
        EXPECT_EQ(language().Language, LanguageName(c.expected)) << c.stored << " " << first;
        // The automatic choice is never stored, and a bad stored name stays as it was.
        EXPECT_EQ(DataManager::Get().GetDBKey("DB_language", ""), c.stored);
    }
}

TEST_F(LanguageTest, PanelChoiceIsStoredStartScreenChoiceIsNot) {
    // SetLanguage switches and saves, while UseLanguage further down only switches, so the saved
    // name stays Korean although French is in use.
    language().SetLanguage(LanguageType::Korean);
    EXPECT_EQ(language().Language, "Korean");
    EXPECT_EQ(language().LanguageTp, LanguageType::Korean);
    EXPECT_EQ(DataManager::Get().GetDBKey("DB_language", ""), "Korean");

    language().UseLanguage(LanguageType::French);
    EXPECT_EQ(language().LanguageTp, LanguageType::French);
    EXPECT_EQ(DataManager::Get().GetDBKey("DB_language", ""), "Korean");
}

TEST_F(LanguageTest, TypographyOnlyForFittedKeys) {
    language().UseLanguage(LanguageType::German);
    EXPECT_LT(language().Typography("Setting_Music", "Public").sizeScale, 1.0f);
    // The second argument matters as well: the same key is scaled smaller for "Down" than for
    // "Public".
    EXPECT_LT(language().Typography("Common_Start", "Down").sizeScale,
              language().Typography("Common_Start", "Public").sizeScale);
    EXPECT_LT(language().Typography("LOADINGTEXT3", "Public").sizeScale, 1.0f);
    EXPECT_LT(language().Typography("Level_Type_4", "Public").sizeScale, 1.0f);
    // A numbered key alone earns no scaling; one without a fitting comes back at exactly 1.
    EXPECT_EQ(language().Typography("Sign_Day1", "Public").sizeScale, 1.0f);
}

TEST_F(LanguageTest, PaletteIsBuiltWhenTheLanguageLoads) {
    FixedLocale system({});
    language().LoadLanguage("fonts/wqy-microhei", system);
    // The colours stand in extra parentheses because the macro would otherwise split its arguments
    // at the commas inside the braces.
    EXPECT_EQ(language().LanguageColor[0], (engine::Color{255, 255, 255, 255}));
    EXPECT_EQ(language().LanguageColor[1], (engine::Color{42, 108, 175, 255}));
    EXPECT_EQ(language().LanguageColor[9], (engine::Color{162, 82, 23, 255}));
}

}  // namespace
}  // namespace bonbon
