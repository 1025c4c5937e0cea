// Small text files in the player's data folder, written by the level writer and the level
// editor. Every name is a bare file name ([A-Za-z0-9_.-], 1 to 64 characters, not "." or "..")
// and every folder either "" (the data folder itself) or such a bare name inside it; anything
// else is refused with one log line, so no caller can reach outside the data folder; no write
// follows a link (a folder that is a link is refused). Saving goes through a temporary file of
// its own and a rename, so a crash never leaves half a file. Owns no content.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bonbon::profile {

class FileManager {
  public:
    static FileManager& Get();

    // The persistent data folder (DefaultDataFolder() until set).
    void SetDataFolder(std::string folder) { folder_ = std::move(folder); }
    const std::string& DataFolder() const { return folder_; }

    // Replaces dir/fileName with `text` (dir "" = the data folder, created when absent). Returns
    // false, after one log line, when the name is refused or the file cannot be written; the old
    // file is then left as it was. `refresh` has no effect.
    bool SaveUserData(std::string_view fileName, std::string_view text, std::string_view dir = "",
                      bool refresh = false);
    // Appends `text` to dir/name, creating the file when absent.
    bool CreateFile(std::string_view dir, std::string_view name, std::string_view text);
    // Deletes dir/name; false when refused or when it could not be deleted (absent is fine).
    bool DeleteFile(std::string_view dir, std::string_view name);
    // The lines of the data folder's file `name`. When there is no such file an empty one is
    // created; that, a file that exists but cannot be read, and a refused name give no list.
    std::optional<std::vector<std::string>> LoadFile(std::string_view name);

    // The URL of the shipped data folder `packageFolder`: "file://<folder>/" on the desktop
    // (`runSystem` not 0), the phone package form "jar:file://<folder>!/assets/" otherwise.
    static std::string getPathUrl(std::string_view packageFolder, int runSystem);

  private:
    FileManager();
    std::optional<std::string> Resolve(std::string_view dir, std::string_view name,
                                       std::string_view action) const;

    std::string folder_;
};

}  // namespace bonbon::profile
