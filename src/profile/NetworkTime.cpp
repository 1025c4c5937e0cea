/*
 * Reads the time service's address and timeout from a resource and starts one request with them.
 * An empty url stands for no request, so missing data and faulty members alike let start-up go on
 * without one.
 */
#include "profile/NetworkTime.h"

#include <nlohmann/json.hpp>

#include "core/DataManager.h"
#include "engine/Log.h"

namespace bonbon::profile {

NetworkTimeSetting LoadNetworkTimeSetting() {
    static constexpr std::string_view kResource = "Data/Services";
    NetworkTimeSetting setting;
    auto text = DataManager::Get().resources->LoadText(kResource);
    if (!text) return setting;
    // With exceptions off, broken JSON gives a discarded value, which is not an object and so ends
    // at the next check.
    const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (!doc.is_object()) return setting;  // the services' own reader names this fault
    auto fault = [&](const char* member, const char* problem) {
        engine::Log("DATA ERROR " + std::string(kResource) + ": member \"" + member + "\" " +
                    problem + "; no network time request");
        // A fresh setting, not the one being filled: a bad timeout also drops the url already
        // read.
        return NetworkTimeSetting{};
    };
    if (auto url = doc.find("timeServiceUrl"); url != doc.end()) {
        if (!url->is_string()) return fault("timeServiceUrl", "is not a string");
        setting.url = url->get<std::string>();
    }
    if (auto timeout = doc.find("timeServiceTimeoutMs"); timeout != doc.end()) {
        // The type test comes first, so 5000.5 or a quoted number is refused before the range is
        // compared.
        if (!timeout->is_number_integer() || *timeout < 100 || *timeout > 60000) {
            return fault("timeServiceTimeoutMs", "is not a whole number of 100 to 60000");
        }
        setting.timeout = std::chrono::milliseconds(timeout->get<int>());
    }
    return setting;
}

bool RequestNetworkTime(engine::HttpGet& http, const NetworkTimeSetting& setting) {
    if (setting.url.empty()) return false;
    if (!setting.url.starts_with("https://")) {
        engine::Log("network time: refused '" + setting.url + "': only https:// addresses");
        return false;
    }
    engine::HttpRequest request{setting.url, setting.timeout, setting.caFile};
    // The callback keeps its own copy of the url, since the answer can arrive after `setting` is
    // gone.
    http.Start(std::move(request), [url = setting.url](const engine::HttpResponse& answer) {
        if (answer.ok) {
            engine::LogDebug("network time: " + url + " answered (" +
                             std::to_string(answer.body.size()) + " bytes)");
        } else {
            engine::Log("network time: " + url + " failed (" + answer.error +
                        "); the day comes from the device clock");
        }
    });
    return true;
}

}  // namespace bonbon::profile
