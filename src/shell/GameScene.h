// GameScene: the level play scene. Loads the selected level, spawns the board controllers and
// builds the board under a world node centred by the camera, with a header showing the level;
// the back key returns to the map. It shows the house banner, holds the board's input while a
// panel is open (PanelInputGate) and reports the level start to analytics. A level that fails to
// load or deal shows its problem on screen and logs it. Once the board is built it starts level
// play: the attempt's controller and the HUD with the moves and objectives. The game screen's
// panels and the swap input are left to their own parts.
#pragma once

#include <string>

#include "engine/SceneObject.h"

namespace bonbon {

class GameScene : public engine::SceneObject {
  public:
    GameScene();
    void Update() override;

    // Whether the board was built.
    bool BoardReady() const { return boardReady_; }
    const std::string& Problem() const { return problem_; }

  private:
    // Changes scene to the map once (the back button and the back key).
    void BackToMap();

    bool boardReady_ = false;
    bool leaving_ = false;
    std::string problem_;
};

}  // namespace bonbon
