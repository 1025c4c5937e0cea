// LevelScene: the level map scene as the shell builds it until the map subsystem takes over
// its builder: a header with the next level, the gold (its "+" opens the shop) and the lives
// with the time to the next one (its "+" opens the refill panel), a big "Play" button that
// starts the next level when a life allows it (else the refill panel opens), and the settings
// button; the house banner is hidden here. The back key opens the quit question. Leaves the
// real map (tiles, avatar walk, panel sequence) to the map subsystem.
#pragma once

#include "engine/Node.h"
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
    // Gold, lives and the lives timer as the profile has them now.
    void ShowEconomy();

    bool played_ = false;  // the Play button changes scene once
    engine::Node* goldText_ = nullptr;
    engine::Node* livesText_ = nullptr;
    engine::Node* livesTime_ = nullptr;
    int shownSecond_ = -1;  // the clock second the header was last refreshed at
};

}  // namespace bonbon
