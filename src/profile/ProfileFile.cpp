/*
 * Works out the profile's path from the environment and opens the store behind it. A writable file
 * is wrapped in a QueuedStore, a read-only one is returned as it is, and a failed open is replaced
 * by a MemoryStore.
 */
#include "profile/ProfileFile.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "core/DataManager.h"
#include "engine/Log.h"
#include "engine/QueuedStore.h"
#include "engine/SqliteStore.h"

namespace bonbon::profile {

std::string DefaultDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative path is ignored here and the choice falls to HOME.
    if (xdg != nullptr && xdg[0] == '/') return std::string(xdg) + "/bonbon";
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') return std::string(home) + "/.local/share/bonbon";
    return "bonbon";
}

std::string DefaultProfilePath() {
    return DefaultDataFolder() + "/profile.db";
}

std::unique_ptr<engine::KeyValueStore> OpenProfile(const std::string& path, ProfileState* state) {
    using Opened = engine::SqliteStore::Opened;
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code ec;
    // A bare file name has no parent folder to create. The error_code form does not throw, so
    // after a failure the open below still decides the outcome.
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    Opened how = Opened::Writable;
    auto file = engine::SqliteStore::Open(path, *DataManager::Get().profile.clock, &how);
    // Provisional: the branches below change it to NotSaved when the file is missing or read-only.
    ProfileState told = how == Opened::SetAside ? ProfileState::SetAside : ProfileState::Saved;
    std::unique_ptr<engine::KeyValueStore> store;
    if (!file) {
        engine::Log("profile: " + path +
                    " is unusable; this run keeps its progress in memory only");
        told = ProfileState::NotSaved;
        store = std::make_unique<engine::MemoryStore>();
    } else if (file->ReadOnly()) {
        told = ProfileState::NotSaved;
        store = std::move(file);
    } else {
        store = std::make_unique<engine::QueuedStore>(std::move(file));
    }
    if (state != nullptr) *state = told;
    return store;
}

}  // namespace bonbon::profile
