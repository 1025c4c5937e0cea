#include "engine/Resources.h"

#include <array>
#include <fstream>
#include <sstream>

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

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

}  // namespace bonbon::engine
