// The seven languages of the game, as numbers (`LanguageType`) and as the names used for the
// columns of the "Language" table and for the stored "DB_language". Owns only the mapping between
// the two and the reading of a system locale; choosing and looking up texts is Language's.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace bonbon {

enum class LanguageType : int {
    Simplified_Chinese = 0,
    English = 1,
    Traditional_Chinese = 2,
    Korean = 3,
    French = 4,
    Japanese = 5,
    German = 6,
};

inline constexpr std::array<LanguageType, 7> kAllLanguages = {
    LanguageType::Simplified_Chinese,
    LanguageType::English,
    LanguageType::Traditional_Chinese,
    LanguageType::Korean,
    LanguageType::French,
    LanguageType::Japanese,
    LanguageType::German,
};

// The member name ("Simplified_Chinese", "English", ...).
std::string_view LanguageName(LanguageType type);

// The language whose member name is exactly `name` (case-sensitive), or none.
std::optional<LanguageType> LanguageFromName(std::string_view name);

// The language of a locale tag as the system reports it ("fr", "de-AT", "zh_TW", "zh-Hant-HK"):
// Traditional Chinese for the "Hant" script or the TW, HK and MO regions, Simplified for other
// Chinese; none for a language the game does not ship.
std::optional<LanguageType> LanguageFromLocale(std::string_view locale);

}  // namespace bonbon
