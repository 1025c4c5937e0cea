/*
 * Provides touchable widgets on Ui nodes, helpers that create images and labels, and the
 * dispatcher that feeds them input. A press is resolved to a node, then to the widget registered
 * as its touch owner, and that widget receives the drags and the release wherever the finger goes.
 * Setters change state silently; change callbacks fire only from touch handling.
 */
#include "engine/Ui.h"

#include <algorithm>

#include "engine/Input.h"
#include "engine/Runtime.h"

namespace bonbon::engine {

Widget::Widget(Node* parent, Vec2 size) : node_(&CreateNode(parent, Space::Ui)) {
    node_->SetTouchArea(size);
    // This link is how Dispatch gets from the node it hit back to the widget.
    node_->SetTouchOwner(GetHandle());
}

void Button::ScaleTowards(float scale) {
    Node& node = GetNode();
    // A quick press and release would otherwise leave two tweens setting the same scale. The new
    // one starts from the scale reached so far.
    GetRuntime().Tweens().KillNode(node, false, TweenProperty::Scale);
    GetRuntime().Tweens().ScaleTo(node, scale, pressSeconds).SetOwner(this);
}

void Button::OnPress(Vec2) {
    ScaleTowards(pressedScale);
}

void Button::OnRelease(Vec2, bool inside) {
    // The button springs back even when the release falls outside; only the click depends on
    // inside.
    ScaleTowards(1.0f);
    if (inside && onClick) onClick();
}

void Toggle::SetOn(bool on) {
    on_ = on;
    ShowState();
}

void Toggle::SetPictures(std::string onPicture, std::string offPicture, Vec2 size) {
    onPicture_ = std::move(onPicture);
    offPicture_ = std::move(offPicture);
    pictureSize_ = size;
    ShowState();
}

void Toggle::ShowState() {
    const std::string& picture = on_ ? onPicture_ : offPicture_;
    // An empty picture name leaves the node showing what it had.
    if (!picture.empty()) GetNode().SetPicture(picture, pictureSize_);
}

void Toggle::OnRelease(Vec2, bool inside) {
    if (!inside) return;
    SetOn(!on_);
    if (onChanged) onChanged(on_);
}

Slider::Slider(Node* parent, Vec2 size)
    : Widget(parent, size), width_(size.x), handle_(&CreateNode(&GetNode())) {
    SetValue(0.0f);
}

void Slider::SetValue(float value) {
    value_ = std::clamp(value, 0.0f, 1.0f);
    // The handle is placed relative to the centre: value 0.25 on a width of 200 gives x = -50, and
    // FollowPoint turns -50 back into 0.25.
    handle_->SetPosition({(value_ - 0.5f) * width_, 0.0f});
}

void Slider::FollowPoint(Vec2 point) {
    const Vec2 local = GetNode().ToLocal(point);
    const float value = width_ > 0.0f ? std::clamp(local.x / width_ + 0.5f, 0.0f, 1.0f) : 0.0f;
    // A drag that leaves the value unchanged, such as one past either end, does not call onChanged
    // again.
    if (value == value_) return;
    SetValue(value);
    if (onChanged) onChanged(value_);
}

void Slider::OnPress(Vec2 point) {
    FollowPoint(point);
}

void Slider::OnDrag(Vec2 point) {
    FollowPoint(point);
}

namespace {

// A Ui node owned by `owner` (destroyed with it), or by the scene when there is none.
Node& CreateUiNode(SceneObject* owner, Node* parent) {
    return owner ? owner->CreateNode(parent, Space::Ui)
                 : Runtime::Current().Nodes().Create(parent, Space::Ui);
}

}  // namespace

Node& CreateImage(SceneObject* owner, Node* parent, std::string picture, Vec2 size) {
    Node& node = CreateUiNode(owner, parent);
    node.SetPicture(std::move(picture), size);
    return node;
}

Node& CreateLabel(SceneObject* owner, Node* parent, TextStyle style) {
    Node& node = CreateUiNode(owner, parent);
    node.SetText(std::move(style));
    return node;
}

Node* UiSystem::HitTest(Vec2 screen) const {
    return nodes_->TouchedAt(Space::Ui, screen);
}

void UiSystem::Dispatch(const Input& input) {
    const Vec2 point = input.Position();
    // The handle is resolved afresh at each use, since the widget may be destroyed between press
    // and release.
    auto pressedWidget = [this]() { return dynamic_cast<Widget*>(pressed_.Get()); };
    if (input.Pressed()) {
        // The press hits where the finger went down, even if it moved on within the step.
        const Vec2 down = input.PressPosition();
        Node* hit = HitTest(down);
        // Set for any Ui node that was hit, even one without a usable widget.
        startedOnUi_ = hit != nullptr;
        pressed_ = hit ? hit->TouchOwner() : Handle<SceneObject>();
        Widget* widget = pressedWidget();
        if (widget && (!widget->Interactable() || !widget->Enabled())) {
            // Forgetting the widget here also keeps later drags and the release from it.
            pressed_ = {};
            widget = nullptr;
        }
        if (widget) widget->OnPress(down);
    } else if (input.Held()) {
        if (Widget* widget = pressedWidget()) widget->OnDrag(point);
    }
    // Tested separately from the press, so a tap that starts and ends within one step delivers
    // both.
    if (input.Released()) {
        Widget* widget = pressedWidget();
        pressed_ = {};
        if (widget) {
            // Inside means the release lands on this widget's own node, not one covering it.
            const bool inside =
                widget->GetNode().HitTest(point) && HitTest(point) == &widget->GetNode();
            widget->OnRelease(point, inside);
        }
    }
}

}  // namespace bonbon::engine
