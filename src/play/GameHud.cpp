/*
 * Builds the HUD's nodes and then polls the level on each Update, rewriting a node when the value
 * it shows has changed. The constructor makes the fixed parts and the star bar, while the boxes
 * wait until the controller raises isStartGame. The cached values start out of range, so the first
 * comparison draws them. Nodes that change later are kept as handles and tested before use.
 */
#include "play/GameHud.h"

#include <algorithm>
#include <string>

#include "board/BoardHooks.h"
#include "board/LevelManager.h"
#include "engine/Runtime.h"
#include "engine/Ui.h"
#include "play/HudLayout.h"
#include "play/PassLevel.h"
#include "play/ScoreRules.h"

namespace bonbon {
namespace {

constexpr engine::Color kCaption{255, 255, 255, 255};  // on the badge's dark ribbon
constexpr engine::Color kNumber{255, 255, 255, 255};
constexpr int kHudLayer = 40;  // above the scene's own Ui, below panels
// The star bar runs under the objective boxes, right of the moves counter.
// The score stands left of the bar, clear of the first star.
constexpr engine::Vec2 kBarCentre{505.0f, 340.0f};
constexpr engine::Vec2 kBarSize{390.0f, 30.0f};
constexpr engine::Vec2 kScoreCentre{255.0f, 340.0f};
constexpr float kFillInset = 6.0f;                    // the trough's rim around the fill
// Fractions of the trough's inner width, not of the whole bar: 378 pixels from x = 316 put the
// marks at about 392, 562 and 656. They have to agree with what StarBarFill gives at each star.
constexpr float kStarMarks[3] = {0.2f, 0.65f, 0.9f};  // the fill at each star
constexpr float kStarSize = 44.0f;
constexpr double kStarFlight = 1.0;  // seconds
// Counted from the launch, not the landing: the star arrives after 1.01 s and the sound follows
// about 0.4 s later.
constexpr double kStarSoundDelay = 1.4;

// The number a box shows: its digits, or "" for the met mark.
std::string CountText(const Bubble& box) {
    // Digits 1 and 2 give "12". An empty result makes Update hide the number and show the tick.
    std::string text;
    for (int digit : box.digits) {
        if (digit == Bubble::kMetMark) return {};
        text += static_cast<char>('0' + digit);
    }
    return text;
}

}  // namespace

GameHud::GameHud(const std::string& movesCaption) {
    root_ = &CreateNode(nullptr, engine::Space::Ui);
    root_->name = "GameHud";
    Place(engine::CreateImage(this, root_, "Pictures/hud/panel", kHudPanelSize), kHudPanelCentre);
    Place(engine::CreateImage(this, root_, "Pictures/hud/moves", kMovesSize), kMovesCentre);
    // The caption sits on the ribbon of the badge art (its middle 25 of 100 units down).
    Place(engine::CreateLabel(this, root_, {movesCaption, 30.0f, kCaption}),
          kMovesCentre + engine::Vec2{0, kMovesSize.y * (25.0f / 100.0f - 0.5f)});
    moves_ = Place(engine::CreateLabel(this, root_, {"", 64.0f, kNumber}),
                   kMovesCentre + engine::Vec2{0, 10})
                 .GetHandle();
    BuildStarBar();
}

void GameHud::BuildStarBar() {
    Place(engine::CreateImage(this, root_, "Pictures/score/bar", kBarSize), kBarCentre);
    // The rim comes off both sides, leaving 378 by 18 pixels. UpdateStarBar works out the same
    // width again, so the two must change together.
    const engine::Vec2 inner{kBarSize.x - 2 * kFillInset, kBarSize.y - 2 * kFillInset};
    engine::Node& fill = engine::CreateImage(this, root_, "Pictures/score/bar_fill", inner);
    fill_ = Place(fill, kBarCentre).GetHandle();
    for (int i = 0; i < 3; ++i) {
        const engine::Vec2 at{kBarCentre.x - inner.x / 2 + inner.x * kStarMarks[i], kBarCentre.y};
        Place(engine::CreateImage(this, root_, "Pictures/score/star_off", {kStarSize, kStarSize}),
              at);
        engine::Node& lit =
            engine::CreateImage(this, root_, "Pictures/score/star_on", {kStarSize, kStarSize});
        lit.SetVisible(false);
        lit_[i] = Place(lit, at).GetHandle();
    }
    score_ =
        Place(engine::CreateLabel(this, root_, {"0", 26.0f, kNumber}), kScoreCentre).GetHandle();
}

void GameHud::UpdateStarBar() {
    const LevelManager& level = LevelManager::Get();
    if (level.LevelScore == scoreShown_) return;
    scoreShown_ = level.LevelScore;
    if (engine::Node* score = score_.Get()) score->SetTextString(std::to_string(scoreShown_));
    const StarStanding standing = StarsFor(level.LevelScore, level.levelMasteryScore1,
                                           level.levelMasteryScore2, level.levelMasteryScore3);
    if (engine::Node* fill = fill_.Get()) {
        // The fill grows from the bar's left end.
        const float f = static_cast<float>(StarBarFill(standing));
        const float width = kBarSize.x - 2 * kFillInset;
        // The position assumes scaling about the node's centre: at f = 0.5 the centre moves to 316
        // + 94.5 = 410.5, which holds the left edge at 316. The floor of 0.001 keeps an empty
        // bar's scale above zero.
        fill->SetScale({std::max(f, 0.001f), 1.0f});
        fill->SetPosition({kBarCentre.x - width / 2 + width * f / 2, kBarCentre.y});
    }
    // starsFlown_ advances at launch, so a score change during the flight can't send the same star
    // again. A jump from no stars to two launches both at once. The star count must not exceed 3,
    // the size of lit_.
    while (starsFlown_ < standing.stars)
        PlayGoalStarAnim(starsFlown_++);
}

// The flying star is a temporary node, replaced on landing by the hidden one at the mark.
// Shrinking from 2 to 1 brings it to the mark's size, so the swap doesn't show.
void GameHud::PlayGoalStarAnim(int index) {
    engine::Node* mark = lit_[index].Get();
    if (mark == nullptr) return;
    engine::Node& star =
        engine::CreateImage(this, root_, "Pictures/score/star_on", {kStarSize, kStarSize});
    star.SetSorting(kHudLayer + 1, 0);
    const engine::Vec2 from{300.0f, 1180.0f};
    star.SetPosition(from);
    star.SetScale(2.0f);
    After(kStarSoundDelay, [] { BoardHooks::Current().PlaySound("ui_star", 0); });
    // The callback holds handles because either node may be gone by the time it runs.
    engine::Handle<engine::Node> flying = star.GetHandle();
    engine::Handle<engine::Node> target = lit_[index];
    engine::TweenManager& tweens = GetRuntime().Tweens();
    tweens.ScaleTo(star, 1.0f, kStarFlight).SetEase(engine::Ease::InSine).SetOwner(this);
    tweens.PathTo(star, {from + engine::Vec2{-200.0f, -10.0f}}, mark->Position(), kStarFlight)
        .SetEase(engine::Ease::InSine)
        .SetDelay(0.01)
        .SetOwner(this)
        .OnComplete([this, flying, target] {
            GetRuntime().Nodes().Destroy(flying);
            if (engine::Node* lit = target.Get()) lit->SetVisible(true);
        });
}

engine::Node& GameHud::Place(engine::Node& node, engine::Vec2 at) {
    node.SetPosition(at);
    // The counter rises before use, so each node lies above those placed earlier. A picture must
    // therefore be placed before the text that goes on it.
    node.SetSorting(kHudLayer, ++order_);
    return node;
}

void GameHud::Update() {
    const PassLevel* level = PassLevel::action;
    if (level == nullptr) return;
    const int moves = level->iMovesShown < 0 ? 0 : level->iMovesShown;
    if (moves != movesShown_) {
        movesShown_ = moves;
        if (engine::Node* node = moves_.Get()) node->SetTextString(std::to_string(moves));
    }
    // The controller raises isStartGame after filling its boxes, so the views match them in number
    // and order. boxesBuilt_ keeps this to one build per HUD.
    if (!boxesBuilt_ && level->isStartGame) BuildBoxes(*level);
    UpdateStarBar();
    // Both sizes bound the loop, because the controller can rebuild its list while the views stay
    // as built.
    for (size_t i = 0; i < boxes_.size() && i < level->AllTargetBubbles.size(); ++i) {
        const Bubble& box = level->AllTargetBubbles[i];
        BoxView& view = boxes_[i];
        if (box.value == view.shown) continue;
        view.shown = box.value;
        const std::string text = CountText(box);
        if (engine::Node* count = view.count.Get()) {
            count->SetTextString(text);
            count->SetVisible(!text.empty());
        }
        if (engine::Node* met = view.met.Get()) met->SetVisible(text.empty());
    }
}

void GameHud::BuildBoxes(const PassLevel& level) {
    boxesBuilt_ = true;
    const auto& bubbles = level.AllTargetBubbles;
    for (size_t i = 0; i < bubbles.size(); ++i) {
        const Bubble& box = bubbles[i];
        const engine::Vec2 centre = BoxScreenCentre(i, bubbles.size());
        const std::string back = "Pictures/hud/box" + std::to_string(box.GuanziIndex());
        Place(engine::CreateImage(this, root_, back, kBoxSize), centre);
        if (!box.picture.empty()) {
            Place(engine::CreateImage(this, root_, box.picture, {70, 70}),
                  centre + engine::Vec2{0, -16});
        }
        // The number sits on the dark pill of the box art (its centre is 98 of 124 units down).
        const engine::Vec2 number = centre + engine::Vec2{0, kBoxSize.y * (98.0f / 124.0f - 0.5f)};
        // 114 * (98 / 124 - 0.5) puts the number about 33 pixels below the box's centre. The empty
        // label is filled later in the same Update.
        engine::Node& count = Place(engine::CreateLabel(this, root_, {"", 30.0f, kNumber}), number);
        engine::Node& met =
            Place(engine::CreateImage(this, root_, "Pictures/hud/check", {34, 34}), number);
        met.SetVisible(false);
        boxes_.push_back({count.GetHandle(), met.GetHandle()});
    }
}

}  // namespace bonbon
