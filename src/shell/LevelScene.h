// LevelScene: the level map scene as the shell builds it until the map subsystem takes over
// its builder: a header with the next level and the gold, a big "Play" button that starts the
// next level, and the settings button; the house banner is hidden here. The back key opens the
// quit question. Leaves the real map (tiles, avatar walk, panel sequence) to the map subsystem.
#pragma once

#include "engine/SceneObject.h"

namespace bonbon {

class LevelScene : public engine::SceneObject {
  public:
    LevelScene();
    void Update() override;

    // The level the Play button starts: one past the highest level passed.
    static int NextLevel();

  private:
    void OnPlay();
    bool played_ = false;  // the Play button changes scene once
};

}  // namespace bonbon
