#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "core/DataManager.h"
#include "engine/Log.h"
#include "shell/HouseAdHost.h"
#include "shell/HouseAdService.h"
#include "shell/Language.h"
#include "shell/RewardedVideoDispatcher.h"
#include "shell/ServicesState.h"
#include "shell/ShellState.h"
#include "shell/StoreLinks.h"
#include "shell/UI.h"

namespace bonbon {
namespace {

namespace fs = std::filesystem;

// A headless run on a fresh profile in its own folder, booted to its first scene.
class BootedApp : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = fs::path(BONBON_BINARY_DIR) / "app-services";
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        AppOptions options;
        options.headless = true;
        options.frames = 0;
        options.profilePath = (folder_ / "profile.db").string();
        options.dataDir = BONBON_DATA_DIR;
        app_ = std::make_unique<GameApp>(options);
        app_->Boot();
        app_->Step(300);
        host_ = HouseAdHost::Instance;
        ASSERT_NE(host_, nullptr);
    }
    void TearDown() override {
        app_.reset();
        UI::Reset();
        ResetServices();
        fs::remove_all(folder_);
    }
    HouseAdService& Ads() { return static_cast<HouseAdService&>(*Services().ads); }
    // A tap at a point of the 720 x 1280 layout, and the button's release animation after it.
    void Tap(engine::Vec2 point) {
        app_->Runtime().GetInput().Press(point);
        app_->Step(1);
        app_->Runtime().GetInput().Release(point);
        app_->Step(30);
    }
    std::string AnalyticsLog() const {
        std::ifstream in(folder_ / "analytics.jsonl");
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path folder_;
    std::unique_ptr<GameApp> app_;
    HouseAdHost* host_ = nullptr;
};

TEST_F(BootedApp, WiresTheDesktopServicesAndKeepsAnalyticsOffUntilTheTermsAreAccepted) {
    ServicesState& services = Services();
    ASSERT_NE(dynamic_cast<HouseAdService*>(services.ads.get()), nullptr);
    EXPECT_NE(services.push, nullptr);
    EXPECT_EQ(services.urlOpener, nullptr);  // no system opener without a window
    engine::LogCapture log;
    EXPECT_FALSE(OpenExternalLink(services.urlOpener.get(), "file:///etc/passwd"));
    EXPECT_TRUE(log.Contains("OpenURL refused"));

    // The banner follows the service; the host draws it, its slogan in the language of the
    // moment it shows (the player may change language while it is hidden).
    services.ads->ShowBanner();
    app_->Step(1);
    EXPECT_TRUE(host_->BannerShown());
    EXPECT_EQ(host_->SloganText(), "More sweet levels!");
    services.ads->HideBanner();
    app_->Step(1);
    EXPECT_FALSE(host_->BannerShown());
    Shell().language.UseLanguage(LanguageType::German);
    services.ads->ShowBanner();
    app_->Step(1);
    EXPECT_EQ(host_->SloganText(), "Noch mehr süße Level!");
    services.ads->HideBanner();
    app_->Step(1);

    services.analyticsStart.LogLevelStart(3);
    EXPECT_EQ(AnalyticsLog(), "");
    services.analyticsStart.AcceptTerms(services.analytics.get());
    EXPECT_EQ(DataManager::Get().GetDBKey("DB_Anewuser", 0), 1);
    services.analyticsStart.LogLevelStart(3);
    EXPECT_EQ(AnalyticsLog(), "{\"event\":\"level_up\",\"level\":3}\n");
}

// Records the addresses the game asks the system to open.
class RecordingOpener final : public UrlOpener {
  public:
    explicit RecordingOpener(std::vector<std::string>& opened) : opened_(opened) {}
    bool Open(const std::string& url) override {
        opened_.push_back(url);
        return true;
    }

