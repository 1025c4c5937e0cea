/*
 * Adds a cell's points and shows them as a short-lived number. The request scores at once and
 * schedules a delayed call on the owner, which scores again, builds a node with one child per
 * digit, starts the rise and schedules the removal. The caller's pending counter spans the gap
 * between the two additions.
 */
#include "play/ScorePopup.h"

#include "core/BoardRunState.h"
#include "engine/Runtime.h"
#include "play/CalcScore.h"

namespace bonbon {
namespace {

constexpr double kShowDelay = 0.25;   // seconds from the request to the number
constexpr double kLifetime = 2.0;     // seconds the number lives once shown
constexpr double kRiseSeconds = 0.9;  // the "up" animation
constexpr float kRise = kCandySzie;   // world units the number climbs
constexpr float kDigitPitch = 0.34f;  // world units between digit centres
constexpr engine::Vec2 kDigitSize{0.36f, 0.6f};
constexpr int kPopupLayer = 200;

}  // namespace

std::vector<std::string> ScoreDigitPictures(int score, int colour) {
    if (colour < 1 || colour > 6) colour = 1;
    int count = 0;
    if (score < 100) {
        count = 2;
    } else if (score < 1000) {
        count = 3;
    } else if (score < 10000) {
        count = 4;
    }
    // From 10000 up the count stays 0, so the list is empty and the loop does not run.
    std::vector<std::string> pictures(static_cast<size_t>(count));
    // Fills from the last digit backwards, so short scores get leading zeros: 5 becomes 0, 5 and
    // 340 becomes 3, 4, 0.
    for (int i = count - 1, rest = score; i >= 0; --i, rest /= 10) {
        pictures[static_cast<size_t>(i)] =
            "Pictures/score/score_" + std::to_string(colour) + "_" + std::to_string(rest % 10);
    }
    return pictures;
}

void CreateScoreBubble(engine::SceneObject& owner, engine::Node* parent, int row, int col,
                       int score, int colour, int& pending) {
    if (score < 1) return;
    CalcScore::AddScore(score);
    ++pending;
    // The counter lives in the owner, which also owns this delayed call: both go together.
    engine::Handle<engine::Node> under =
        parent != nullptr ? parent->GetHandle() : engine::Handle<engine::Node>{};
    // Tells a parent that has since been destroyed from one that was never given; both yield a
    // null handle, but only the second may still show a number.
    const bool parented = parent != nullptr;
    owner.After(kShowDelay, [&owner, under, parented, row, col, score, colour, &pending] {
        // Counter and score are settled before the early return, so a number that cannot be drawn
        // still counts and never leaves pending raised.
        --pending;
        CalcScore::AddScore(score);
        const std::vector<std::string> digits = ScoreDigitPictures(score, colour);
        if (digits.empty() || (parented && under.Get() == nullptr)) return;
        engine::Node& popup = owner.CreateNode(under.Get());
        popup.name = "ScoreBubble";
        popup.SetPosition(GetPositionByRowCol(row, col));
        // Centres the row on the cell: three digits sit at -0.34, 0 and 0.34. The list must not be
        // empty here, as size() - 1 would wrap.
        const float first = -kDigitPitch * static_cast<float>(digits.size() - 1) / 2.0f;
        for (size_t i = 0; i < digits.size(); ++i) {
            engine::Node& digit = owner.CreateNode(&popup);
            digit.SetPicture(digits[i], kDigitSize);
            digit.SetPosition({first + kDigitPitch * static_cast<float>(i), 0.0f});
            digit.SetSorting(kPopupLayer, static_cast<int>(i));
        }
        engine::TweenManager& tweens = owner.GetRuntime().Tweens();
        tweens.MoveTo(popup, popup.Position() + engine::Vec2{0.0f, kRise}, kRiseSeconds)
            .SetEase(engine::Ease::OutQuad)
            .SetOwner(&owner);
        engine::Handle<engine::Node> handle = popup.GetHandle();
        // Counted from the showing, so the number rests for 1.1 s after its rise.
        owner.After(kLifetime, [&owner, handle] { owner.GetRuntime().Nodes().Destroy(handle); });
    });
}

}  // namespace bonbon
