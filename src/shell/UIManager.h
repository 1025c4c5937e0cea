// UIManager: the window manager. Owns the table of open screen windows by kind and the list of
// windows waiting to be loaded; windows are loaded from "Prefabs/UI/" paths through
// LayoutRegistry<BaseUI>. One window at a time (except the purchase confirmation), none while
// the map scrolls. Called by the game scene (its game screen), the map (backpack, social page),
// the start-up code and the purchase confirmation; SceneManager closes every window on a scene
// change. Leaves each window's content and animations to BaseUI and its class.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "shell/BaseUI.h"
#include "shell/ShellSingleton.h"
#include "shell/ShellTypes.h"

namespace bonbon {

struct UIInfoData {
    EnumUIType UIType = EnumUIType::None;
    std::string Path;
    std::vector<std::any> UIParams;
};

class UIManager : public ShellSingleton<UIManager> {
  public:
    // The map screen's `bOpenUI` flag while a map screen exists (the map wires it), else null.
    static std::function<bool*()> MapOpenUIFlag;

    // Opens the window of `type` (see the header block). When no window could be created, the
    // window flags go back to what they were.
    void OpenUI(EnumUIType type, const std::vector<std::any>& params = {});
    // Closes an open window; one that is not open logs
    // "dicOpenUIs TryGetValue Failure! _uiType :<name>".
    void CloseUI(EnumUIType type);
    void CloseUI(EnumUIType type, BaseUI* window);
    // Closes every open window but the loading overlay.
    void CloseUIAll();
    // The open window of `type`, or nullptr (logging the message above) when it is not open.
    BaseUI* GetUIObject(EnumUIType type);
    bool IsOpen(EnumUIType type) const;

  private:
    friend ShellSingleton<UIManager>;
    UIManager() = default;
    void OnWindowStateChanged(BaseUI& sender, EnumObjectState newState);

    std::map<EnumUIType, engine::Handle<BaseUI>> dicOpenUIs;
    std::vector<UIInfoData> stackOpenUIs;
    bool bbclose = false;
};

}  // namespace bonbon
