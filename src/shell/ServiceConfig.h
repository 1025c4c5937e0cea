// The configuration of the online services: application and ad unit identifiers and the store
// and social addresses, read from the resource "Data/Services" (a JSON object of strings). They
// live only in configuration, never in code, and are never written to the log. Read by the app
// when it wires the services and by the links (StoreLinks).
#pragma once

#include <string>

namespace bonbon {

struct ServiceConfig {
    std::string adAppId;       // advertising application identifier
    std::string bannerUnitId;  // ad unit of the top banner
    std::string videoUnitId;   // ad unit of the rewarded videos
    std::string storeUrl;      // the game's store page (rate panel)
    std::string facebookUrl;   // the maker's social pages (settings panel)
    std::string twitterUrl;

    // Reads "Data/Services"; a missing or malformed file, or a member that is not a string,
    // leaves the values empty and logs one line naming the file and the problem.
    static ServiceConfig Load();
};

}  // namespace bonbon
