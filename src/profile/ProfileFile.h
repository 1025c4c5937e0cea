// Where the player's profile lives and how it is opened at start-up. The boot sequence calls
//     DataManager::Get().store = profile::OpenProfile(path given by --profile, or
//                                                     profile::DefaultProfilePath());
// before InitGame runs. The file format and its damage handling belong to engine::SqliteStore,
// the writer that keeps frames from waiting on the file to engine::QueuedStore.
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

// What the player is told about the profile at start.
enum class ProfileState {
    Saved,     // progress is saved as it is made
    NotSaved,  // read-only, unusable or full: this run's progress lives in memory only
    SetAside,  // a damaged file (or another program's) was moved aside; a fresh profile began
};

// Opens the profile file at `path`, creating its folder and the file when absent (a damaged file
// is set aside and a fresh profile starts; one that cannot be written is read, and its writes
// stay in memory). When no file can be used at all, logs one line and returns an in-memory
// profile so the game still runs. Day-stamps come from the run's clock. `state`, when given,
// receives what the player is to be told.
std::unique_ptr<engine::KeyValueStore> OpenProfile(const std::string& path,
                                                   ProfileState* state = nullptr);

}  // namespace bonbon::profile
