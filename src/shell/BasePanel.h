// BasePanel: the base of every modal panel the panel manager (UI) stacks. Owns the panel's root
// node under the canvas, its opacity and input switch, and its entry, pause, resume and exit
// animations; creates the animated buttons of its binding class and latches handlers that must
// run once per panel instance. The binding class of a panel (SettingPanelBase, ...) derives from
// it and builds the elements in Bind(); the working class fills InitUI() and the handlers.
// Leaves the stack and queue rules to UI, and each panel's content to the panel of its feature.
//
// Heights: the panel's y is measured like the layout it was designed in, up from the screen
// centre; H is the layout height (1280). A panel at y = H waits above the screen.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Handle.h"
#include "engine/Node.h"
#include "engine/SceneObject.h"
#include "engine/Tween.h"
#include "engine/Ui.h"
#include "shell/BtnAnimationBase.h"
#include "shell/ShellTypes.h"

namespace bonbon {

// Sorting layer of the canvas: panels and their mask draw above every scene's own screen.
inline constexpr int kPanelLayer = 100;
// The brown of texts written on the cream panels and pages.
inline constexpr engine::Color kPanelInk{122, 59, 19, 255};

class BasePanel : public engine::SceneObject {
  public:
    BasePanel() = default;

    // POP panels slide in and out; STATIC ones (the level-complete banner) are only placed.
    virtual UIType GetUIType() const { return UIType::POP; }
    UIPanelType GetUIPanelType() const { return uiType; }

    // Builds the panel under `canvas`: the root node, then Bind() and InitUI(); an error in
    // either is logged as "UI error :" and the panel stays.
    void Attach(engine::Node& canvas, int order);

    void OnEnterBase(UIPanelType type);
    void OnPauseBase();
    void OnResumeBase();
    // Slides out (when `isShowExit` and POP), fades the mask when `closeMsk`, then OnExit() and
    // destroys the panel.
    void OnExitBase(bool isShowExit, bool closeMsk);

    // True from the start of the exit: the panel is on its way out and is never reused.
    bool Exiting() const { return exiting_; }
    bool InputOn() const { return inputOn_; }
    engine::Node& Root() const { return *root_; }
    // The panel's y (see the header block).
    float PanelY() const;

    void Update() final;

    // The default close button: closes this panel with the exit animation when it is on top;
    // a close button of a panel that is not on top does nothing.
    virtual void OnS_CloseButton();

    // The received-items display: the pictures of reward items `ids` with their `amounts` pop
    // up over the panel's centre and go again after a moment (BasePanelShowProp.cpp).
    void ShowProp(const std::vector<int>& ids, const std::vector<int>& amounts);
    // Seconds the display stays, from its first frame to its last.
    static constexpr double kShowPropSeconds = 2.0;

  protected:
    virtual void Bind() {}
    virtual void InitUI() {}
    virtual void OnPause() {}
    virtual void OnResume() {}
    virtual void OnExit() {}
    virtual void OnUpdate() {}
    // The first, longest step of the drop-in; the panels that open during play come in quicker.
    virtual double FirstDropSeconds() const { return 0.23; }
    // The leave's fall after its small lift: how long it takes and how far down it goes.
    struct Fall {
        double seconds;
        float distance;  // logical pixels below the panel's place
    };
    virtual Fall LeaveFall() const { return {0.25, 2.0f * engine::kScreenHeight}; }
    void OnDestroy() override;

    // Returns true the first time `handler` asks on this panel instance, false afterwards: a
    // handler that changes scene, pays, spends or counts runs at most once per panel.
    bool RunOnce(std::string_view handler);

    // --- building elements (all drawn on the panel's layer, above earlier panels) -------------
    // The candy panel of `size` centred on the root (or `centreY` below it), with a ribbon for
    // the title and, when `closeButton`, the round close button "S_CloseButton" at its corner.
    // Returns the title.
    engine::Node& AddFrame(engine::Vec2 size, bool closeButton, float centreY = 0.0f);
    // A picture node under `parent` (the root when null) at `position`.
    engine::Node& AddImage(engine::Node* parent, std::string picture, engine::Vec2 size,
                           engine::Vec2 position);
    // A text node; with `maxWidth` its text is kept within that width whatever sets it: a little
    // smaller, or on two lines, as FitLabel lays it out.
    engine::Node& AddLabel(engine::Node* parent, engine::TextStyle style, engine::Vec2 position,
                           float maxWidth = 0.0f, int maxLines = 2);
    // An animated button named `name`: names starting "S_" give a still button, others breathe;
    // a click runs `handler` while the panel takes input.
    BtnAnimationBase& AddButton(engine::Node* parent, std::string name, std::string picture,
                                engine::Vec2 size, engine::Vec2 position,
                                std::function<void()> handler);
    // The white caption of a button made by AddButton, centred on it, within `maxWidth`.
    engine::Node& AddCaption(BtnAnimationBase& button, float textSize, float maxWidth);
    // A toggle switch under `parent` that takes input with the panel.
    engine::Toggle& AddToggle(engine::Node* parent, engine::Vec2 size, engine::Vec2 position);
    // Puts a node made elsewhere (a widget's) on the panel's layer.
    void Stack(engine::Node& node) const;

    UIPanelType uiType = UIPanelType::Play;

  private:
    void SetPanelY(float y);
    void FitTexts();
    void SetInput(bool on);
    void Drop(std::function<void()> done);
    // The panel's one pending delayed step (entry or resume); a new one replaces it.
    void Delay(double seconds, std::function<void()> fn);
    void ExitLastStep();

    engine::Node* root_ = nullptr;
    int order_ = 0;
    bool inputOn_ = false;
    bool exiting_ = false;
    engine::TweenId pending_ = 0;  // the delayed step of Delay(), 0 for none
    std::vector<engine::Handle<engine::Widget>> widgets_;  // go with the panel
    std::set<std::string, std::less<>> ranOnce_;
    struct FitBox {
        engine::Handle<engine::Node> node;
        float size;                 // the size the label was designed with
        float maxWidth;             // logical pixels
        int maxLines;               // 1 or 2
        engine::Color color;        // the colour its lines are drawn in
        engine::TextStyle shown{};  // what the label was last given here
    };
    void LayOut(FitBox& box, engine::Node& node);
    std::vector<FitBox> fitted_;
};

}  // namespace bonbon
