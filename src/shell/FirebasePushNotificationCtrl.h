// The push messaging handlers: a new registration token is noted in the log without its value,
// a message by its sender; nothing else is done with messages. LocalPushService is the desktop
// service, which has no messages and only says so once. Started by the first scene.
#pragma once

#include "shell/OnlineServices.h"

namespace bonbon {

class FirebasePushNotificationCtrl {
  public:
    // Subscribes both handlers to `service` (null: nothing to listen to).
    void Start(PushService* service);

    static void OnTokenReceived(const std::string& token);
    static void OnMessageReceived(const std::string& from);
};

class LocalPushService final : public PushService {
  public:
    void Subscribe(TokenHandler onToken, MessageHandler onMessage) override;
};

}  // namespace bonbon
