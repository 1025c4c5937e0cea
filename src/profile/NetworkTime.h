// The network time request of start-up. Its answer is not used by any rule (the day always comes
// from the device clock, which is also the fallback when the service fails); the request only
// reaches out to the time service when an address is configured ("timeServiceUrl" and
// "timeServiceTimeoutMs" of the resource "Data/Services"), and never holds up start-up: it runs
// on an HttpGet worker and its answer (or failure) is one log line on the main loop.
#pragma once

#include <chrono>
#include <string>

#include "engine/HttpGet.h"

namespace bonbon::profile {

struct NetworkTimeSetting {
    std::string url;                          // the time service; "" (default) sends nothing
    std::chrono::milliseconds timeout{5000};  // whole request
    std::string caFile;                       // extra trusted certificates (tests)
};

// The setting of "Data/Services": no address when the file or the member is missing; a member of
// the wrong kind, or a timeout outside 100 ms to 60 s, is one line naming the file and the member.
NetworkTimeSetting LoadNetworkTimeSetting();

// Starts the request on `http` unless the address is empty; an address that is not https:// is
// refused with one log line. Returns true when a request was started.
bool RequestNetworkTime(engine::HttpGet& http, const NetworkTimeSetting& setting);

}  // namespace bonbon::profile
