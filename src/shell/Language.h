// The language of the run and the text lookup: which of the seven languages is used, the texts
// of the "Language" table (loaded with the other tables), the palette of face and outline colours,
// and the per-key typography adjustments. Held by DataManager as `language`; every screen calls
// SetLanguageFont (or Text) when it opens, the language panel calls SetLanguage, the start screen
// calls UseLanguage. Leaves the drawing of texts (font, outline) to the engine's text nodes, the
// panels themselves to the shell's panel code.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/Geometry.h"
#include "shell/LanguageType.h"

namespace bonbon {

namespace engine {
class Node;
}
class SystemLocale;

// Size and spacing changes a key gets in a language, on top of the element's own style.
struct TextTypography {
    float sizeScale = 1.0f;    // multiplies the element's text size
    float spacing = 0.0f;      // extra character spacing, in text-size units
    float lineSpacing = 0.0f;  // extra line spacing, in text-size units
};

struct LanguageState {
    std::string Language = "English";                 // column of the "Language" table
    LanguageType LanguageTp = LanguageType::English;  // the same language, as a number
    std::string MyTMP_FontAsset;                    // font resource handed over by the first screen
    std::array<engine::Color, 10> LanguageColor{};  // palette, built by LoadLanguage

    // Keeps the font, takes the stored "DB_language" when it names one of the seven languages
    // (anything else is ignored and left as it is), else the system's first locale when the
    // game ships it, else English; builds the palette. The automatic choice is not stored.
    void LoadLanguage(std::string font, SystemLocale& system);

    // The language panel's choice: becomes the current language and is stored as "DB_language".
    void SetLanguage(LanguageType type);
    // The start screen's buttons: the current language for this run, not stored.
    void UseLanguage(LanguageType type);

    // The text of `key` in the current language with "<BR>" turned into a line break and "|"
    // into a comma. A cell that is missing or empty falls back to the row's "English" cell, then
    // to the key itself; each fallback is logged once per key.
    std::string Text(std::string_view key) const;

    // Plain form: sets the element's text from `key`; a null element logs
    // "   err SetLanguageFont key=<key>".
    void SetLanguageFont(engine::Node* element, std::string_view key) const;
    // Outlined form: also sets the face colour and applies the key's typography for the current
    // language and style (`FontIndex` "Public" for ordinary texts, "Down" for button texts).
    // The engine's text nodes draw no outline, so `outlineColor` and `foutline` only travel along.
    void SetLanguageFont(engine::Node* element, engine::Color _faceColor,
                         engine::Color outlineColor, float foutline, std::string_view key,
                         std::string_view FontIndex) const;

    // The adjustment of `key` for the current `LanguageTp` and style (none for ordinary keys).
    TextTypography Typography(std::string_view key, std::string_view FontIndex) const;
};

// Applies the text escapes of the table: "<BR>" is a line break and "|" stands for a comma.
std::string UnescapeLanguageText(std::string_view cell);

}  // namespace bonbon