  private:
    std::vector<std::string>& opened_;
};

TEST_F(BootedApp, TheBannersPlayButtonOpensTheStorePageOrIsNotShown) {
    ServicesState& services = Services();
    std::vector<std::string> opened;
    services.urlOpener = std::make_unique<RecordingOpener>(opened);
    // The first scene's terms prompt and its mask would take the taps.
    while (UI::Instance().GetUICount() > 0)
        UI::Instance().ClosePanel(true, true);
    app_->Step(120);
    // The game screen shows the banner: the button follows the address each time it shows.
    services.ads->HideBanner();
    app_->Step(1);
    const engine::Vec2 play = host_->PlayButton().GetNode().Transform().position;
    // An address that is missing or would be refused: the banner has no button, and a tap
    // where it would be opens nothing.
    for (const char* url : {"", "http://bonbon.example.org/store", "file:///etc/passwd"}) {
        services.config.storeUrl = url;
        services.ads->ShowBanner();
        app_->Step(1);
        ASSERT_TRUE(host_->BannerShown());
        EXPECT_FALSE(host_->PlayButtonShown()) << "store address '" << url << "'";
        Tap(play);
        services.ads->HideBanner();
        app_->Step(1);
    }
    EXPECT_TRUE(opened.empty());

    services.config.storeUrl = "https://bonbon.example.org/store";
    services.ads->ShowBanner();
    app_->Step(1);
    EXPECT_TRUE(host_->PlayButtonShown());
    Tap(play);
    EXPECT_EQ(opened, std::vector<std::string>{"https://bonbon.example.org/store"});
    services.ads->HideBanner();
    app_->Step(1);
    Tap(play);  // a hidden banner takes no taps
    EXPECT_EQ(opened.size(), 1u);
}

// The addresses of the shipped configuration are read at boot: the banner's button opens the
// store page with nothing set by hand.
TEST_F(BootedApp, ReadsTheServicesConfigurationAtBoot) {
    ServicesState& services = Services();
    EXPECT_EQ(services.config.facebookUrl, "https://bonbon.example.org/social/facebook");
    EXPECT_EQ(services.config.twitterUrl, "https://bonbon.example.org/social/twitter");
    std::vector<std::string> opened;
    services.urlOpener = std::make_unique<RecordingOpener>(opened);
    while (UI::Instance().GetUICount() > 0)
        UI::Instance().ClosePanel(true, true);
    app_->Step(120);
    services.ads->ShowBanner();
    app_->Step(1);
    ASSERT_TRUE(host_->PlayButtonShown());
    Tap(host_->PlayButton().GetNode().Transform().position);
    EXPECT_EQ(opened, std::vector<std::string>{"https://bonbon.example.org/store"});
}

TEST_F(BootedApp, AVideoWatchedToTheEndPaysOnceAndAClosedOneNothing) {
    engine::LogCapture log;
    VideoScreen screen("testPlacement");
    ASSERT_TRUE(screen.ShowVideo());
    app_->Step(1);
    ASSERT_TRUE(host_->VideoShown());
    EXPECT_EQ(host_->CountdownText(), "5");
    EXPECT_TRUE(host_->KeepsAwake());  // the window must keep stepping for the countdown
    // Taps beside the close button fall on the panel's mask and do nothing.
    Tap({360, 900});
    app_->Step(4 * 60);
    EXPECT_EQ(host_->CountdownText(), "1");
    EXPECT_EQ(log.Count("VideoCallBack testPlacement"), 0);
    app_->Step(60);
    EXPECT_EQ(log.Count("VideoCallBack testPlacement"), 1);
    EXPECT_FALSE(host_->KeepsAwake());
    EXPECT_TRUE(host_->VideoShown());  // stays up until closed
    const engine::Vec2 close = host_->CloseButton().GetNode().Transform().position;
    Tap(close);
    EXPECT_FALSE(host_->VideoShown());
    EXPECT_EQ(log.Count("VideoCallBack testPlacement"), 1);

    // Closed half-way: nothing paid, and the next video can start.
    ASSERT_TRUE(screen.ShowVideo());
    app_->Step(120);
    Tap(close);
    EXPECT_FALSE(host_->VideoShown());
    app_->Step(600);
    EXPECT_EQ(log.Count("VideoCallBack testPlacement"), 1);
    EXPECT_EQ(screen.indexads, 0);
    EXPECT_TRUE(Ads().IsRewardedVideoReady());
}

}  // namespace
}  // namespace bonbon
