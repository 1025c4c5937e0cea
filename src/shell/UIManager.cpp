/*
 * Opens and closes screen windows, keeping a handle to each by kind. An opening request passes two
 * shell flags, is queued with its path and parameters, then loaded, attached and recorded. Closing
 * goes through the window's own release, and its change to Closing removes the record.
 */
#include "shell/UIManager.h"

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "shell/LayoutRegistry.h"
#include "shell/ShellState.h"

namespace bonbon {
namespace {

std::string NotOpen(EnumUIType type) {
    return "dicOpenUIs TryGetValue Failure! _uiType :" + UITypeName(type);
}

}  // namespace

std::function<bool*()> UIManager::MapOpenUIFlag;

// A record can outlive its window, so the handle is tested too: a kind whose window has vanished
// counts as not open.
bool UIManager::IsOpen(EnumUIType type) const {
    auto it = dicOpenUIs.find(type);
    return it != dicOpenUIs.end() && it->second;
}

void UIManager::OpenUI(EnumUIType type, const std::vector<std::any>& params) {
    auto& flags = Shell().flags;
    if (flags.bLevelMoveing) return;
    if (type != EnumUIType::ReadBuy && flags.bGameingOpenUI) return;
    bool* mapFlag = MapOpenUIFlag ? MapOpenUIFlag() : nullptr;
    const bool wasOpen = flags.bGameingOpenUI;
    const bool mapWas = mapFlag ? *mapFlag : false;
    flags.bGameingOpenUI = true;
    if (mapFlag) *mapFlag = false;
    // A kind already open queues nothing, so `created` stays false and both flags are put back
    // below.
    if (!IsOpen(type)) {
        stackOpenUIs.push_back({type, UIPathDefines::GetPrefabPathByType(type), params});
    }
    bool created = false;
    while (!stackOpenUIs.empty()) {
        UIInfoData info = std::move(stackOpenUIs.back());
        stackOpenUIs.pop_back();
        BaseUI* window = LayoutRegistry<BaseUI>::Create(info.Path, engine::Runtime::Current());
        if (!window) continue;  // a layout that fails to load is skipped
        window->Attach();
        window->SetUIWhenOpening(info.UIParams);
        dicOpenUIs[info.UIType] = window->GetHandle<BaseUI>();
        created = true;
    }
    // If ReadBuy fails to load over another window, `wasOpen` is true and the flag stays true,
    // still blocking other kinds.
    if (!created) {
        flags.bGameingOpenUI = wasOpen;
        if (mapFlag) *mapFlag = mapWas;
    }
}

void UIManager::CloseUI(EnumUIType type) {
    auto it = dicOpenUIs.find(type);
    if (it == dicOpenUIs.end()) {
        engine::Log(NotOpen(type));
        return;
    }
    CloseUI(type, it->second.Get());
}

void UIManager::OnWindowStateChanged(BaseUI& sender, EnumObjectState newState) {
    if (newState != EnumObjectState::Closing) return;
    if (!bbclose) dicOpenUIs.erase(sender.GetUIType());
}

void UIManager::CloseUI(EnumUIType type, BaseUI* window) {
    if (!window || window->Destroyed()) {
        if (window) window->Destroy();
        if (!bbclose) dicOpenUIs.erase(type);
        return;
    }
    // Subscribed before Release() so that a change to Closing made during that call is caught.
    window->AddStateChanged([this](BaseUI& sender, EnumObjectState now, EnumObjectState) {
        OnWindowStateChanged(sender, now);
    });
    window->Release();
}

void UIManager::CloseUIAll() {
    // While this is set, closing erases no records; an erase would invalidate the loop's iterator.
    // The table is cleared after the loop instead.
    bbclose = true;
    for (auto& [type, handle] : dicOpenUIs) {
        if (type == EnumUIType::LoadingSceneUI) continue;
        CloseUI(type, handle.Get());
    }
    dicOpenUIs.clear();
    bbclose = false;
}

BaseUI* UIManager::GetUIObject(EnumUIType type) {
    auto it = dicOpenUIs.find(type);
    BaseUI* window = it == dicOpenUIs.end() ? nullptr : it->second.Get();
    if (!window) engine::Log(NotOpen(type));
    return window;
}

}  // namespace bonbon
