#include "profile/NetworkTime.h"

#include "engine/Log.h"

namespace bonbon::profile {

bool RequestNetworkTime(engine::HttpGet& http, const NetworkTimeSetting& setting) {
    if (setting.url.empty()) return false;
    if (!setting.url.starts_with("https://")) {
        engine::Log("network time: refused '" + setting.url + "': only https:// addresses");
        return false;
    }
    engine::HttpRequest request{setting.url, setting.timeout, setting.caFile};
    http.Start(std::move(request), [url = setting.url](const engine::HttpResponse& answer) {
        if (answer.ok) {
            engine::LogDebug("network time: " + url + " answered (" +
                             std::to_string(answer.body.size()) + " bytes)");
        } else {
            engine::Log("network time: " + url + " failed (" + answer.error + ")");
        }
    });
    return true;
}

}  // namespace bonbon::profile
