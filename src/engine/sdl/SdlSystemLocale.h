// The device's preferred languages as SDL reports them, as locale tags ("zh-TW", "fr-CA",
// "en"), in the user's order. The mapping of a tag to one of the game's languages is the
// shell's; the app hands this list to it through its SystemLocale interface.
#pragma once

#include <string>
#include <vector>

namespace bonbon::engine {

// SDL_GetPreferredLocales as tags "language" or "language-COUNTRY"; empty when the system
// reports nothing.
std::vector<std::string> SdlPreferredLocales();

}  // namespace bonbon::engine
