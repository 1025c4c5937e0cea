// UI: the panel manager. Owns the stack of open panels (top = the one shown and taking input),
// the queue of panels that open by themselves when the stack empties, the live panel per kind,
// the layout path per kind (read from the resource text "UIPanelType") and the canvas with its
// full-screen dimming mask. Every screen opens and closes its panels here; the board refuses
// swaps while GetUICount() is above 0. Leaves the panels' animations to BasePanel and their
// classes to LayoutRegistry.
//
// One instance, created on first use; Reset() starts a fresh one (a new run, tests).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/Handle.h"
#include "engine/Node.h"
#include "engine/Tween.h"
#include "shell/BasePanel.h"
#include "shell/ShellSingleton.h"
#include "shell/ShellTypes.h"

namespace bonbon {

// Reset() drops the current manager (its panels vanish with their scene); the path table is
// read anew on next use.
class UI : public ShellSingleton<UI> {
  public:
    // Shows the panel of kind `type` on top (pausing the one below) and appends `waiting` to
    // the queue. Does nothing when that kind is already on top (the waiting list is dropped) or
    // when no panel of that kind can be created ("panel <kind> cannot be created").
    void OpenPanel(UIPanelType type, const std::vector<UIPanelType>& waiting = {});
    // Closes the top panel; then opens the next queued kind when the stack is empty (unless
    // `clearAllUI`), else resumes the panel below. The mask fades once stack and queue are empty.
    void ClosePanel(bool isShowExit = true, bool clearAllUI = false);
    // The back key's rule: closes the top panel, or runs `otherwise` when no panel is open.
    void ClosePanelOrElse(const std::function<void()>& otherwise);
    // ClosePanel() when `panel` is the top panel; nothing otherwise (close buttons).
    void ClosePanelOf(const BasePanel& panel, bool isShowExit = true);
    // The live panel of `type`, created when there is none (nullptr when it cannot be).
    BasePanel* GetPanel(UIPanelType type);
    int GetUICount() const { return static_cast<int>(panelStack.size()); }
    // The top panel, or nullptr.
    BasePanel* TopPanel() const;
    std::vector<UIPanelType>& GetListUIType() { return listType; }
    // Empties the stack and the queue without calling any panel.
    void ClearUI();

    engine::Node& CanvasTransform();
    engine::Node& MaskTransform();
    // Used by a panel whose close emptied the manager: fades the mask to 0 and hides it, then
    // runs `done` (may be empty). `done` always runs: at once when a panel is open or queued
    // again (it keeps the mask), or when a panel opening during the fade cuts it short.
    void FadeMaskOut(std::function<void()> done);

  private:
    friend ShellSingleton<UI>;
    UI();
    void ShowMask();
    bool MaskNeeded() const { return !panelStack.empty() || !listType.empty(); }
    // Runs and forgets the callbacks waiting on the mask's fade.
    void EndMaskFade();

    std::vector<UIPanelType> listType;                           // the queue
    engine::Handle<engine::Node> canvasTransform;                // "Canvas"
    engine::Handle<engine::Node> maskTransform;                  // its child "Mask"
    std::map<UIPanelType, std::string> panelPathDict;            // layout path per kind
    std::map<UIPanelType, engine::Handle<BasePanel>> panelDict;  // live panel per kind
    std::vector<engine::Handle<BasePanel>> panelStack;           // back = top
    int nextOrder_ = 1;
    engine::TweenId maskFade_ = 0;                    // the running fade-out, 0 for none
    std::vector<std::function<void()>> maskWaiters_;  // closes waiting on that fade
};

}  // namespace bonbon
