// BaseUI: the base of every screen window the window manager (UIManager) opens: the game
// screen, the loading overlay's older kin, a few pop-ups. Owns the window's nodes (a root and
// its child "Panel" that slides), its life-cycle state (Initial -> Loading -> Ready -> Closing)
// with the StateChanged event, and the default opening and closing animations. Window classes
// derive from it, build their content in Build() and fill the virtual hooks. Leaves the
// open-window table to UIManager.
#pragma once

#include <any>
#include <functional>
#include <vector>

#include "engine/Node.h"
#include "engine/SceneObject.h"
#include "shell/ShellTypes.h"

namespace bonbon {

class BaseUI;
using StateChangedHandler =
    std::function<void(BaseUI& sender, EnumObjectState newState, EnumObjectState oldState)>;

// Sorting layer of windows: above the scene's own nodes, below the panels.
inline constexpr int kWindowLayer = 50;

class BaseUI : public engine::SceneObject {
  public:
    BaseUI() = default;

    virtual EnumUIType GetUIType() const = 0;

    // Creates the root and "Panel" nodes, then Build(); state Initial, then OnAwake().
    void Attach();
    // SetUI(params), then one frame later (still Loading) OnLoadData() and Ready.
    void SetUIWhenOpening(const std::vector<std::any>& params);
    // The window's own close request: flags, closing animation, then UIManager.CloseUI(kind).
    void CloseUI(bool bCloseAll);
    // The final removal (UIManager calls it).
    void Release();

    EnumObjectState State() const { return state; }
    void SetState(EnumObjectState value);
    // Subscribes a handler; the returned number unsubscribes it.
    int AddStateChanged(StateChangedHandler handler);
    void RemoveStateChanged(int id);

    engine::Node& Root() const { return *root_; }
    engine::Node& PanelNode() const { return *panel_; }

    void Update() final;

  protected:
    virtual void Build() {}
    virtual void OnStart() {}
    virtual void OnAwake();
    virtual void OnUpdate(float /*deltaTime*/) {}
    virtual void OnRelease();
    virtual void OnPlayOpenUIAudio() {}
    virtual void OnPlayCloseUIAudio() {}
    virtual void SetUI(const std::vector<std::any>& /*params*/) {}
    virtual void OnLoadData() {}
    // The window's start: the flag, the opening slide, OnStart(). A window class may replace it.
    virtual void Start();

  private:
    EnumObjectState state = EnumObjectState::None;
    std::vector<std::pair<int, StateChangedHandler>> stateChanged_;
    int nextHandler_ = 1;
    bool started_ = false;
    engine::Node* root_ = nullptr;
    engine::Node* panel_ = nullptr;
};

}  // namespace bonbon
