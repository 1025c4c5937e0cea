/*
 * Carries a modal panel from its building under the canvas to its destruction by moving one root
 * node with tweens. Attach() builds the content once; entry, pause, resume and exit then each kill
 * the tweens on the root before starting their own, so two motions never pull at its position.
 * Entry and resume begin through the one delayed step in pending_, which pause and exit cancel.
 * Buttons and toggles are listed in widgets_ to switch input together, and labels with a width
 * limit in fitted_, which Update() checks for changed texts.
 */
#include "shell/BasePanel.h"

#include <exception>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "shell/BtnAnimationBase.h"
#include "shell/SceneChrome.h"
#include "shell/TextLayout.h"
#include "shell/UI.h"

namespace bonbon {
namespace {

using engine::Ease;
using engine::kScreenHeight;

constexpr float H = kScreenHeight;
// Line spacing of a two-line label, in line heights: tight, to stay inside its button.
constexpr float kLabelLineStep = 1.1f;

}  // namespace

void BasePanel::Attach(engine::Node& canvas, int order) {
    order_ = order;
    root_ = &CreateNode(&canvas, engine::Space::Ui);
    root_->name = "Panel";
    SetPanelY(H);
    try {
        // A throw in Bind() also skips InitUI() and the first fit; labels made before it are
        // fitted by the next Update().
        Bind();
        InitUI();
        FitTexts();
    } catch (const std::exception& error) {
        engine::Log(std::string("UI error :") + error.what());
    }
}

// Layout y counts up and node y counts down, hence the sign change here and in PanelY(): y = 1280
// is node y -1280.
void BasePanel::SetPanelY(float y) {
    root_->SetPosition({0.0f, -y});
}

float BasePanel::PanelY() const {
    return -root_->Position().y;
}

void BasePanel::SetInput(bool on) {
    inputOn_ = on;
    for (auto& widget : widgets_) {
        auto* w = widget.Get();
        if (!w) continue;
        w->SetInteractable(on);
        // An idle button breathes again.
        if (auto* b = dynamic_cast<BtnAnimationBase*>(w); b && on) b->SetType(b->GetBtnType());
    }
}

void BasePanel::OnDestroy() {
    // The widgets' nodes live under the panel's root and go with it; so must the widgets.
    for (auto& widget : widgets_) {
        if (auto* w = widget.Get()) w->Destroy();
    }
}

// In node coordinates the root overshoots to 30 below its place, springs to 13 above it and
// settles, in 0.23 + 0.12 + 0.11 = 0.46 s by default.
void BasePanel::Drop(std::function<void()> done) {
    auto& tween = GetRuntime()
                      .Tweens()
                      .Sequence(*root_)
                      .AppendMove({0.0f, 30.0f}, FirstDropSeconds(), Ease::OutQuad)
                      .AppendMove({0.0f, -13.0f}, 0.12, Ease::OutQuad)
                      .AppendMove({0.0f, 0.0f}, 0.11, Ease::OutQuad)
                      .SetOwner(this);
    if (done) tween.OnComplete(std::move(done));
}

void BasePanel::OnEnterBase(UIPanelType type) {
    GetRuntime().Tweens().KillNode(*root_);
    root_->SetAlpha(1.0f);
    SetInput(true);
    SetPanelY(H);
    uiType = type;
    // Switching the object off and on again stops what an earlier showing left running.
    SetEnabled(false);
    SetEnabled(true);
    Delay(0.1, [this] {
        if (GetUIType() == UIType::STATIC) {
            root_->SetPosition({0.0f, 0.0f});
        } else {
            Drop(nullptr);
        }
    });
}

void BasePanel::Delay(double seconds, std::function<void()> fn) {
    auto& tweens = GetRuntime().Tweens();
    // pending_ keeps its id after the step has run, so a value other than 0 does not mean that a
    // step is waiting.
    tweens.Kill(pending_);
    pending_ = tweens.DelayedCall(seconds, std::move(fn)).SetOwner(this).Id();
}

void BasePanel::OnPauseBase() {
    // An entry or resume still waiting would bring the panel back under the one on top.
    GetRuntime().Tweens().Kill(pending_);
    OnPause();
    SetInput(false);
    GetRuntime().Tweens().KillNode(*root_);
    // Leaves downwards in 0.12 + 0.25 = 0.37 s and turns clear only at the end; OnEnterBase() and
    // OnResumeBase() set the alpha back to 1.
    GetRuntime()
        .Tweens()
        .Sequence(*root_)
        .AppendMove({0.0f, -30.0f}, 0.12, Ease::OutQuad)
        .AppendMove({0.0f, H}, 0.25, Ease::InQuad)
        .SetOwner(this)
        .OnComplete([this] { root_->SetAlpha(0.0f); });
}

void BasePanel::OnResumeBase() {
    GetRuntime().Tweens().KillNode(*root_);
    SetInput(true);
    root_->SetAlpha(1.0f);
    // A finished pause left the root below the screen; the jump back above it lets the panel drop
    // in again. OnResume() comes 0.46 + 0.46 = 0.92 s after the call by default, though input is
    // on at once.
    SetPanelY(H);
    Delay(0.46, [this] { Drop([this] { OnResume(); }); });
}

void BasePanel::OnExitBase(bool isShowExit, bool closeMsk) {
    exiting_ = true;
    GetRuntime().Tweens().Kill(pending_);
    GetRuntime().Tweens().KillNode(*root_);
    auto secondStep = [this, closeMsk] {
        if (!closeMsk) {
            ExitLastStep();
            return;
        }
        // The mask is shared: a panel opened meanwhile keeps it, and the fade may be cut short;
        // either way the manager calls back, so this panel always finishes its exit.
        UI::Instance().FadeMaskOut([self = GetHandle<BasePanel>()] {
            // The fade may end after the panel is gone: the handle then gives null, where a
            // captured this would dangle.
            if (BasePanel* panel = self.Get()) panel->ExitLastStep();
        });
    };
    if (isShowExit && GetUIType() == UIType::POP) {
        // By default the root ends 2560 below its place after 0.1 + 0.25 = 0.35 s, and secondStep
        // runs then.
        const Fall fall = LeaveFall();
        GetRuntime()
            .Tweens()
            .Sequence(*root_)
            .AppendMove({0.0f, -30.0f}, 0.1, Ease::OutQuad)
            .AppendMove({0.0f, fall.distance}, fall.seconds, Ease::InQuad)
            .SetOwner(this)
            .OnComplete(secondStep);
    } else {
        secondStep();
    }
}

void BasePanel::ExitLastStep() {
    SetInput(false);
    // Runs before Destroy(), so an override can still reach the panel's nodes and widgets.
    OnExit();
    Destroy();
}

void BasePanel::Update() {
    FitTexts();
    try {
        OnUpdate();
    } catch (const std::exception& error) {
        engine::Log(std::string("UI Update error :") + error.what());
    }
}

void BasePanel::OnS_CloseButton() {
    UI::Instance().ClosePanelOf(*this);
}

bool BasePanel::RunOnce(std::string_view handler) {
    // emplace() reports whether the name was new. Nothing empties the set, so a panel entered
    // again keeps its spent names.
    return ranOnce_.emplace(handler).second;
}

void BasePanel::Stack(engine::Node& node) const {
    node.SetSorting(kPanelLayer, order_);
}

engine::Node& BasePanel::AddFrame(engine::Vec2 size, bool closeButton, float centreY) {
    // The top edge is the smaller node y. A size of 800 x 1000 at centreY 0 gives top -500, a
    // ribbon 688 wide at y -492, a title kept within 516, and the close button at (366, -460).
    const float top = centreY - size.y / 2;
    AddImage(nullptr, "Pictures/ui/panel", size, {0, centreY});
    AddImage(nullptr, "Pictures/ui/ribbon", {size.x * 0.86f, 124}, {0, top + 8});
    // The title keeps inside the ribbon's band, a little clear of its ends.
    engine::Node& title =
        AddLabel(nullptr, {"", 50.0f, {255, 255, 255, 255}}, {0, top + 2}, size.x * 0.645f, 1);
    if (closeButton) {
        AddButton(nullptr, "S_CloseButton", "Pictures/ui/btn_close", {88, 88},
                  {size.x / 2 - 34, top + 40}, [this] { OnS_CloseButton(); });
    }
    return title;
}

engine::Node& BasePanel::AddImage(engine::Node* parent, std::string picture, engine::Vec2 size,
                                  engine::Vec2 position) {
    engine::Node& node =
        engine::CreateImage(this, parent ? parent : root_, std::move(picture), size);
    node.SetPosition(position);
    Stack(node);
    return node;
}

engine::Node& BasePanel::AddLabel(engine::Node* parent, engine::TextStyle style,
                                  engine::Vec2 position, float maxWidth, int maxLines) {
    const float size = style.size;
    const engine::Color color = style.color;
    engine::Node& node = engine::CreateLabel(this, parent ? parent : root_, std::move(style));
    node.SetPosition(position);
    Stack(node);
    if (maxWidth > 0.0f) fitted_.push_back({node.GetHandle(), size, maxWidth, maxLines, color, {}});
    return node;
}

void BasePanel::FitTexts() {
    for (FitBox& box : fitted_) {
        engine::Node* node = box.node.Get();
        if (!node || !node->GetText()) continue;
        const engine::TextStyle& now = *node->GetText();
        // Laid out once per text: only a change made elsewhere (a new text, a new colour) asks
        // again.
        if (now.text == box.shown.text && now.size == box.shown.size &&
            now.color == box.shown.color && now.align == box.shown.align)
            continue;
        // After the first layout only a colour set elsewhere differs here. A white label on two
        // lines is itself stored with alpha 0, so when just its text changes, box.color keeps the
        // visible white for its lines.
        if (now.color != box.shown.color) box.color = now.color;
        LayOut(box, *node);
    }
}

void BasePanel::LayOut(FitBox& box, engine::Node& node) {
    engine::TextStyle style = *node.GetText();
    style.color = box.color;
    // Fits from the designed size, not the reduced one on show, so a shorter text grows back.
    const FittedLabel fitted = FitLabel(style.text, box.size, box.maxWidth, box.maxLines);
    style.size = fitted.size;
    if (fitted.lines.size() == 1) {
        ShowLines(*this, node, {}, style, 0.0f);
        style.text = fitted.lines.front();
    } else {
        ShowLines(*this, node, fitted.lines, style, fitted.size * kLabelLineStep);
        // The label keeps its text for whoever reads it, drawn clear; its lines show it.
        style.size = box.size;
        style.color.a = 0;
    }
    node.SetText(style);
    // Remembers what the node was just given, so the next FitTexts() passes it over; the move must
    // come after SetText().
    box.shown = std::move(style);
}

BtnAnimationBase& BasePanel::AddButton(engine::Node* parent, std::string name, std::string picture,
                                       engine::Vec2 size, engine::Vec2 position,
                                       std::function<void()> handler) {
    auto& button = SpawnAnimatedButton(parent ? parent : root_, std::move(name), std::move(picture),
                                       size, position, std::move(handler));
    Stack(button.GetNode());
    // Still off during Bind(), as inputOn_ starts false; OnEnterBase() turns the listed widgets
    // on.
    button.SetInteractable(inputOn_);
    widgets_.push_back(button.GetHandle<engine::Widget>());
    return button;
}

engine::Node& BasePanel::AddCaption(BtnAnimationBase& button, float textSize, float maxWidth) {
    return AddLabel(&button.GetNode(), {"", textSize, {255, 255, 255, 255}}, {0, -2}, maxWidth);
}

engine::Toggle& BasePanel::AddToggle(engine::Node* parent, engine::Vec2 size,
                                     engine::Vec2 position) {
    auto& toggle = GetRuntime().Spawn<engine::Toggle>(parent ? parent : root_, size);
    toggle.GetNode().SetPosition(position);
    Stack(toggle.GetNode());
    toggle.SetInteractable(inputOn_);
    // Being listed is what lets SetInput() and OnDestroy() reach the toggle.
    widgets_.push_back(toggle.GetHandle<engine::Widget>());
    return toggle;
}

}  // namespace bonbon
