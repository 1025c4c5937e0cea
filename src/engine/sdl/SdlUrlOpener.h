// Hands a web address to the system's browser or store through SDL_OpenURL. It checks nothing
// about the address: which addresses may leave the game is decided once, by the caller
// (the shell's outside-link check), before it gets here.
#pragma once

#include <string>

namespace bonbon::engine {

// Opens `url` with the system's handler; false and one log line when the system refused.
bool SdlOpenUrl(const std::string& url);

}  // namespace bonbon::engine
