// GameScene: the level play scene. Loads the selected level, spawns the board controllers and
// builds the board under a world node centred by the camera, with a header showing the level;
// the back key and the header's back arrow open the pause panel (a level that could not start goes
// back to the map). It shows the house banner, holds the board's input while a
// panel is open (PanelInputGate) and reports the level start to analytics. A level that fails to
// load or deal opens the level error panel, which leads back to the map. Once the board is built
// it starts level play: the attempt's controller and the HUD with the moves and objectives, both
// set up before the first frame is drawn, the level intro, the booster bar and the pre-level
// boosters with their presentation, the curtain over the board that the intro opens, and the
// stage that slides the screen away for the win screen. The end of the attempt opens its
// panels from here: the extra-moves offer, the win screen and the lose panel. The praise words
// of a good cascade show on its PraiseBanner while the scene lives. The panels' content and the
// swap input are left to their own parts.
#pragma once

#include <functional>
#include <string>

#include "engine/SceneObject.h"

namespace bonbon {

class GameScene : public engine::SceneObject {
  public:
    GameScene();
    void Update() override;

    // Called when the level intro has closed, to start the level's tutorial (set by the app:
    // the tutorial sits above the shell). Not called for a level that could not start.
    static inline std::function<void()> onIntroClosed;

  protected:
    void OnDestroy() override;

  private:
    // Opens the level error panel with the text of `key` for level `level`.
    void ShowProblem(const std::string& key, int level);
    // Changes scene to the map once (the back button and the back key).
    void BackToMap();
    // The pause panel, when the board is built, no panel is open, the level is not won and no
    // pre-level booster is being placed.
    void Pause();

    bool boardReady_ = false;
    bool leaving_ = false;
};

}  // namespace bonbon
