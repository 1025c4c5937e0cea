// The online services of the run, reached through Services() (not DataManager: their objects
// are compiled in the shell, below which DataManager sits): the service
// implementations the app wired (null until then: no banner, no video, no analytics), their
// configuration, the rewarded-video dispatcher, the pay manager and the analytics start-up.
// Plain ownership; the behaviour lives in the classes named here.
#pragma once

#include <memory>

#include "shell/MyFirebaseAnalytics.h"
#include "shell/OnlineServices.h"
#include "shell/PayManager.h"
#include "shell/RewardedVideoDispatcher.h"
#include "shell/ServiceConfig.h"

namespace bonbon {

struct ServicesState {
    std::unique_ptr<AdService> ads;
    std::unique_ptr<AnalyticsService> analytics;
    std::unique_ptr<PushService> push;
    std::unique_ptr<UrlOpener> urlOpener;
    ServiceConfig config;
    std::unique_ptr<PayManager> pay = std::make_unique<PayManager>();
    std::unique_ptr<RewardedVideoDispatcher> videos = std::make_unique<RewardedVideoDispatcher>();
    MyFirebaseAnalytics analyticsStart;

    // Connects the dispatcher to `ads` and pays through `pay`.
    void AttachVideos() {
        PayManager* payManager = pay.get();
        videos->Attach(ads.get(), [payManager](const std::string& placement) {
            payManager->VideoCallBack(placement);
        });
    }
};

// The run's services; ResetServices() puts them back to nothing wired (tests, a new boot).
ServicesState& Services();
void ResetServices();

}  // namespace bonbon
