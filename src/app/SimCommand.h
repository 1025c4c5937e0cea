// `bonbon sim`: one level, headless, on the virtual clock, printed as one JSON object. It drives
// the same loader, deal and pieces as the window, with a fresh in-memory profile and the debug
// log kept off stdout. Bad input gives status 2 and one line on `err` naming the file or the
// argument; nothing goes to `out` then. Called by main() with the arguments after "sim".
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace bonbon {

// `defaultDataDir` is used when no --data DIR is given.
int RunSim(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           const std::string& defaultDataDir);
// As above with the in-tree data folder as default.
int RunSim(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace bonbon
