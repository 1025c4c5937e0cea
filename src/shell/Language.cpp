/*
 * Settles the language of a run and turns text keys into what labels show. LoadLanguage tries the
 * stored name, then the system locale, then English. UseLanguage sets the name and the number
 * together, because Text finds the table column by name while Typography switches on the number.
 * The longer SetLanguageFont joins both on a node. Labels already set are not revisited, so a
 * change of language shows only once a screen sets its texts again.
 */
#include "shell/Language.h"

#include <cmath>
#include <vector>

#include "core/DataManager.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "shell/SystemLocale.h"

namespace bonbon {
namespace {

constexpr std::string_view kStoredLanguageKey = "DB_language";

constexpr engine::Color FromUnit(double r, double g, double b) {
    // Adding 0.5 before the cut rounds to the nearest step: 0.1647 gives 41.9985, then 42. Inputs
    // must stay within 0 to 1 to fit the byte.
    auto channel = [](double v) { return static_cast<uint8_t>(v * 255.0 + 0.5); };
    return engine::Color{channel(r), channel(g), channel(b), 255};
}

constexpr std::array<engine::Color, 10> kPalette = {
    FromUnit(1.0, 1.0, 1.0),
    FromUnit(0.1647, 0.42352, 0.68627),
    FromUnit(0.019608, 0.470588, 0.235294),
    FromUnit(0.466667, 0.231373, 0.07451),
    FromUnit(0.933333, 0.647059, 0.317647),
    FromUnit(0.368627, 0.811765, 0.25098),
    FromUnit(0.560784, 0.372549, 0.141176),
    FromUnit(0.364706, 0.152941, 0.086275),
    FromUnit(0.576471, 0.27451, 0.07451),
    FromUnit(0.635294, 0.321569, 0.090196),
};

// Keys whose labels sit in tight boxes (buttons, titles) and need fitting per language. A key
// counts when it starts with one of these; "LOADINGTEXT" matches its five tips too.
constexpr std::array<std::string_view, 25> kFittedKeys = {
    "Game_Interface_Pause",
    "Common_Start",
    "Setting_Connect",
    "Setting_ConnectOut",
    "LOADINGTEXT",
    "Game_Interface_Moves",
    "Fail_InterFace_Restart",
    "Setting_Music",
    "Setting_Sound",
    "Setting_On",
    "Setting_Off",
    "Game_Interface_Reset",
    "Game_Interface_Quit",
    "Setting_Set",
    "SKILLBUYTITLE",
    "MessageTitle",
    "Level_Interface_Level",
    "Win_InterFace_Next",
    "Win_InterFace_Share",
    "CELEBRATION",
    "Level_Type_",
    "Win_InterFace_Score",
    "Win_InterFace_HighScore",
    "SKILLREMARK",
    "BUY_MOVE_TITLE",
};

// "LOADINGTEXT" may stand anywhere in the key, the two stems below accept a suffix, and the other
// entries must match whole: "Common_Start" counts, "Common_Start2" does not.
bool IsFittedKey(std::string_view key) {
    if (key.find("LOADINGTEXT") != std::string_view::npos) return true;
    for (std::string_view fitted : kFittedKeys) {
        if (key == fitted) return true;
        // Families whose members carry a number after the stem ("Level_Type_3", "SKILLREMARK2").
        if ((fitted == "Level_Type_" || fitted == "SKILLREMARK") && key.starts_with(fitted)) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::string UnescapeLanguageText(std::string_view cell) {
    std::string out;
    out.reserve(cell.size());
    for (size_t i = 0; i < cell.size();) {
        // Near the end substr returns fewer than four characters, which cannot match, so a cut-off
        // "<BR" is copied as it stands. "a|b<BR>c" becomes "a,b", a line break and "c".
        if (cell.substr(i, 4) == "<BR>") {
            out += '\n';
            i += 4;
        } else {
            out += cell[i] == '|' ? ',' : cell[i];
            ++i;
        }
    }
    return out;
}

void LanguageState::LoadLanguage(std::string font, SystemLocale& system) {
    MyTMP_FontAsset = std::move(font);
    std::string stored = DataManager::Get().GetDBKey(kStoredLanguageKey, "");
    std::optional<LanguageType> chosen;
    if (!stored.empty()) {
        chosen = LanguageFromName(stored);
        if (!chosen) {
            engine::LogOnce("DB_language " + stored,
                            "DB_language: '" + stored + "' is not a language; ignored");
        }
    }
    if (!chosen) {
        // The system's first language is the player's; a later one is only a fallback of the
        // system's own, so an Italian system shows English even with German listed second.
        const std::vector<std::string> locales = system.PreferredLocales();
        if (!locales.empty()) chosen = LanguageFromLocale(locales.front());
    }
    // UseLanguage rather than SetLanguage: a choice taken from the system stays unstored, so the
    // next run asks the system again, and an unknown stored name is not overwritten.
    UseLanguage(chosen.value_or(LanguageType::English));
    LanguageColor = kPalette;
}

void LanguageState::SetLanguage(LanguageType type) {
    UseLanguage(type);
    // The name is stored, not the number, and LanguageFromName must read it back next run;
    // changing a name in LanguageName would lose saved choices as well as the table column.
    DataManager::Get().SaveDBKey(kStoredLanguageKey, LanguageName(type));
}

void LanguageState::UseLanguage(LanguageType type) {
    Language = std::string(LanguageName(type));
    LanguageTp = type;
}

std::string LanguageState::Text(std::string_view key) const {
    const TableRow* row = DataManager::Get().tables.dDataLanguage.Row(key);
    if (row != nullptr) {
        auto cell = row->find(Language);
        if (cell != row->end() && !cell->second.empty()) return UnescapeLanguageText(cell->second);
        // With English as the current language this meets the same missing or empty cell again,
        // and the key itself is returned.
        auto english = row->find(LanguageName(LanguageType::English));
        if (english != row->end() && !english->second.empty()) {
            // The first argument leaves the language out, so a key missing in French and later in
            // German is logged for French only.
            engine::LogOnce(
                "Language text " + std::string(key),
                "Language: no " + Language + " text for '" + std::string(key) + "'; English shown");
            return UnescapeLanguageText(english->second);
        }
    }
    engine::LogOnce("Language text " + std::string(key),
                    "Language: no text for '" + std::string(key) + "'; the key is shown");
    return std::string(key);
}

void LanguageState::SetLanguageFont(engine::Node* element, std::string_view key) const {
    if (element == nullptr) {
        engine::Log("   err SetLanguageFont key=" + std::string(key));
        return;
    }
    element->SetTextString(Text(key));
}

void LanguageState::SetLanguageFont(engine::Node* element, engine::Color _faceColor,
                                    engine::Color /*outlineColor*/, float /*foutline*/,
                                    std::string_view key, std::string_view FontIndex) const {
    if (element == nullptr) {
        engine::Log("   err SetLanguageFont key=" + std::string(key));
        return;
    }
    // Starts from the node's present style so that what is not set below is kept; a node without
    // text gets the default style.
    engine::TextStyle style = element->GetText().value_or(engine::TextStyle{});
    TextTypography look = Typography(key, FontIndex);
    style.text = Text(key);
    style.color = _faceColor;
    // Scales the size the node has now: a fitted key on a label of size 40 becomes 34 in French
    // with "Public".
    style.size *= look.sizeScale;
    element->SetText(std::move(style));
}

// Any FontIndex other than "Down" counts as ordinary text. Button texts get the smaller factor in
// each language, and keys outside the fitted list keep their size and spacing.
TextTypography LanguageState::Typography(std::string_view key, std::string_view FontIndex) const {
    if (!IsFittedKey(key)) return {};
    const bool onButton = FontIndex == "Down";
    switch (LanguageTp) {
        case LanguageType::French:
        case LanguageType::German:
            // Long words: shrink so the label stays inside its box.
            return {onButton ? 0.78f : 0.85f, -0.02f, 0.0f};
        case LanguageType::Simplified_Chinese:
        case LanguageType::Traditional_Chinese:
        case LanguageType::Japanese:
        case LanguageType::Korean:
            // Short ideographic labels look thin at the Latin size: enlarge and space them.
            return {onButton ? 1.05f : 1.1f, 0.05f, 0.1f};
        case LanguageType::English:
            return {onButton ? 0.92f : 1.0f, 0.0f, 0.0f};
    }
    // Reached only when LanguageTp holds a number outside the enumerators; the text then stays
    // unadjusted.
    return {};
}

}  // namespace bonbon
