// Analytics start-up and the one event the game sends. Analytics stays off until the player has
// accepted the terms at first start ("DB_Anewuser" = 1); then it asks the service whether it can
// run and, when it can, enables collection. The level-start event carries the event name and the
// level number, nothing else. Owned by DataManager's `services`; started by the boot scene and
// again by the terms prompt when the player accepts.
#pragma once

#include "shell/OnlineServices.h"

namespace bonbon {

class MyFirebaseAnalytics {
  public:
    static constexpr int kAvailable = 0;
    static constexpr int kUnavailableOther = 7;

    int dependencyStatus = kUnavailableOther;  // the service's last answer
    bool firebaseInitialized = false;          // collection is on

    // Starts analytics through `service` once the terms are accepted; before that does nothing.
    void Start(AnalyticsService* service);
    // The terms prompt's accept: stores "DB_Anewuser" = 1 (when not yet stored) and starts
    // analytics.
    void AcceptTerms(AnalyticsService* service);
    // The game screen's level-start event (sent only while collection is on).
    void LogLevelStart(int level);

  private:
    AnalyticsService* service_ = nullptr;
    bool asked_ = false;
};

}  // namespace bonbon
