#include "play/PreLevelBoosterView.h"

#include "board/BoardHooks.h"
#include "core/BoardRunState.h"
#include "engine/Runtime.h"
#include "engine/Ui.h"
#include "play/HudLayout.h"

namespace bonbon {
namespace {

using engine::Ease;

constexpr int kBannerLayer = 60;  // over the board and the HUD, under the panels
constexpr int kPieceLayer = 25;   // over the pieces and their effects
constexpr engine::Vec2 kBannerCentre{360.0f, 640.0f};
constexpr engine::Vec2 kBannerSize{460.0f, 150.0f};
constexpr float kBannerLargest = 2.0f;  // its last step grows it to twice its size as it goes
constexpr float kStarSize = 64.0f;
constexpr float kBombEndScale = 0.25f;
constexpr float kStripedStartScale = 3.0f;
const engine::Color kBannerInk{255, 255, 255, 255};

}  // namespace

PreLevelBoosterView::PreLevelBoosterView(engine::Node* pieceParent, std::string movesCaption)
    : pieceParent_(pieceParent), movesCaption_(std::move(movesCaption)) {
    action = this;
}

PreLevelBoosterView::~PreLevelBoosterView() {
    if (action == this) action = nullptr;
}

void PreLevelBoosterView::ShowMovesBanner() {
    BoardHooks::Current().PlaySound("ui_add_5moves", 0);
    engine::Node& banner = CreateNode(nullptr, engine::Space::Ui);
    banner.SetPosition(kBannerCentre);
    banner.SetSorting(kBannerLayer, 0);
    banner.SetScale(0.0f);
    engine::Node& ribbon = engine::CreateImage(this, &banner, "Pictures/ui/ribbon", kBannerSize);
    ribbon.SetPicture("Pictures/ui/ribbon", kBannerSize, kBannerLargest);
    ribbon.SetSorting(kBannerLayer, 1);
    engine::Node& text =
        engine::CreateLabel(this, &banner, {"+5 " + movesCaption_, 64.0f, kBannerInk});
    text.SetPosition({0, -6});
    text.SetSorting(kBannerLayer, 2);
    engine::TweenManager& tweens = GetRuntime().Tweens();
    // The picture fades while the banner is still springing; the words go with the banner.
    tweens.FadeTo(ribbon, 0.0f, 0.5).SetDelay(1.3).SetEase(Ease::OutSine).SetOwner(this);
    tweens.Sequence(banner)
        .AppendScale({1.5f, 1.5f}, 0.17, Ease::OutSine)
        .AppendScale({1.0f, 1.0f}, 0.17, Ease::InSine)
        .AppendInterval(0.83)
        .AppendScale({0.8f, 0.8f}, 0.17, Ease::OutSine)
        .AppendScale({kBannerLargest, kBannerLargest}, 0.17, Ease::InSine)
        .SetOwner(this)
        .OnComplete([this, handle = banner.GetHandle()] { GetRuntime().Nodes().Destroy(handle); });
}

void PreLevelBoosterView::FlyMovesStar() {
    engine::Node& star =
        engine::CreateImage(this, nullptr, "Pictures/score/star_on", {kStarSize, kStarSize});
    star.SetPosition(kBannerCentre);
    star.SetSorting(kBannerLayer, 3);
    // It lands on the number, a little left of the counter's middle.
    const engine::Vec2 to = kMovesCentre + engine::Vec2{-20.0f, 10.0f};
    GetRuntime()
        .Tweens()
        .MoveTo(star, to, kFlightSeconds)
        .SetEase(Ease::InSine)
        .SetOwner(this)
        .OnComplete([this, handle = star.GetHandle()] { GetRuntime().Nodes().Destroy(handle); });
}

void PreLevelBoosterView::FlyPiece(BoardCell cell, SkillType kind, const std::string& key) {
    BoardHooks::Current().PlaySound(kind == SkillType::C_SKILL ? "ui_add_shill_c" : "ui_add_shill",
                                    0);
    const bool bomb = kind == SkillType::C_SKILL;
    const std::string picture = bomb                         ? "Pictures/candy/G"
                                : kind == SkillType::H_SKILL ? "Pictures/candy/" + key + "_H"
                                                             : "Pictures/candy/" + key + "_V";
    const engine::Vec2 size{kCandySzie, kCandySzie};
    engine::Node& piece = CreateNode(pieceParent_, engine::Space::World);
    // Rasterised once at its largest: the bomb starts at its cell's size, the stripe at three
    // times.
    piece.SetPicture(picture, size, bomb ? 1.0f : kStripedStartScale);
    piece.SetSorting(kPieceLayer, 0);
    // From the middle of the screen, in the pieces' own space.
    const engine::Vec2 origin =
        pieceParent_ != nullptr ? pieceParent_->ToSpace({}) : engine::Vec2{};
    piece.SetPosition(GetRuntime().GetCamera().center - origin);
    piece.SetScale(bomb ? 1.0f : kStripedStartScale);
    engine::TweenManager& tweens = GetRuntime().Tweens();
    tweens.ScaleTo(piece, bomb ? kBombEndScale : 1.0f, kFlightSeconds)
        .SetEase(Ease::InSine)
        .SetOwner(this);
    tweens.MoveTo(piece, GetPositionByRowCol(cell.row, cell.col), kFlightSeconds)
        .SetEase(Ease::InSine)
        .SetOwner(this)
        .OnComplete([this, handle = piece.GetHandle()] { GetRuntime().Nodes().Destroy(handle); });
}

}  // namespace bonbon
