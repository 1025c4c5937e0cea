// GameQuitPanel: the quit question (panel kind GameQuit), opened by the back key on the map.
// The quit button asks the application to end (once); the keep button closes the question.
// Leaves the saving and the ending itself to the application (GameApp).
#pragma once

#include "engine/Node.h"
#include "shell/BasePanel.h"

namespace bonbon {

struct GameQuitPanelDetail {
    engine::Node* title = nullptr;
    engine::Node* center = nullptr;
    engine::Node* quitText = nullptr;
    engine::Node* keepText = nullptr;
};

class GameQuitPanelBase : public BasePanel {
  public:
    GameQuitPanelDetail detail;
    virtual void OnQuit() {}
    virtual void OnKeep() { OnS_CloseButton(); }

  protected:
    void Bind() override;
};

class GameQuitPanel final : public GameQuitPanelBase {
  public:
    static GameQuitPanel* action;
    ~GameQuitPanel() override;
    void OnQuit() override;

  protected:
    void InitUI() override;
};

}  // namespace bonbon
