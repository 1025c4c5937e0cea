// The online services the game talks to, as interfaces: the advertising service (top banner and
// rewarded videos), analytics, push messaging and the opening of a web address. The game's code
// calls only these; the desktop build wires implementations of our own (HouseAdService,
// LocalAnalytics, LocalPushService) and the window build wires the system's URL opener.
// Leaves who pays a finished video to RewardedVideoDispatcher and PayManager.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace bonbon {

// How one rewarded video ended. Only Completed pays.
enum class VideoOutcome { Completed, Failed, Skipped, Closed };

class AdService {
  public:
    using VideoListener = std::function<void(uint64_t requestId, VideoOutcome outcome)>;
    virtual ~AdService() = default;

    virtual void ShowBanner() = 0;  // where the service places it (the house banner: the foot)
    virtual void HideBanner() = 0;
    virtual bool IsRewardedVideoReady() = 0;
    // Starts a video for request `requestId`; its end is reported to the listener, on the main
    // loop, with the same id.
    virtual void ShowRewardedVideo(uint64_t requestId) = 0;
    virtual void SetVideoListener(VideoListener listener) = 0;
};

class AnalyticsService {
  public:
    using StatusCallback = std::function<void(int status)>;
    virtual ~AnalyticsService() = default;

    // Asks the service whether it can run; the answer (0 = available) comes on the main loop.
    virtual void CheckDependencies(StatusCallback done) = 0;
    virtual void EnableCollection() = 0;
    // One event: its name and, where it has one, a level number (0 = none). Nothing else about
    // the player ever leaves the game.
    virtual void LogEvent(std::string_view name, int level) = 0;
};

class PushService {
  public:
    using TokenHandler = std::function<void(const std::string& token)>;
    using MessageHandler = std::function<void(const std::string& from)>;
    virtual ~PushService() = default;
    virtual void Subscribe(TokenHandler onToken, MessageHandler onMessage) = 0;
};

class UrlOpener {
  public:
    virtual ~UrlOpener() = default;
    // Opens the address in the system browser or store; false when the system refused.
    virtual bool Open(const std::string& url) = 0;
};

}  // namespace bonbon
