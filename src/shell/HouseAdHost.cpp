/*
 * Builds the nodes of the banner and the video panel once, hidden, and from then on copies the ad
 * service's state onto them. Update steps the service first and then compares its state with what
 * the nodes show, so a node's own visibility is the memory of what was last drawn. The slogan and
 * the play button are refreshed only when the banner turns visible, while the video panel is
 * redrawn on each update that has a video. The close button acts on the service alone; the panel
 * goes at the next Update that finds no active video.
 */
#include "shell/HouseAdHost.h"

#include <cmath>
#include <numbers>

#include "engine/Ui.h"
#include "shell/BtnAnimationBase.h"
#include "shell/Language.h"
#include "shell/SceneChrome.h"
#include "shell/ServicesState.h"
#include "shell/ShellState.h"
#include "shell/StoreLinks.h"
#include "shell/TextLayout.h"

namespace bonbon {
namespace {

constexpr float kBarWidth = 440.0f;
constexpr float kBarHeight = 36.0f;
constexpr float kBarY = 170.0f;
// The banner's slogan sits between its candy and its play button.
constexpr float kSloganX = -65.0f;
// Centred on kSloganX, this width spans -225 to 95 from the banner's centre, 15 short of the play
// button's left edge at 220 - 110 = 110.
constexpr float kSloganWidth = 320.0f;
constexpr float kSloganSize = 36.0f;
constexpr engine::Color kSloganColour{122, 46, 142, 255};
// The play button at the banner's right end.
constexpr engine::Vec2 kPlaySize{220.0f, 52.0f};
constexpr engine::Vec2 kPlayPosition{220.0f, 0.0f};

// Positions are relative to the parent node, so the banner's parts are measured from its centre;
// only the parentless banner takes screen coordinates here.
void Place(engine::Node& node, int layer, int order, engine::Vec2 position) {
    node.SetSorting(layer, order);
    node.SetPosition(position);
}

}  // namespace

HouseAdHost* HouseAdHost::Instance = nullptr;

HouseAdHost::HouseAdHost(HouseAdService& ads) : ads_(ads) {
    Instance = this;
    SetKeepAcrossScenes(true);
    const engine::Vec2 centre{engine::kScreenWidth / 2, engine::kScreenHeight / 2};

    banner_ = &engine::CreateImage(this, nullptr, HouseAdService::kBannerPicture,
                                   {engine::kScreenWidth, kBannerHeight});
    Place(*banner_, kBannerLayer, 0, {centre.x, kBannerTop + kBannerHeight / 2});
    // Starting hidden makes the first showing a change in Update, which is what fills in the
    // slogan and the play button.
    banner_->SetVisible(false);
    slogan_ = &engine::CreateLabel(this, banner_, {"", kSloganSize, kSloganColour});
    Place(*slogan_, kBannerLayer, 1, {kSloganX, 0});
    play_ = &CreateTextButton(
        *banner_, "S_HouseAdPlay", "Pictures/ui/btn_play", kPlaySize, kPlayPosition, "", [] {
            // Read at the tap, not captured here, because the configuration may arrive after the
            // host is made.
            ServicesState& services = Services();
            OpenExternalLink(services.urlOpener.get(), services.config.storeUrl);
        });
    // The button is an object of its own, so the host's keep flag does not cover it; without this
    // a scene change could end it while play_ still points to it.
    play_->SetKeepAcrossScenes(true);
    play_->GetNode().SetSorting(kBannerLayer, 1);

    // The panel's parts carry their own sorting: a child does not inherit its parent's.
    video_ = &CreateNode(nullptr, engine::Space::Ui);
    video_->SetPosition(centre);
    engine::Node& mask = engine::CreateImage(this, video_, "Pictures/ui/mask",
                                             {engine::kScreenWidth, engine::kScreenHeight});
    mask.SetSorting(kVideoLayer, 0);
    mask.SetAlpha(0.8f);
    mask.SetTouchArea(engine::Vec2{engine::kScreenWidth, engine::kScreenHeight});  // swallows taps
    engine::Node& panel = engine::CreateImage(this, video_, "Pictures/ui/panel", {600, 620});
    panel.SetSorting(kVideoLayer, 1);
    candy_ = &engine::CreateImage(this, video_, "Pictures/candy/A", {180, 180});
    Place(*candy_, kVideoLayer, 2, {0, -60});
    engine::Node& frame = engine::CreateImage(this, video_, "Pictures/ui/bar_frame",
                                              {kBarWidth + 12, kBarHeight + 12});
    Place(frame, kVideoLayer, 2, {0, kBarY});
    fill_ = &engine::CreateImage(this, video_, "Pictures/ui/bar_fill", {kBarWidth, kBarHeight});
    Place(*fill_, kVideoLayer, 3, {0, kBarY});
    countdown_ = &engine::CreateLabel(this, video_, {"", 64.0f, {255, 246, 214, 255}});
    Place(*countdown_, kVideoLayer, 3, {0, -230});
    close_ = &CreateTextButton(*video_, "S_CloseVideo", "Pictures/ui/btn_close", {84, 84},
                               {250, -260}, "", [this] { ads_.CloseVideo(); });
    close_->SetKeepAcrossScenes(true);
    close_->GetNode().SetSorting(kVideoLayer, 4);
    video_->SetVisible(false);
}

HouseAdHost::~HouseAdHost() {
    // A newer host may have taken Instance over; its pointer must survive the end of this one.
    if (Instance == this) Instance = nullptr;
}

// The buttons are kept across scenes, so the host ends them itself. The close button's handler
// also holds this host's address and must not outlive it.
void HouseAdHost::OnDestroy() {
    if (play_) play_->Destroy();
    if (close_) close_->Destroy();
}

void HouseAdHost::Update() {
    ads_.Step();
    if (banner_->Visible() != ads_.BannerVisible()) {
        banner_->SetVisible(ads_.BannerVisible());
        // The language may have changed while the banner was hidden (it is hidden on the map).
        if (banner_->Visible()) {
            ShowSlogan();
            ShowPlayButton();
        }
    }
    const RewardedVideoPanel* video = ads_.ActiveVideo();
    // Only a playing video needs steps while nothing else moves.
    SetKeepAwake(video != nullptr && !video->Finished());
    if (video) {
        ShowVideo(*video);
    } else if (video_->Visible()) {
        video_->SetVisible(false);
    }
}

void HouseAdHost::ShowSlogan() {
    const std::string text = Shell().language.Text("HouseAd_Banner");
    // Fits from the full kSloganSize each time, so a long text in one language does not leave the
    // next one small.
    slogan_->SetText({text, FitTextSize(text, kSloganSize, kSloganWidth), kSloganColour});
}

void HouseAdHost::ShowPlayButton() {
    // The services' configuration may be read after the host is made: the button follows it
    // each time the banner shows.
    play_->GetNode().SetVisible(IsAbsoluteHttpsUrl(Services().config.storeUrl));
}

void HouseAdHost::ShowVideo(const RewardedVideoPanel& video) {
    if (!video_->Visible()) video_->SetVisible(true);
    const float progress = video.Progress();
    fill_->SetScale({std::max(progress, 0.0001f), 1.0f});
    // The fill scales about its centre, so it moves left by half the missing width to keep its
    // left end still. At progress 0.25 it is 110 wide at x = -165, from -220 to -110.
    fill_->SetPosition({-kBarWidth / 2 * (1.0f - progress), kBarY});
    // The "video": a candy hopping twice a second, squashing as it lands.
    const float phase = progress * static_cast<float>(RewardedVideoPanel::kVideoSeconds) * 2.0f;
    // Each whole step of phase is one hop. On the ground hop is 0 and the candy is 1.12 wide and
    // 0.88 high; at the top hop is 1, the scale is 1 and y is -150.
    const float hop = std::abs(std::sin(phase * std::numbers::pi_v<float>));
    candy_->SetPosition({0, -60 - 90 * hop});
    candy_->SetScale({1.0f + 0.12f * (1.0f - hop), 1.0f - 0.12f * (1.0f - hop)});
    const std::string text = video.Finished() ? "+" : std::to_string(video.SecondsLeft());
    // The label is touched only when the second changes, not on every step.
    if (CountdownText() != text) countdown_->SetTextString(text);
}

bool HouseAdHost::BannerShown() const {
    return banner_->Visible();
}

bool HouseAdHost::PlayButtonShown() const {
    // Asks the banner too, since the button's own visibility is set when the banner shows and left
    // alone when it hides.
    return banner_->Visible() && play_->GetNode().Visible();
}

bool HouseAdHost::VideoShown() const {
    return video_->Visible();
}

const std::string& HouseAdHost::SloganText() const {
    return slogan_->GetText()->text;
}

const std::string& HouseAdHost::CountdownText() const {
    return countdown_->GetText()->text;
}

}  // namespace bonbon
