/*
 * Turns analytics on in two steps, the player's consent and then the service's own answer, and
 * holds back the level event until both are given. Start may be called repeatedly: it does nothing
 * until consent is stored, then asks the service a single time.
 */
#include "shell/MyFirebaseAnalytics.h"

#include "core/DataManager.h"
#include "engine/Log.h"

namespace bonbon {
namespace {

std::string StatusName(int status) {
    switch (status) {
        case 1:
            return "UnavailableDisabled";
        case 2:
            return "UnavailableInvalid";
        case 3:
            return "UnavilableMissing";
        case 4:
            return "UnavailablePermission";
        case 5:
            return "UnavailableUpdaterequired";
        case 6:
            return "UnavailableUpdating";
        case 7:
            return "UnavailableOther";
        default:
            return std::to_string(status);
    }
}

}  // namespace

void MyFirebaseAnalytics::Start(AnalyticsService* service) {
    if (service == nullptr || asked_) return;
    // Returning before asked_ is set leaves a later Start free to ask once the terms are accepted.
    if (DataManager::Get().GetDBKey("DB_Anewuser", 0) != 1) return;
    service_ = service;
    asked_ = true;
    // The callback captures this, so the object must outlive the answer. After a refusal asked_
    // stays set, so the service is not asked again.
    service_->CheckDependencies([this](int status) {
        dependencyStatus = status;
        if (status == kAvailable) {
            engine::LogDebug("Enabling data collection.");
            service_->EnableCollection();
            firebaseInitialized = true;
        } else {
            engine::Log("Could not resolve all Firebase dependencies: " + StatusName(status));
        }
    });
}

void MyFirebaseAnalytics::AcceptTerms(AnalyticsService* service) {
    // The answer is written once; a second accept (another start, a double tap) only starts.
    auto& dm = DataManager::Get();
    if (dm.GetDBKey("DB_Anewuser", 0) != 1) dm.SaveDBKey("DB_Anewuser", 1);
    // Must follow the save: Start reads the same key and returns unless it is 1.
    Start(service);
}

void MyFirebaseAnalytics::LogLevelStart(int level) {
    // Events that come before the service's answer are dropped, not queued.
    if (!firebaseInitialized || service_ == nullptr) return;
    service_->LogEvent("level_up", level);
}

}  // namespace bonbon
