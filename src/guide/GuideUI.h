// GuideUI: the tutorial's screen window. It dims the screen except the holes a step opens
// (pieces on marked cells, the first objective box, the moves display), shows the text bubble at
// the step's place, the pointing hand that slides from the first to the second piece of the
// guided swap over and over, the next button (shown 0.5 s after its step, labelled "done" on the
// last one) and the skip button, which every step shows so no step can keep the player in.
// Created by Guide when the tutorial starts and destroyed when it ends; registers in `action`.
// It only shows what Guide tells it; what the buttons do is Guide's (the callbacks given).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Handle.h"
#include "engine/Node.h"
#include "engine/SceneObject.h"

namespace bonbon {

class BtnAnimationBase;

class GuideUI : public engine::SceneObject {
  public:
    static inline GuideUI* action = nullptr;
    static constexpr int kMaskLayer = 84;  // over the HUD and the win banner, under the ad banner
    static constexpr float kBubbleWidth = 600.0f;

    // `onNext` and `onSkip` run when the buttons are pressed (while the click latch is open).
    GuideUI(std::function<void()> onNext, std::function<void()> onSkip);
    ~GuideUI() override;

    // Lays the mask out again when the window's pixel scale has changed (a resized window).
    void Update() override;
    // Hides the bubble, the buttons, the mask and the hand (between steps).
    void Inithide();
    // Dims the screen except `holes` (logical pixels).
    void ShowMask(const std::vector<engine::Box>& holes);
    // The bubble with `text` centred at the step's place (x right, y up, from the screen
    // centre), taller with room for a button when `withButton`.
    void ShowBubble(const std::string& text, bool withButton, engine::Vec2 place);
    // The next button's label (the language's text).
    void SetNextLabel(const std::string& label);
    // The next button, hidden now and shown after `seconds`; the skip button at its own place.
    void ShowNextAfter(double seconds);
    // The skip button, at its own place or, for a guided swap, at the next button's.
    void ShowSkip(bool atNextPlace);
    // The hand sliding from `from` to `to` (logical pixels), again and again.
    void ShowHand(engine::Vec2 from, engine::Vec2 to);
    void HideHand();

    // The buttons (also what a test presses).
    void ClickNext();
    void SkipGuid();

    bool bClickBtn = false;  // the next button has appeared (or was pressed)
    // What the window shows, for tests and pictures.
    bool MaskShown() const { return !maskPieces_.empty(); }
    std::vector<engine::Box> MaskPieces() const;
    bool BubbleShown() const;
    bool NextShown() const;
    bool SkipShown() const;
    bool HandShown() const;
    engine::Vec2 HandFrom() const { return handFrom_; }
    engine::Vec2 HandTo() const { return handTo_; }
    std::string BubbleText() const { return bubbleText_; }

  protected:
    // The window stops answering as `action` at once, not when its memory goes.
    void OnDestroy() override;

  private:
    void ClearMask();
    // Shows or hides a button and lets it take presses or not.
    static void Show(const engine::Handle<BtnAnimationBase>& button, bool shown);
    static bool Shown(const engine::Handle<BtnAnimationBase>& button);
    engine::Routine HandLoop();
    engine::Vec2 NextPlace() const;

    std::function<void()> onNext_, onSkip_;
    engine::Node* root_ = nullptr;
    std::vector<engine::Handle<engine::Node>> maskPieces_;
    std::vector<engine::Box> holes_;       // of the mask shown
    float maskScale_ = 0.0f;               // the pixel scale its pieces were laid out for
    engine::Handle<engine::Node> bubble_;  // GuideObj: the bubble picture
    engine::Handle<engine::Node> bubbleLabel_;
    engine::Handle<engine::Node> hand_;
    engine::Handle<BtnAnimationBase> next_;  // BtnObj
    engine::Handle<engine::Node> nextOff_;   // BtnObjF: its look before it may be pressed
    engine::Handle<BtnAnimationBase> skip_;  // skipBtnObj
    engine::Handle<engine::Node> nextLabel_;
    engine::Vec2 bubblePlace_;  // screen centre of the bubble
    bool bubbleWithButton_ = false;
    std::string bubbleText_;
    engine::Vec2 handFrom_, handTo_;
    engine::RoutineId handRoutine_ = 0;
    engine::RoutineId nextRoutine_ = 0;
};

}  // namespace bonbon
