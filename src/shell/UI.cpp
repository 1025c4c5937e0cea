#include "shell/UI.h"

#include <algorithm>

#include "core/DataManager.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "shell/LayoutRegistry.h"
#include "shell/PanelPathTable.h"

namespace bonbon {
namespace {

using engine::Ease;

}  // namespace

UI::UI() {
    auto text = DataManager::Get().resources->LoadText("UIPanelType");
    if (!text) {
        engine::Log("DATA ERROR UIPanelType: resource missing; no panel can open");
        return;
    }
    panelPathDict = ParsePanelPathTable(*text, "UIPanelType");
}

engine::Node& UI::CanvasTransform() {
    if (auto* canvas = canvasTransform.Get()) return *canvas;
    auto& nodes = engine::Runtime::Current().Nodes();
    engine::Node& canvas = nodes.Create(nullptr, engine::Space::Ui);
    canvas.name = "Canvas";
    canvas.SetPosition({engine::kScreenWidth / 2, engine::kScreenHeight / 2});
    engine::Node& mask = nodes.Create(&canvas, engine::Space::Ui);
    mask.name = "Mask";
    mask.SetPicture("Pictures/ui/mask", {engine::kScreenWidth, engine::kScreenHeight});
    mask.SetSorting(kPanelLayer, 0);
    // The mask swallows touches so the screen under an open panel cannot be pressed.
    mask.SetTouchArea(engine::Vec2{engine::kScreenWidth, engine::kScreenHeight});
    mask.SetVisible(false);
    canvasTransform = canvas.GetHandle();
    maskTransform = mask.GetHandle();
    panelDict.clear();
    return canvas;
}

engine::Node& UI::MaskTransform() {
    CanvasTransform();
    return *maskTransform.Get();
}

void UI::ShowMask() {
    engine::Node& mask = MaskTransform();
    auto& tweens = engine::Runtime::Current().Tweens();
    if (mask.Visible()) {
        // A fade-out started by a closing panel must not hide the panel opening now; that
        // panel's exit goes on without waiting for the fade (OpenPanel ends it).
        tweens.KillNode(mask);
        maskFade_ = 0;
        mask.SetAlpha(1.0f);
        return;
    }
    mask.SetAlpha(0.0f);
    mask.SetVisible(true);
    tweens.FadeTo(mask, 1.0f, 0.2).SetEase(Ease::InSine);
}

void UI::FadeMaskOut(std::function<void()> done) {
    if (done) maskWaiters_.push_back(std::move(done));
    engine::Node& mask = MaskTransform();
    auto& tweens = engine::Runtime::Current().Tweens();
    if (MaskNeeded() || !mask.Visible()) {
        EndMaskFade();
        return;
    }
    if (tweens.IsActive(maskFade_)) return;  // one fade serves every panel closing under it
    maskFade_ = tweens.FadeTo(mask, 0.0f, 0.15)
                    .SetEase(Ease::OutSine)
                    .OnComplete([this] {
                        maskFade_ = 0;
                        if (!MaskNeeded()) MaskTransform().SetVisible(false);
                        EndMaskFade();
                    })
                    .Id();
}

void UI::EndMaskFade() {
    if (engine::Runtime::Current().Tweens().IsActive(maskFade_)) return;
    std::vector<std::function<void()>> waiters;
    waiters.swap(maskWaiters_);
    for (auto& done : waiters)
        done();
}

BasePanel* UI::TopPanel() const {
    return panelStack.empty() ? nullptr : panelStack.back().Get();
}

BasePanel* UI::GetPanel(UIPanelType type) {
    auto live = panelDict.find(type);
    if (live != panelDict.end()) {
        BasePanel* panel = live->second.Get();
        // A panel on its way out is never reused: its exit would destroy it under the new use.
        if (panel && !panel->Exiting()) return panel;
        panelDict.erase(live);
    }
    auto path = panelPathDict.find(type);
    if (path == panelPathDict.end()) return nullptr;
    engine::Node& canvas = CanvasTransform();
    BasePanel* panel = LayoutRegistry<BasePanel>::Create(path->second, engine::Runtime::Current());
    if (!panel) return nullptr;
    panel->Attach(canvas, nextOrder_++);
    panelDict[type] = panel->GetHandle<BasePanel>();
    return panel;
}

void UI::OpenPanel(UIPanelType type, const std::vector<UIPanelType>& waiting) {
    BasePanel* top = TopPanel();
    if (top && top->GetUIPanelType() == type) return;
    BasePanel* panel = GetPanel(type);
    if (!panel) {
        engine::Log("panel " + PanelTypeName(type) + " cannot be created");
        return;
    }
    ShowMask();
    if (top) top->OnPauseBase();
    // A kind reopened from lower in the stack moves to the top instead of standing twice.
    std::erase_if(panelStack, [panel](const auto& entry) { return entry.Get() == panel; });
    panel->OnEnterBase(type);
    listType.insert(listType.end(), waiting.begin(), waiting.end());
    panelStack.push_back(panel->GetHandle<BasePanel>());
    // Panels that were waiting on a fade this opening cut short finish their exit now.
    EndMaskFade();
}

void UI::ClosePanel(bool isShowExit, bool clearAllUI) {
    // Entries whose panel vanished (a scene change) are dropped on the way.
    while (!panelStack.empty() && !panelStack.back())
        panelStack.pop_back();
    if (panelStack.empty()) return;
    BasePanel* closing = panelStack.back().Get();
    panelStack.pop_back();
    const bool closeMsk = panelStack.empty() && listType.empty();
    closing->OnExitBase(isShowExit, closeMsk);
    if (clearAllUI) return;
    if (BasePanel* below = TopPanel()) {
        below->OnResumeBase();
        return;
    }
    // Next queued kind; one that cannot be created is skipped so the queue cannot stall.
    while (panelStack.empty() && !listType.empty()) {
        UIPanelType next = listType.front();
        listType.erase(listType.begin());
        OpenPanel(next);
    }
    if (panelStack.empty() && !closeMsk) FadeMaskOut(nullptr);
}

void UI::ClosePanelOrElse(const std::function<void()>& otherwise) {
    if (TopPanel()) {
        ClosePanel();
    } else if (otherwise) {
        otherwise();
    }
}

void UI::ClosePanelOf(const BasePanel& panel, bool isShowExit) {
    if (TopPanel() == &panel) ClosePanel(isShowExit);
}

void UI::ClearUI() {
    panelStack.clear();
    listType.clear();
}

}  // namespace bonbon
