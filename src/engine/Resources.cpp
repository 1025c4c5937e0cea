/*
 * Turns resource names into paths below the data folder and reads whole files. LoadText passes the
 * name to Find, which vets it and probes file endings, then hands the path to ReadWholeFile, which
 * works on one open descriptor. Failures come back as an empty optional, with the reason in
 * `problem` when the caller gave one.
 */
#include "engine/Resources.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <vector>

namespace bonbon::engine {
namespace {

// Judges the text alone, without touching the disk. Parts are compared whole, so "a..b" passes
// while "a/../b" is refused even though it would end up back inside the folder.
bool IsSafeRelativeName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) {
        return false;
    }
    for (const auto& part : std::filesystem::path(name)) {
        if (part == "..") return false;
    }
    return true;
}

std::string TooLarge() {
    return "is larger than " + std::to_string(kMaxFileBytes >> 20) + " MB";
}

}  // namespace

std::optional<std::filesystem::path> Resources::Find(std::string_view name) const {
    if (!IsSafeRelativeName(name)) return std::nullopt;
    // The order decides between files that share a name: with x.txt and x.json both present, "x"
    // gives x.txt. The empty ending comes first so that a name already carrying its ending matches
    // as it stands.
    static constexpr std::array<std::string_view, 9> kEndings = {
        "", ".txt", ".json", ".svg", ".png", ".ogg", ".wav", ".ttf", ".ttc"};
    std::error_code ec;
    for (auto ending : kEndings) {
        std::filesystem::path candidate = root_ / (std::string(name) + std::string(ending));
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view name, std::string* problem) const {
    auto path = Find(name);
    if (!path) {
        if (problem != nullptr) *problem = "missing";
        return std::nullopt;
    }
    return ReadWholeFile(*path, problem);
}

std::optional<std::filesystem::path> Resources::FindFont() const {
    std::error_code ec;
    std::vector<std::filesystem::path> fonts;
    // With `ec` passed, a missing fonts folder yields an end iterator instead of an exception, so
    // the loop is skipped and the system font is tried.
    for (const auto& entry : std::filesystem::directory_iterator(root_ / "fonts", ec)) {
        const auto ending = entry.path().extension();
        if (entry.is_regular_file(ec) && (ending == ".ttf" || ending == ".ttc")) {
            fonts.push_back(entry.path());
        }
    }
    // Directory order is unspecified; taking the smallest path makes the choice repeatable.
    if (!fonts.empty()) return *std::min_element(fonts.begin(), fonts.end());
    const std::filesystem::path system = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    if (std::filesystem::is_regular_file(system, ec)) return system;
    return std::nullopt;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::string* problem) {
    auto refuse = [problem](std::string why) -> std::optional<std::string> {
        if (problem != nullptr) *problem = std::move(why);
        return std::nullopt;
    };
    // Opened without waiting, so a FIFO or a device answers at once instead of blocking; the
    // checks then look at what was opened, not at what the name pointed to a moment before.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return refuse("cannot be opened");
    // Closes the descriptor on every way out below, early refusals included.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0) return refuse("cannot be read");
    if (!S_ISREG(info.st_mode)) return refuse("is not a regular file");
    // Checked before the reserve below, which trusts this size for its allocation.
    if (info.st_size > static_cast<off_t>(kMaxFileBytes)) return refuse(TooLarge());
    std::string text;
    text.reserve(static_cast<size_t>(info.st_size));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            // A signal interrupted the read before any data arrived, so it is simply tried again.
            if (errno == EINTR) continue;
            return refuse("cannot be read");
        }
        // A file that grows while it is read is held to the same limit.
        if (text.size() + static_cast<size_t>(got) > kMaxFileBytes) return refuse(TooLarge());
        text.append(buffer, static_cast<size_t>(got));
    }
    return text;
}

}  // namespace bonbon::engine
