/*
 * Fills a ServiceConfig from a JSON resource, reporting problems in the log and not to the caller,
 * who gets a usable object either way.
 */
#include "shell/ServiceConfig.h"

#include <nlohmann/json.hpp>

#include "core/DataManager.h"
#include "engine/Log.h"

namespace bonbon {
namespace {

constexpr std::string_view kResource = "Data/Services";

// An absent member is passed over without a log line; one of the wrong type is logged by name,
// without its value. Both leave `into` unchanged.
void ReadMember(const nlohmann::json& doc, const char* name, std::string& into) {
    auto it = doc.find(name);
    if (it == doc.end()) return;
    if (!it->is_string()) {
        engine::Log("DATA ERROR " + std::string(kResource) + ": member \"" + name +
                    "\" is not a string");
        return;
    }
    into = it->get<std::string>();
}

}  // namespace

ServiceConfig ServiceConfig::Load() {
    ServiceConfig config;
    // DataManager's `resources` must be set before this call.
    auto text = DataManager::Get().resources->LoadText(kResource);
    if (!text) {
        engine::Log("DATA ERROR " + std::string(kResource) + ": file is missing");
        return config;
    }
    // The last argument turns exceptions off: broken text gives a discarded value, which is not an
    // object, so one check covers both cases.
    nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (!doc.is_object()) {
        engine::Log("DATA ERROR " + std::string(kResource) + ": not a JSON object");
        return config;
    }
    ReadMember(doc, "adAppId", config.adAppId);
    ReadMember(doc, "bannerUnitId", config.bannerUnitId);
    ReadMember(doc, "videoUnitId", config.videoUnitId);
    ReadMember(doc, "storeUrl", config.storeUrl);
    ReadMember(doc, "facebookUrl", config.facebookUrl);
    ReadMember(doc, "twitterUrl", config.twitterUrl);
    return config;
}

}  // namespace bonbon
