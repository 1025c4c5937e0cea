/*
 * Maps languages to their names and back, and reads a system locale tag. LanguageFromName searches
 * through LanguageName, so the names are written in one place only. LanguageFromLocale lower-cases
 * and splits the tag, takes the language from the first subtag and looks at the others only for
 * Chinese.
 */
#include "shell/LanguageType.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace bonbon {

std::string_view LanguageName(LanguageType type) {
    switch (type) {
        case LanguageType::Simplified_Chinese:
            return "Simplified_Chinese";
        case LanguageType::English:
            return "English";
        case LanguageType::Traditional_Chinese:
            return "Traditional_Chinese";
        case LanguageType::Korean:
            return "Korean";
        case LanguageType::French:
            return "French";
        case LanguageType::Japanese:
            return "Japanese";
        case LanguageType::German:
            return "German";
    }
    // Only a number outside the enumerators gets here.
    return "English";
}

std::optional<LanguageType> LanguageFromName(std::string_view name) {
    for (LanguageType type : kAllLanguages) {
        if (LanguageName(type) == name) return type;
    }
    return std::nullopt;
}

std::optional<LanguageType> LanguageFromLocale(std::string_view locale) {
    // Subtags are separated by '-' (BCP 47) or '_' (POSIX); case varies between systems.
    std::vector<std::string> parts;
    std::string part;
    for (char c : locale) {
        if (c == '-' || c == '_' || c == '.' || c == '@') {
            parts.push_back(part);
            part.clear();
            // The subtag before the mark is already stored: "zh_TW.UTF-8" leaves "zh" and "tw",
            // and the encoding is never read.
            if (c == '.' || c == '@') break;  // encoding or modifier of a POSIX locale
        } else {
            // The cast matters: tolower is undefined for a negative char.
            part += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    // The last subtag has no separator after it to store it.
    if (!part.empty()) parts.push_back(part);
    if (parts.empty()) return std::nullopt;
    const std::string& language = parts[0];
    if (language == "zh") {
        // Plain "zh" has no further subtags, so it comes out Simplified.
        bool traditional = std::any_of(parts.begin() + 1, parts.end(), [](const std::string& p) {
            return p == "hant" || p == "tw" || p == "hk" || p == "mo";
        });
        return traditional ? LanguageType::Traditional_Chinese : LanguageType::Simplified_Chinese;
    }
    if (language == "en") return LanguageType::English;
    if (language == "ko") return LanguageType::Korean;
    if (language == "fr") return LanguageType::French;
    if (language == "ja") return LanguageType::Japanese;
    if (language == "de") return LanguageType::German;
    return std::nullopt;
}

}  // namespace bonbon
