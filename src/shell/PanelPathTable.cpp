/*
 * Turns JSON text into a map from panel kind to layout path, checking the shape at each level
 * before reading it. A malformed document yields an empty map, while a bad entry is logged and
 * skipped so that the rest still count.
 */
#include "shell/PanelPathTable.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace bonbon {

std::map<UIPanelType, std::string> ParsePanelPathTable(std::string_view text,
                                                       std::string_view source) {
    std::map<UIPanelType, std::string> paths;
    const std::string where(source);
    // The false argument turns off parse exceptions; bad text comes back as a discarded value,
    // which the next test catches.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("infoList") ||
        !doc["infoList"].is_array()) {
        engine::Log("DATA ERROR " + where + ": not an object with an \"infoList\" array");
        return paths;
    }
    int index = -1;
    for (const auto& entry : doc["infoList"]) {
        // Counted before any skip, so the logged index is the entry's zero-based place in the
        // array: a bad third entry is reported as infoList[2].
        ++index;
        const std::string at = where + " infoList[" + std::to_string(index) + "]";
        if (!entry.is_object() || !entry.contains("panelTypeString") ||
            !entry["panelTypeString"].is_string() || !entry.contains("path") ||
            !entry["path"].is_string()) {
            engine::Log("DATA ERROR " + at + ": needs string members panelTypeString and path");
            continue;
        }
        UIPanelInfo info{entry["panelTypeString"].get<std::string>(),
                         entry["path"].get<std::string>()};
        auto type = PanelTypeFromName(info.panelTypeString);
        if (!type) {
            engine::Log("DATA ERROR " + at + ": '" + info.panelTypeString +
                        "' is no panel kind; entry skipped");
            continue;
        }
        info.panelType = *type;
        // emplace leaves an existing key untouched, and its false result reveals the duplicate.
        if (!paths.emplace(info.panelType, info.path).second) {
            engine::Log("DATA ERROR " + at + ": panel kind " + info.panelTypeString +
                        " listed twice; the first path is kept");
        }
    }
    return paths;
}

}  // namespace bonbon
