#include "shell/FirebasePushNotificationCtrl.h"

#include "engine/Log.h"

namespace bonbon {

void FirebasePushNotificationCtrl::Start(PushService* service) {
    if (service == nullptr) return;
    service->Subscribe(&FirebasePushNotificationCtrl::OnTokenReceived,
                       &FirebasePushNotificationCtrl::OnMessageReceived);
}

void FirebasePushNotificationCtrl::OnTokenReceived(const std::string& /*token*/) {
    // The token identifies the device: it never goes to the log.
    engine::LogDebug("Received a registration token.");
}

void FirebasePushNotificationCtrl::OnMessageReceived(const std::string& from) {
    engine::LogDebug("Received a new message from: " + from);
}

void LocalPushService::Subscribe(TokenHandler /*onToken*/, MessageHandler /*onMessage*/) {
    engine::LogDebug("Push: no push messages on this platform");
}

}  // namespace bonbon
