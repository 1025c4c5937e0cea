// MainScene: the start scene, where the boot lands once its bar is full. It shows the logo, the
// start button, the game-service button and the settings button, and starts the game by
// itself at the end of the step that built it, before it is ever drawn (the start button stays
// hidden; with no press there is no press animation or button delay to wait for) unless the click
// latch is closed: then the start button shows, so the player is never left on a scene without a
// way on. Starting sends a new player straight into level play and everyone else to the map, and
// opens over that scene what the boot has to tell (the terms prompt, a profile notice). The back
// key asks the quit question. Registers in `action` while it lives. Leaves the panels it opens to
// their own code.
#pragma once

#include "engine/Node.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "shell/BtnAnimationBase.h"
#include "shell/ShellTypes.h"

namespace bonbon {

// Where starting sends the player: level play (GameScene) on the profile's first start, else
// the map (LevelScene).
EnumSceneType LaunchTarget();

class MainScene : public engine::SceneObject {
  public:
    static inline MainScene* action = nullptr;

    MainScene();
    ~MainScene() override;
    void Update() override;

    // The start action (also the start button's): ignored while the click latch is closed;
    // presses the start button and, after the button delay, loads the scene the player goes to.
    void PlayGame();
    // Shows the start and game-service labels in the player's language.
    void SetLabels();

    engine::Button& StartButton() const { return *start_; }
    BtnAnimationBase& ConnectButton() const { return *connect_; }
    BtnAnimationBase& SettingButton() const { return *setting_; }

  private:
    // Loads the game scene for a new player, else the map, and opens the boot's notices on it.
    void LoadTarget();
    engine::Routine LoadTargetAtEndOfStep();

    engine::Button* start_ = nullptr;
    BtnAnimationBase* connect_ = nullptr;
    BtnAnimationBase* setting_ = nullptr;
    engine::Node* startText_ = nullptr;
    engine::Node* connectText_ = nullptr;
    bool starting_ = false;    // the start action has begun; a second one is ignored
    bool panelsOpen_ = false;  // a panel was open at the last step (labels are re-read after)
};

}  // namespace bonbon
