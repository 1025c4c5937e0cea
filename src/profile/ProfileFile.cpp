#include "profile/ProfileFile.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "core/DataManager.h"
#include "engine/Log.h"
#include "engine/SqliteStore.h"

namespace bonbon::profile {

std::string DefaultDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && xdg[0] == '/') return std::string(xdg) + "/bonbon";
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') return std::string(home) + "/.local/share/bonbon";
    return "bonbon";
}

std::string DefaultProfilePath() {
    return DefaultDataFolder() + "/profile.db";
}

std::unique_ptr<engine::KeyValueStore> OpenProfile(const std::string& path) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code ec;
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    if (auto store = engine::SqliteStore::Open(path, *DataManager::Get().profile.clock)) {
        return store;
    }
    engine::Log("profile: " + path + " is unusable; this run keeps its progress in memory only");
    return std::make_unique<engine::MemoryStore>();
}

}  // namespace bonbon::profile
