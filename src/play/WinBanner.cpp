#include "play/WinBanner.h"

#include "board/BoardHooks.h"
#include "engine/Runtime.h"
#include "engine/Ui.h"

namespace bonbon {
namespace {

constexpr engine::Vec2 kCentre{360.0f, 620.0f};  // logical pixels, over the board
constexpr engine::Vec2 kSize{600.0f, 260.0f};
constexpr int kBannerLayer = 70;  // above the HUD and the flying icons
constexpr double kOpen = 0.35;
constexpr double kFade = 0.3;
constexpr float kLargestScale = 1.1f;

}  // namespace

WinBanner::WinBanner() {
    engine::Node& banner = engine::CreateImage(this, nullptr, "Pictures/score/win_banner", kSize);
    banner.name = "TipWin";
    banner.SetPosition(kCentre);
    banner.SetSorting(kBannerLayer, 0);
    // It grows: rasterised once at its largest (the spring overshoots a little).
    banner.SetPicture("Pictures/score/win_banner", kSize, kLargestScale);
    banner.SetScale(0.2f);
    engine::TweenManager& tweens = GetRuntime().Tweens();
    tweens.ScaleTo(banner, 1.0f, kOpen).SetEase(engine::Ease::OutBack).SetOwner(this);
    tweens.FadeTo(banner, 0.0f, kFade).SetDelay(kSeconds - kFade).SetOwner(this).OnComplete([this] {
        Destroy();
    });
    BoardHooks::Current().PlaySound("ui_win", 0);
}

}  // namespace bonbon
