#include "app/DesktopServices.h"

#include "engine/sdl/SdlSystemLocale.h"
#include "engine/sdl/SdlUrlOpener.h"
#include "shell/FirebasePushNotificationCtrl.h"
#include "shell/HouseAdService.h"
#include "shell/LocalAnalytics.h"
#include "shell/ServicesState.h"

namespace bonbon {
namespace {

class SdlLocale final : public SystemLocale {
  public:
    std::vector<std::string> PreferredLocales() override { return engine::SdlPreferredLocales(); }
};

// The https-only rule is applied before this by OpenExternalLink, the one way links leave.
class SdlUrlOpener final : public UrlOpener {
  public:
    bool Open(const std::string& url) override { return engine::SdlOpenUrl(url); }
};

}  // namespace

HouseAdService& WireDesktopServices(const DesktopServiceOptions& options) {
    ResetServices();
    ServicesState& services = Services();
    // The store and social addresses and the ad identifiers live in configuration only.
    services.config = ServiceConfig::Load();
    auto ads = std::make_unique<HouseAdService>();
    HouseAdService& house = *ads;
    services.ads = std::move(ads);
    if (!options.profilePath.empty()) {
        services.analytics = std::make_unique<LocalAnalytics>(options.profilePath.parent_path() /
                                                              kAnalyticsFileName);
    }
    services.push = std::make_unique<LocalPushService>();
    if (options.window) services.urlOpener = std::make_unique<SdlUrlOpener>();
    FirebasePushNotificationCtrl().Start(services.push.get());
    return house;
}

std::shared_ptr<SystemLocale> MakeSdlLocale() {
    return std::make_shared<SdlLocale>();
}

}  // namespace bonbon
