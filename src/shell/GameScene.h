// GameScene: the level play scene. Loads the selected level, spawns the board controllers and
// builds the board under a world node centred by the camera, with a header showing the level
// and the moves; the back key returns to the map. A level that fails to load or deal shows its
// problem on screen and logs it. Leaves the game screen's panels, the swap input and level play
// to the play subsystem, which replaces the header when it lands.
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
