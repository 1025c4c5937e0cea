// Text and file resources by resource name, from the data folder. A resource name is the path
// below the data folder without its file ending ("Data/GameObj", "Data/level/lv12_1"); the file
// on disk carries one of a few endings (.txt for tables, .json for levels and configuration,
// .svg for pictures, .ogg/.wav for sound, .ttf/.ttc for fonts), which this lookup adds.
// Names are resolved strictly inside the data folder: a name that could leave it is refused.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace bonbon::engine {

class Resources {
  public:
    explicit Resources(std::filesystem::path root) : root_(std::move(root)) {}

    const std::filesystem::path& Root() const { return root_; }

    // The file that holds the resource, or none (missing, or a name that is not a plain
    // relative path: absolute, empty, or containing "..").
    std::optional<std::filesystem::path> Find(std::string_view name) const;

    // The resource's whole text, or none when it is missing, unreadable or refused (see
    // ReadWholeFile); `problem`, when given, receives the reason ("missing", "is larger ...").
    std::optional<std::string> LoadText(std::string_view name,
                                        std::string* problem = nullptr) const;

    // The font texts are drawn with: the first .ttf/.ttc file in the data folder's "fonts/"
    // (by name), else the system's WenQuanYi Micro Hei (Latin, Cyrillic and CJK), else none.
    std::optional<std::filesystem::path> FindFont() const;

  private:
    std::filesystem::path root_;
};

// No file the game reads (tables, levels, configuration) comes near this; a larger one is
// refused before it can fill the memory.
inline constexpr size_t kMaxFileBytes = size_t{16} << 20;

// Reads a whole regular file of at most kMaxFileBytes; none when it cannot be opened or read, is
// not a regular file (a FIFO, a device, a folder: refused without waiting on it) or is larger.
// `problem`, when given, receives the reason ("is not a regular file").
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path,
                                         std::string* problem = nullptr);

}  // namespace bonbon::engine
