// GameHud: the minimal in-game HUD across the top of the portrait screen: the moves left on a
// badge at the left and one box per objective with the item's picture and its remaining count
// (a tick once met), and under them the star bar: the score, the fill toward the next star and
// the three star marks, each lit by a star flying up to it when the score first earns it. It
// only shows what the level controller and the level hold (the count the moves view was last
// told, the boxes' values, the score and stars) and builds its boxes once the controller has
// set them up. Hosted by the game scene, which gives it the "Moves" caption in the player's
// language; the pause button and panels of the full game screen are left to their own parts.
#pragma once

#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/Node.h"
#include "engine/SceneObject.h"

namespace bonbon {

class PassLevel;

class GameHud : public engine::SceneObject {
  public:
    explicit GameHud(const std::string& movesCaption);
    void Update() override;

  private:
    struct BoxView {
        engine::Handle<engine::Node> count;  // the number
        engine::Handle<engine::Node> met;    // the tick
        int shown = -1000000;                // the value last drawn
    };
    void BuildBoxes(const PassLevel& level);
    void BuildStarBar();
    void UpdateStarBar();
    // A star flies from the bottom of the screen to mark `index` and lights it on arrival.
    void PlayGoalStarAnim(int index);
    // Places a HUD node and draws it above the ones placed before.
    engine::Node& Place(engine::Node& node, engine::Vec2 at);

    engine::Node* root_ = nullptr;
    int order_ = 0;
    engine::Handle<engine::Node> moves_;
    int movesShown_ = -1;
    bool boxesBuilt_ = false;
    std::vector<BoxView> boxes_;
    engine::Handle<engine::Node> fill_;
    engine::Handle<engine::Node> score_;
    engine::Handle<engine::Node> lit_[3];
    int scoreShown_ = -1;
    int starsFlown_ = 0;  // stars whose flight has started
};

}  // namespace bonbon
