// UI widgets in logical pixels (Ui-space nodes) and the dispatch of touches to them. A widget is
// a scene object with one node carrying its touch area; UiSystem (owned by the runtime) sends the
// finger's press, drag and release to the topmost visible touchable Ui node under it, in the
// input phase of each step, before any Update runs. Game code can still read the raw finger
// (Input) and ask PointerStartedOnUi() to ignore touches that landed on the UI.
//
// Widgets here are plain mechanics: a Button scales down while held and back on release and
// fires onClick on a release inside; the game's own button behaviours (breathing, click latch,
// press sounds) are built on top of them in the shell.
#pragma once

#include <functional>
#include <string>

#include "engine/Geometry.h"
#include "engine/Node.h"
#include "engine/SceneObject.h"

namespace bonbon::engine {

class Input;

class Widget : public SceneObject {
  public:
    // A widget whose node is a child of `parent` (a Ui node) or a Ui root, with a touch box of
    // `size` logical pixels centred on it.
    Widget(Node* parent, Vec2 size);

    Node& GetNode() const { return *node_; }
    // A widget that is not interactable ignores touches (its node still shows).
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }

    // Touch callbacks, in logical pixels; `inside` says whether the release is over the widget.
    virtual void OnPress(Vec2 /*point*/) {}
    virtual void OnDrag(Vec2 /*point*/) {}
    virtual void OnRelease(Vec2 /*point*/, bool /*inside*/) {}

  private:
    Node* node_;
    bool interactable_ = true;
};

class Button : public Widget {
  public:
    Button(Node* parent, Vec2 size) : Widget(parent, size) {}

    std::function<void()> onClick;  // fired on a release inside the button
    float pressedScale = 0.9f;      // node scale while held
    double pressSeconds = 0.05;     // duration of the scale change each way

    void OnPress(Vec2 point) override;
    void OnRelease(Vec2 point, bool inside) override;

  private:
    // Replaces any scale change under way with one to `scale` over pressSeconds.
    void ScaleTowards(float scale);
};

class Toggle : public Widget {
  public:
    Toggle(Node* parent, Vec2 size) : Widget(parent, size) {}

    std::function<void(bool on)> onChanged;  // fired when a click flips the state
    bool IsOn() const { return on_; }
    // Sets the state without firing onChanged (shows the matching picture).
    void SetOn(bool on);
    // Pictures shown for each state (resource names, drawn at the widget's size).
    void SetPictures(std::string onPicture, std::string offPicture, Vec2 size);

    void OnRelease(Vec2 point, bool inside) override;

  private:
    void ShowState();
    bool on_ = false;
    std::string onPicture_, offPicture_;
    Vec2 pictureSize_;
};

// A horizontal slider over the width of its touch box; value in [0, 1].
class Slider : public Widget {
  public:
    Slider(Node* parent, Vec2 size);

    std::function<void(float value)> onChanged;  // fired while dragging, on every change
    float Value() const { return value_; }
    void SetValue(float value);  // clamps; does not fire onChanged
    // The handle node that moves along the bar (add a picture to it).
    Node& HandleNode() const { return *handle_; }

    void OnPress(Vec2 point) override;
    void OnDrag(Vec2 point) override;

  private:
    void FollowPoint(Vec2 point);
    float value_ = 0.0f;
    float width_;
    Node* handle_;
};

// A Ui node showing a picture / a text, owned by `owner` when given, else a free node of the scene.
Node& CreateImage(SceneObject* owner, Node* parent, std::string picture, Vec2 size);
Node& CreateLabel(SceneObject* owner, Node* parent, TextStyle style);

class UiSystem {
  public:
    explicit UiSystem(NodeTree* nodes) : nodes_(nodes) {}

    // Topmost visible widget node (or any touchable Ui node) at `screen`, or nullptr.
    Node* HitTest(Vec2 screen) const;
    // Whether the current (or last) touch began on a touchable Ui node.
    bool PointerStartedOnUi() const { return startedOnUi_; }
    // Input phase: routes this step's press, drag and release to the pressed widget.
    void Dispatch(const Input& input);

  private:
    NodeTree* nodes_;
    Handle<SceneObject> pressed_;
    bool startedOnUi_ = false;
};

}  // namespace bonbon::engine
