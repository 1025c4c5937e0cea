/*
 * Takes a window from building to removal and tells subscribers of each state change. Attach()
 * builds the nodes and wakes the window into Loading; SetUIWhenOpening() fills it and makes it
 * Ready one step later. The first Update() starts the opening slide, and OnUpdate() runs only
 * while the state is Ready. Closing has two stages: CloseUI() slides the window out and then asks
 * UIManager to close its kind, while Release() marks it Closing and destroys it.
 */
#include "shell/BaseUI.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "shell/ShellState.h"
#include "shell/UI.h"
#include "shell/UIManager.h"

namespace bonbon {
namespace {

using engine::Ease;

// The layout's y (up) of the sliding "Panel" child, as a node position (y down).
engine::Vec2 PanelAt(float y) {
    return {0.0f, -y};
}

void SetMapOpenUI(bool value) {
    // Both the hook and the pointer it returns may be null; the value is then dropped.
    if (!UIManager::MapOpenUIFlag) return;
    if (bool* flag = UIManager::MapOpenUIFlag()) *flag = value;
}

}  // namespace

void BaseUI::Attach() {
    root_ = &CreateNode(nullptr, engine::Space::Ui);
    root_->name = UITypeName(GetUIType());
    root_->SetPosition({engine::kScreenWidth / 2, engine::kScreenHeight / 2});
    root_->SetSorting(kWindowLayer, 0);
    panel_ = &CreateNode(root_, engine::Space::Ui);
    panel_->name = "Panel";
    panel_->SetSorting(kWindowLayer, 0);
    Build();
    // Comes after Build(), so a handler subscribed there hears of Initial too.
    SetState(EnumObjectState::Initial);
    OnAwake();
}

void BaseUI::OnAwake() {
    SetState(EnumObjectState::Loading);
    OnPlayOpenUIAudio();
}

void BaseUI::SetState(EnumObjectState value) {
    if (value == state) return;
    const EnumObjectState old = state;
    // Stored before the handlers run, so one that reads State() sees the new value.
    state = value;
    // Copy: a handler may unsubscribe itself.
    auto handlers = stateChanged_;
    // A handler removed by an earlier one in this round is still called once, from the copy.
    for (auto& [id, handler] : handlers)
        handler(*this, value, old);
}

int BaseUI::AddStateChanged(StateChangedHandler handler) {
    stateChanged_.emplace_back(nextHandler_, std::move(handler));
    return nextHandler_++;
}

void BaseUI::RemoveStateChanged(int id) {
    std::erase_if(stateChanged_, [id](const auto& entry) { return entry.first == id; });
}

void BaseUI::SetUIWhenOpening(const std::vector<std::any>& params) {
    SetUI(params);
    After(engine::kStepSeconds, [this] {
        // A window that began closing during the wait must not be turned back to Ready.
        if (state != EnumObjectState::Loading) return;
        OnLoadData();
        SetState(EnumObjectState::Ready);
    });
}

void BaseUI::Start() {
    Shell().flags.bGameingOpenUI = true;
    auto& tweens = GetRuntime().Tweens();
    panel_->SetPosition(PanelAt(1500.0f));
    // Rests at 1500 up for 0.21 s, sinks to 50 below its place and settles, 0.51 s in all.
    tweens.Sequence(*panel_)
        .AppendInterval(0.01 + 0.2)
        .AppendMove(PanelAt(-50.0f), 0.2, Ease::OutSine)
        .AppendMove(PanelAt(0.0f), 0.1, Ease::InSine)
        .SetOwner(this);
    OnStart();
}

void BaseUI::Update() {
    if (!started_) {
        started_ = true;
        Start();
    }
    if (state == EnumObjectState::Ready) OnUpdate(static_cast<float>(engine::kStepSeconds));
}

void BaseUI::CloseUI(bool /*bCloseAll*/) {
    SetMapOpenUI(true);
    auto& flags = Shell().flags;
    flags.bGameingOpenUI = false;
    flags.OpenUILive_Money = false;
    const EnumUIType kind = GetUIType();
    // This kind gets no slide and no UIManager call here: the panel is opened and the window
    // stays.
    if (kind == EnumUIType::UnlookUI) {
        UI::Instance().OpenPanel(UIPanelType::Unlook);
        return;
    }
    GetRuntime()
        .Tweens()
        .Sequence(*panel_)
        .AppendMove(PanelAt(50.0f), 0.1, Ease::OutSine)
        .AppendInterval(0.1)
        .AppendMove(PanelAt(-1500.0f), 0.2, Ease::InSine)
        .SetOwner(this)
        .OnComplete([kind] { UIManager::Instance().CloseUI(kind); });
}

void BaseUI::Release() {
    auto& flags = Shell().flags;
    flags.bGameingOpenUI = false;
    flags.OpenUILive_Money = false;
    // Announced before Destroy(), while handlers can still use the window they are passed.
    SetState(EnumObjectState::Closing);
    Destroy();
    OnRelease();
}

void BaseUI::OnRelease() {
    OnPlayCloseUIAudio();
    auto& flags = Shell().flags;
    flags.bGameingOpenUI = false;
    flags.OpenUILive_Money = false;
}

}  // namespace bonbon
