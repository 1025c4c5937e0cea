// The received-items display of every panel that pays rewards (the sign-in, the gifts, the wheel,
// the challenges): a band over the panel with the items and their amounts, popping in and out.
// Only a picture: the payment is done before it shows.
#include <algorithm>
#include <string>

#include "engine/Runtime.h"
#include "shell/BasePanel.h"
#include "shell/ShopPictures.h"

namespace bonbon {
namespace {

constexpr float kItemGap = 150.0f;
constexpr double kPopSeconds = 0.3;

}  // namespace

void BasePanel::ShowProp(const std::vector<int>& ids, const std::vector<int>& amounts) {
    const size_t count = std::min(ids.size(), amounts.size());
    if (count == 0) return;
    const float width = std::max(400.0f, kItemGap * static_cast<float>(count) + 100.0f);
    engine::Node& band = AddImage(nullptr, "Pictures/rewards/received", {width, 240}, {0, 0});
    for (size_t i = 0; i < count; ++i) {
        const float x = kItemGap * (static_cast<float>(i) - static_cast<float>(count - 1) / 2.0f);
        AddImage(&band, ItemPicture(ids[i]), {110, 110}, {x, -28});
        AddLabel(&band, {"+" + std::to_string(amounts[i]), 40.0f, {255, 255, 255, 255}}, {x, 62},
                 kItemGap - 10, 1);
    }
    band.SetScale(0.0f);
    engine::Handle<engine::Node> handle = band.GetHandle();
    GetRuntime()
        .Tweens()
        .Sequence(band)
        .AppendScale({1.0f, 1.0f}, kPopSeconds, engine::Ease::OutBack)
        .AppendInterval(kShowPropSeconds - 2 * kPopSeconds)
        .AppendScale({0.0f, 0.0f}, kPopSeconds, engine::Ease::InBack)
        .SetOwner(this)
        .OnComplete([this, handle] { GetRuntime().Nodes().Destroy(handle); });
}

}  // namespace bonbon
