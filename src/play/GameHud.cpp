#include "play/GameHud.h"

#include <string>

#include "engine/Ui.h"
#include "play/HudLayout.h"
#include "play/PassLevel.h"

namespace bonbon {
namespace {

constexpr engine::Color kCaption{255, 255, 255, 255};  // on the badge's dark ribbon
constexpr engine::Color kNumber{255, 255, 255, 255};
constexpr int kHudLayer = 40;  // above the scene's own Ui, below panels

// The number a box shows: its digits, or "" for the met mark.
std::string CountText(const Bubble& box) {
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
}

engine::Node& GameHud::Place(engine::Node& node, engine::Vec2 at) {
    node.SetPosition(at);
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
    if (!boxesBuilt_ && level->isStartGame) BuildBoxes(*level);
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
        engine::Node& count = Place(engine::CreateLabel(this, root_, {"", 30.0f, kNumber}), number);
        engine::Node& met =
            Place(engine::CreateImage(this, root_, "Pictures/hud/check", {34, 34}), number);
        met.SetVisible(false);
        boxes_.push_back({count.GetHandle(), met.GetHandle()});
    }
}

}  // namespace bonbon
