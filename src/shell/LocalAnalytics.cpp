/*
 * Appends events to a file, opening it anew for each one, and drops them until EnableCollection
 * has been called.
 */
#include "shell/LocalAnalytics.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace bonbon {

void LocalAnalytics::LogEvent(std::string_view name, int level) {
    if (!enabled_) return;
    nlohmann::json line = {{"event", std::string(name)}};
    // A level of zero or less leaves the field out.
    if (level > 0) line["level"] = level;
    std::ofstream out(file_, std::ios::app);
    out << line.dump() << '\n';
    if (!out) {
        engine::LogOnce("analytics file " + file_.string(),
                        "Analytics: cannot write " + file_.string());
    }
}

}  // namespace bonbon
