/*
 * Copies SDL's locale array into strings the caller owns, then frees it.
 */
#include "engine/sdl/SdlSystemLocale.h"

#include <SDL.h>

namespace bonbon::engine {

std::vector<std::string> SdlPreferredLocales() {
    std::vector<std::string> tags;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    // An entry with a null language ends the array; a null array skips the loop.
    for (const SDL_Locale* l = locales; l && l->language; ++l) {
        std::string tag = l->language;
        if (l->country) tag += std::string("-") + l->country;
        tags.push_back(std::move(tag));
    }
    SDL_free(locales);
    return tags;
}

}  // namespace bonbon::engine
