/*
 * Runs the shuffle banner as a chain of tweens and delays: ShowImgShuffle opens it, Shake rocks
 * the two figures, and Close shrinks everything and then removes the figures. Each step schedules
 * the next from its own completion, and the two flags are raised along the way for whoever polls
 * them. The banner node lasts from the constructor on, while the figures are made anew for each
 * opening. Every delayed step compares its captured opening number with the current one before
 * acting.
 */
#include "play/CandyShuffleParent.h"

#include "engine/Runtime.h"

namespace bonbon {
namespace {

constexpr int kBannerLayer = 20;  // above the pieces and their flight
const engine::Vec2 kRibbonSize{6.2f, 1.9f};
const engine::Vec2 kSignSize{1.5f, 1.5f};
const engine::Vec2 kFanSize{2.2f, 1.5f};

}  // namespace

CandyShuffleParent::CandyShuffleParent(engine::Node* parent) {
    action = this;
    engine::Node& banner = CreateNode(parent);
    banner.name = "ShuffleBanner";
    banner.SetSorting(kBannerLayer, 0);
    ImgShuffle = banner.GetHandle();
}

CandyShuffleParent::~CandyShuffleParent() {
    // A newer instance may have registered itself meanwhile, so only its own registration is
    // cleared.
    if (action == this) action = nullptr;
}

void CandyShuffleParent::UpdateImgPos(engine::Vec2 pos) {
    if (engine::Node* banner = ImgShuffle.Get()) banner->SetPosition(pos);
}

engine::Node* CandyShuffleParent::Figure(const char* picture, engine::Vec2 at, engine::Vec2 size) {
    engine::Node& figure = CreateNode(ImgShuffle.Get());
    figure.SetPicture(picture, size);
    figure.SetPosition(at);
    figure.SetSorting(kBannerLayer, 1);
    // Starts invisible; the opening tween in ShowImgShuffle scales it up.
    figure.SetScale(0.0f);
    return &figure;
}

void CandyShuffleParent::ShowImgShuffle() {
    candy_in = candy_out = false;
    engine::Node* banner = ImgShuffle.Get();
    if (banner == nullptr) return;
    // Figures of an opening that was cut short are still there, because Close destroys them only
    // at its end.
    for (auto* old : {&xipai1Obj, &xipai2Obj}) {
        if (engine::Node* node = old->Get()) GetRuntime().Nodes().Destroy(node);
    }
    // From here on, callbacks still pending from the previous opening see a different number and
    // return.
    const uint64_t opening = ++opening_;
    // The ribbon behind the figures opens and closes with them.
    banner->SetPicture("Pictures/ui/ribbon", kRibbonSize);
    banner->SetScale(0.0f);
    engine::Node* sign = Figure("Pictures/effects/shuffle_sign", {-1.3f, 0.1f}, kSignSize);
    engine::Node* fan = Figure("Pictures/effects/shuffle_fan", {1.2f, 0.1f}, kFanSize);
    xipai1Obj = sign->GetHandle();
    xipai2Obj = fan->GetHandle();
    engine::TweenManager& tweens = GetRuntime().Tweens();
    tweens.ScaleTo(*banner, 1.0f, kOpenSeconds).SetEase(engine::Ease::OutBack).SetOwner(this);
    tweens.ScaleTo(*sign, 1.0f, kOpenSeconds).SetEase(engine::Ease::OutBack).SetOwner(this);
    tweens.ScaleTo(*fan, 1.0f, kOpenSeconds)
        .SetEase(engine::Ease::OutBack)
        .SetOwner(this)
        .OnComplete([this, opening] {
            // With the constants given, candy_in rises at 0.4 s, the shake starts at 1.2 s,
            // candy_out rises at 1.8 s, closing starts at 2.9 s and the figures go at 3.9 s.
            if (opening != opening_) return;
            candy_in = true;
            After(kShakeDelay, [this, opening] {
                if (opening == opening_) Shake();
            });
        });
}

void CandyShuffleParent::Shake() {
    const uint64_t opening = opening_;
    engine::TweenManager& tweens = GetRuntime().Tweens();
    for (auto* handle : {&xipai1Obj, &xipai2Obj}) {
        engine::Node* figure = handle->Get();
        if (figure == nullptr) continue;
        const double leg = kShakeSeconds / 4;
        engine::Tween& shake = tweens.Sequence(*figure)
                                   .AppendRotate(12.0f, leg, engine::Ease::InOutSine)
                                   .AppendRotate(-12.0f, leg, engine::Ease::InOutSine)
                                   .AppendRotate(8.0f, leg, engine::Ease::InOutSine)
                                   .AppendRotate(0.0f, leg, engine::Ease::InOutSine)
                                   .SetOwner(this);
        // Both figures shake for the same time, so only the first one carries the completion;
        // otherwise candy_out and Close would be triggered twice.
        if (handle != &xipai1Obj) continue;
        shake.OnComplete([this, opening] {
            if (opening != opening_) return;
            candy_out = true;
            After(kCloseDelay, [this, opening] {
                if (opening == opening_) Close();
            });
        });
    }
}

void CandyShuffleParent::Close() {
    const uint64_t opening = opening_;
    engine::TweenManager& tweens = GetRuntime().Tweens();
    for (auto* handle : {&ImgShuffle, &xipai1Obj, &xipai2Obj}) {
        if (engine::Node* node = handle->Get()) {
            tweens.ScaleTo(*node, 0.0f, kCloseSeconds).SetEase(engine::Ease::InBack).SetOwner(this);
        }
    }
    // The wait of 1.0 s is longer than the 0.3 s shrink, so the figures are destroyed after they
    // have vanished. Until then Showing() stays true.
    After(kGoneDelay, [this, opening] {
        if (opening != opening_) return;
        for (auto* handle : {&xipai1Obj, &xipai2Obj}) {
            if (engine::Node* node = handle->Get()) GetRuntime().Nodes().Destroy(node);
        }
        if (engine::Node* banner = ImgShuffle.Get()) banner->ClearPicture();
    });
}

}  // namespace bonbon
