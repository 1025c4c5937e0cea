#include "profile/FileManager.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/Log.h"
#include "profile/ProfileFile.h"

namespace bonbon::profile {
namespace {

namespace fs = std::filesystem;

bool IsBareName(std::string_view name) {
    if (name.empty() || name.size() > 64 || name.find("..") != std::string_view::npos) {
        return false;
    }
    if (name == ".") return false;
    for (char c : name) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                        (c >= '0' && c <= '9') || c == '_' || c == '.' || c == '-';
        if (!ok) return false;
    }
    return true;
}

std::string ErrnoText() {
    return std::strerror(errno);
}

// Writes all of `text` to `fd`; false on the first failed write.
bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        text.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

bool MakeFolder(const std::string& path) {
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    return !ec;
}

}  // namespace

FileManager::FileManager() : folder_(DefaultDataFolder()) {}

FileManager& FileManager::Get() {
    static FileManager instance;
    return instance;
}

std::optional<std::string> FileManager::Resolve(std::string_view dir, std::string_view name,
                                                std::string_view action) const {
    if ((!dir.empty() && !IsBareName(dir)) || !IsBareName(name)) {
        engine::Log("files: refused to " + std::string(action) + " '" + std::string(dir) +
                    (dir.empty() ? "" : "/") + std::string(name) +
                    "': only a plain file name inside the data folder is allowed");
        return std::nullopt;
    }
    std::string path = folder_;
    if (!dir.empty()) {
        path += "/" + std::string(dir);
        // A folder that is a link would lead outside the data folder.
        std::error_code ec;
        if (fs::is_symlink(path, ec)) {
            engine::Log("files: refused to " + std::string(action) + " in " + path +
                        ": it is a link, not a folder of the data folder");
            return std::nullopt;
        }
    }
    return path + "/" + std::string(name);
}

bool FileManager::SaveUserData(std::string_view fileName, std::string_view text,
                               std::string_view dir, bool) {
    const auto path = Resolve(dir, fileName, "save");
    if (!path) return false;
    // The new text goes to a temporary file of its own in the same folder (made exclusively
    // under a fresh name, so no file or link already there is ever written through), reaches
    // the disk, and only then replaces the old file in one rename, which replaces a link at the
    // name itself and never what it points at: a crash leaves either the old or the new file.
    std::string temp = *path + ".tmp-XXXXXX";
    std::string failure;
    bool made = false;
    if (!MakeFolder(*path)) {
        failure = "cannot create its folder";
    } else {
        const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
        made = fd >= 0;
        if (fd < 0) {
            failure = ErrnoText();
        } else {
            const bool written = ::fchmod(fd, 0644) == 0 && WriteAll(fd, text) && ::fsync(fd) == 0;
            if (!written) failure = ErrnoText();
            if (::close(fd) != 0 && written) failure = ErrnoText();
            if (failure.empty() && ::rename(temp.c_str(), path->c_str()) != 0) {
                failure = ErrnoText();
            }
        }
    }
    if (failure.empty()) return true;
    if (made) ::unlink(temp.c_str());
    engine::Log("files: cannot save " + *path + " (" + failure + ")");
    return false;
}

bool FileManager::CreateFile(std::string_view dir, std::string_view name, std::string_view text) {
    const auto path = Resolve(dir, name, "write");
    if (!path) return false;
    bool ok = MakeFolder(*path);
    if (ok) {
        // A link at the name is refused (ELOOP), never appended through.
        const int fd =
            ::open(path->c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0644);
        ok = fd >= 0 && WriteAll(fd, text);
        if (fd >= 0 && ::close(fd) != 0) ok = false;
    }
    if (!ok) engine::Log("files: cannot write " + *path + " (" + ErrnoText() + ")");
    return ok;
}

bool FileManager::DeleteFile(std::string_view dir, std::string_view name) {
    const auto path = Resolve(dir, name, "delete");
    if (!path) return false;
    if (::unlink(path->c_str()) == 0 || errno == ENOENT) return true;
    engine::Log("files: cannot delete " + *path + " (" + ErrnoText() + ")");
    return false;
}

std::optional<std::vector<std::string>> FileManager::LoadFile(std::string_view name) {
    const auto path = Resolve("", name, "read");
    if (!path) return std::nullopt;
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(*path, ec);
    if (status.type() == fs::file_type::not_found) {
        // Only a file that does not exist at all is created; anything else is left untouched.
        MakeFolder(*path);
        const int fd = ::open(path->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0) ::close(fd);
        return std::nullopt;
    }
    std::ifstream in;
    if (status.type() == fs::file_type::regular) in.open(*path, std::ios::binary);
    if (!in.is_open()) {
        engine::Log("files: cannot read " + *path + "; leaving it as it is");
        return std::nullopt;
    }
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
    }
    if (in.bad()) {
        engine::Log("files: cannot read " + *path + "; leaving it as it is");
        return std::nullopt;
    }
    return lines;
}

std::string FileManager::getPathUrl(std::string_view packageFolder, int runSystem) {
    if (runSystem != 0) return "file://" + std::string(packageFolder) + "/";
    return "jar:file://" + std::string(packageFolder) + "!/assets/";
}

}  // namespace bonbon::profile
