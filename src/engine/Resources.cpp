#include "engine/Resources.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>
#include <vector>

namespace bonbon::engine {
namespace {

bool IsSafeRelativeName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) {
        return false;
    }
    for (const auto& part : std::filesystem::path(name)) {
        if (part == "..") return false;
    }
    return true;
}

}  // namespace

std::optional<std::filesystem::path> Resources::Find(std::string_view name) const {
    if (!IsSafeRelativeName(name)) return std::nullopt;
    static constexpr std::array<std::string_view, 9> kEndings = {
        "", ".txt", ".json", ".svg", ".png", ".ogg", ".wav", ".ttf", ".ttc"};
    std::error_code ec;
    for (auto ending : kEndings) {
        std::filesystem::path candidate = root_ / (std::string(name) + std::string(ending));
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view name) const {
    auto path = Find(name);
    if (!path) return std::nullopt;
    return ReadWholeFile(*path);
}

std::optional<std::filesystem::path> Resources::FindFont() const {
    std::error_code ec;
    std::vector<std::filesystem::path> fonts;
    for (const auto& entry : std::filesystem::directory_iterator(root_ / "fonts", ec)) {
        const auto ending = entry.path().extension();
        if (entry.is_regular_file(ec) && (ending == ".ttf" || ending == ".ttc")) {
            fonts.push_back(entry.path());
        }
    }
    if (!fonts.empty()) return *std::min_element(fonts.begin(), fonts.end());
    const std::filesystem::path system = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    if (std::filesystem::is_regular_file(system, ec)) return system;
    return std::nullopt;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

}  // namespace bonbon::engine
