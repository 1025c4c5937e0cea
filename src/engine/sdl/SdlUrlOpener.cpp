/*
 * Turns SDL's zero-for-success result into true; otherwise logs the address with SDL's error text.
 */
#include "engine/sdl/SdlUrlOpener.h"

#include <SDL.h>

#include "engine/Log.h"

namespace bonbon::engine {

bool SdlOpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log("OpenURL failed for '" + url + "': " + SDL_GetError());
    return false;
}

}  // namespace bonbon::engine
