/*
 * Checks when a watched video pays, which links open, and what analytics and the push handler give
 * away. SetUp builds fresh services around a HouseAdService and counts payouts in two handlers. A
 * VideoScreen asks for a video, the ad service is stepped towards its end, and the dispatcher
 * passes the outcome on only if its id matches the outstanding request. The pay manager then
 * decides by scene whether the placement's handler runs. The later tests use the same fresh
 * services but need no video.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/DataManager.h"
#include "engine/Log.h"
#include "profile/Util.h"
#include "shell/FirebasePushNotificationCtrl.h"
#include "shell/HouseAdService.h"
#include "shell/LocalAnalytics.h"
#include "shell/ServicesState.h"
#include "shell/ShellState.h"
#include "shell/StoreLinks.h"

namespace bonbon {
namespace {

class ServicesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        DataManager::Reset(BONBON_DATA_DIR, 3);
        ResetShellState();
        ResetServices();
        engine::ResetLogOnce();
        ServicesState& services = Services();
        // Services takes ownership of the ad service, so the plain pointer is taken before the
        // move and is only borrowed by the tests.
        auto house = std::make_unique<HouseAdService>();
        ads = house.get();
        services.ads = std::move(house);
        services.AttachVideos();
        services.pay->SetHandler("winPlay", [this] { ++paidWin; });
        services.pay->SetHandler("lottery", [this] { ++paidLottery; });
        // The "winPlay" placement pays only in the game scene, so without this the video tests
        // would count no payout even for a finished video.
        Shell().flags.ChangeSceneType = EnumSceneType::GameScene;
    }
    RewardedVideoDispatcher& videos() { return *Services().videos; }
    void WatchToEnd() {
        // A video lasts 300 steps: after 299 it can still be closed early, and the 300th finishes
        // it.
        for (int i = 0; i < 300; ++i)
            ads->Step();
    }

    HouseAdService* ads = nullptr;
    int paidWin = 0;
    int paidLottery = 0;
};

TEST_F(ServicesTest, VideoClosedEarlyPaysNothing) {
    VideoScreen screen("winPlay");
    ASSERT_TRUE(screen.ShowVideo());
    EXPECT_EQ(screen.indexads, 1);
    for (int i = 0; i < 299; ++i)
        ads->Step();
    // With one step left the countdown still shows 1 and not 0, so closing here counts as early.
    EXPECT_EQ(ads->ActiveVideo()->SecondsLeft(), 1);
    ads->CloseVideo();
    EXPECT_EQ(paidWin, 0);
    EXPECT_EQ(screen.indexads, 0);
    EXPECT_FALSE(videos().HasOutstanding());
    EXPECT_TRUE(videos().IsReady());
}

TEST_F(ServicesTest, FinishedVideoPaysExactlyOnceAndLateEventsAreDropped) {
    VideoScreen screen("winPlay");
    ASSERT_TRUE(screen.ShowVideo());
    const uint64_t id = videos().OutstandingId();
    EXPECT_FALSE(screen.ShowVideo()) << "one video at a time";
    WatchToEnd();
    EXPECT_EQ(paidWin, 1);
    EXPECT_EQ(screen.indexads, 0);
    EXPECT_TRUE(ads->ActiveVideo()->Finished());
    ads->CloseVideo();  // closing after the end pays nothing more and takes nothing back
    // Capturing starts only now, so the two drops counted below come from the two events fed in by
    // hand and not from the close above.
    engine::LogCapture log;
    videos().OnVideoEvent(id, VideoOutcome::Completed);      // a duplicate finish
    videos().OnVideoEvent(id + 7, VideoOutcome::Completed);  // a request never made
    EXPECT_EQ(paidWin, 1);
    EXPECT_EQ(log.Count("dropped"), 2);
    EXPECT_EQ(DataManager::Get().GetDBKey("FB_adsnum" + profile::Util::GetNowTime_Day(), 0), 1);
}

TEST_F(ServicesTest, ScreenClosedBeforeTheEndIsNotPaid) {
    {
        VideoScreen screen("winPlay");
        ASSERT_TRUE(screen.ShowVideo());
    }
    EXPECT_FALSE(videos().HasOutstanding());
    // The ad service runs on without its screen. The request went away with the screen, so
    // reaching the end finds nobody to pay.
    WatchToEnd();
    EXPECT_EQ(paidWin, 0);
}

TEST_F(ServicesTest, FailedOrSkippedVideoClearsTheRequest) {
    for (VideoOutcome outcome : {VideoOutcome::Failed, VideoOutcome::Skipped}) {
        VideoScreen screen("winPlay");
        ASSERT_TRUE(screen.ShowVideo());
        videos().OnVideoEvent(videos().OutstandingId(), outcome);
        EXPECT_EQ(screen.indexads, 0);
        EXPECT_FALSE(videos().HasOutstanding());
        // The outcome was handed straight to the dispatcher, so the ad service's own video is
        // closed as well before the next pass shows another.
        ads->CloseVideo();
    }
    EXPECT_EQ(paidWin, 0);
}

TEST_F(ServicesTest, PlacementsPayOnlyInTheirScene) {
    PayManager& pay = *Services().pay;
    pay.VideoCallBack("lottery");  // game scene: the wheel is on the map
    pay.VideoCallBack("winPlay");
    EXPECT_EQ(paidLottery, 0);
    EXPECT_EQ(paidWin, 1);
    Shell().flags.ChangeSceneType = EnumSceneType::LevelScene;
    pay.VideoCallBack("lottery");
    pay.VideoCallBack("winPlay");
    pay.VideoCallBack("someone_else");
    EXPECT_EQ(paidLottery, 1);
    EXPECT_EQ(paidWin, 1);
    // The day's count goes up with each callback, paid or not: two in the game scene and three on
    // the map make 5, the unknown placement included, while only two of them paid.
    EXPECT_EQ(DataManager::Get().GetDBKey("FB_adsnum" + profile::Util::GetNowTime_Day(), 0), 5);
}

TEST_F(ServicesTest, OnlyAbsoluteHttpsAddressesOpen) {
    struct Opener final : UrlOpener {
        std::vector<std::string> opened;
        bool Open(const std::string& url) override {
            opened.push_back(url);
            return true;
        }
    } opener;
    struct Case {
        std::string url;
        bool opens;
    };
    for (const Case& c : std::vector<Case>{
             {"https://store.example.org/app?id=1", true},
             {"HTTPS://example.org", true},
             {"http://example.org", false},
             {"file:///etc/passwd", false},
             {"https://", false},
             {"https:///path", false},
             {"https://exa mple.org", false},
             {"javascript:alert(1)", false},
             {"//example.org", false},
             {"", false},
         }) {
        // A new capture for each address, so a refusal logged for one case cannot satisfy the
        // check of the next.
        engine::LogCapture log;
        EXPECT_EQ(OpenExternalLink(&opener, c.url), c.opens) << c.url;
        EXPECT_EQ(log.Contains("OpenURL refused"), !c.opens) << c.url;
    }
    EXPECT_EQ(opener.opened.size(), 2u);
}

TEST_F(ServicesTest, AnalyticsWaitsForTheTermsAndSendsOnlyNamesAndLevels) {
    // The process id keeps test programs that run side by side out of each other's file.
    const auto file = std::filesystem::temp_directory_path() /
                      ("bonbon_analytics_" + std::to_string(::getpid()) + ".jsonl");
    std::filesystem::remove(file);
    ServicesState& services = Services();
    services.analytics = std::make_unique<LocalAnalytics>(file);
    engine::LogCapture log;
    services.analyticsStart.Start(services.analytics.get());
    services.analyticsStart.LogLevelStart(3);
    EXPECT_FALSE(services.analyticsStart.firebaseInitialized);
    EXPECT_FALSE(std::filesystem::exists(file));

    services.analyticsStart.AcceptTerms(services.analytics.get());
    EXPECT_EQ(DataManager::Get().GetDBKey("DB_Anewuser", 0), 1);
    EXPECT_TRUE(services.analyticsStart.firebaseInitialized);
    EXPECT_TRUE(log.Contains("Enabling data collection."));
    services.analyticsStart.LogLevelStart(12);
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    // The exact match shows that level 3, logged before the terms were accepted, was dropped and
    // not queued. The analytics object is still alive here, so a line has to reach the file as it
    // is logged.
    EXPECT_EQ(text.str(), "{\"event\":\"level_up\",\"level\":12}\n");
    std::filesystem::remove(file);
}

TEST_F(ServicesTest, PushTokenNeverReachesTheLog) {
    engine::LogCapture log;
    FirebasePushNotificationCtrl::OnTokenReceived("secret-token-123");
    FirebasePushNotificationCtrl::OnMessageReceived("news");
    EXPECT_FALSE(log.Contains("secret-token-123"));
    // This also proves that the capture works: an empty log would pass the token check by itself.
    EXPECT_TRUE(log.Contains("Received a new message from: news"));
}

TEST_F(ServicesTest, ConfigurationComesFromTheDataFolder) {
    ServiceConfig config = ServiceConfig::Load();
    EXPECT_TRUE(IsAbsoluteHttpsUrl(config.storeUrl));
    EXPECT_TRUE(IsAbsoluteHttpsUrl(config.facebookUrl));
    EXPECT_TRUE(IsAbsoluteHttpsUrl(config.twitterUrl));
}

}  // namespace
}  // namespace bonbon
