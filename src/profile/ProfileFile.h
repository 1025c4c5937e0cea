// Where the player's profile lives and how it is opened at start-up. The boot sequence calls
//     DataManager::Get().store = profile::OpenProfile(path given by --profile, or
//                                                     profile::DefaultProfilePath());
// before InitGame runs. The file format and its damage handling belong to engine::SqliteStore.
#pragma once

#include <memory>
#include <string>

#include "engine/KeyValueStore.h"

namespace bonbon::profile {

// The folder of the player's files: $XDG_DATA_HOME/bonbon when that variable holds an absolute
// path, else ~/.local/share/bonbon (or ./bonbon without a home folder).
std::string DefaultDataFolder();

// DefaultDataFolder() + "/profile.db".
std::string DefaultProfilePath();

// Opens the profile file at `path`, creating its folder and the file when absent (a damaged file
// is set aside and a fresh profile starts). When no file can be used at all, logs one line and
// returns an in-memory profile so the game still runs. Day-stamps come from the run's clock.
std::unique_ptr<engine::KeyValueStore> OpenProfile(const std::string& path);

}  // namespace bonbon::profile
