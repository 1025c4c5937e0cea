// Where the device's preferred languages come from. The window build wires SDL's preferred
// locales; tests and the headless faces give a fixed list. Language reads it once, when no
// language is stored in the profile.
#pragma once

#include <string>
#include <vector>

namespace bonbon {

class SystemLocale {
  public:
    virtual ~SystemLocale() = default;
    // Locale tags in the user's order of preference ("fr-CA", "zh-Hant", "en"); may be empty.
    virtual std::vector<std::string> PreferredLocales() = 0;
};

// A fixed list (tests, `bonbon sim`, a system that reports nothing).
class FixedLocale final : public SystemLocale {
  public:
    explicit FixedLocale(std::vector<std::string> locales) : locales_(std::move(locales)) {}
    std::vector<std::string> PreferredLocales() override { return locales_; }

  private:
    std::vector<std::string> locales_;
};

}  // namespace bonbon
