// The game's animated buttons and the shared click latch. BtnAnimationBase is the button every
// panel's binding class puts on its button elements: a NONE button breathes while idle and
// squashes when pressed, a STATIC one stays still; a click plays "button", settles the scale
// and then runs the action. BaseUIAnimation::ClickButton is the press animation of screens that
// do not use it: it closes DataManager's click latch `bClick` for 0.5 s so a second press in
// that time is ignored. Built on the engine's Widget (touch routing); sounds go through the
// sound-effect player. Leaves what a click does to the panel that set the action.
#pragma once

#include <functional>
#include <string>

#include "engine/Ui.h"
#include "shell/ShellTypes.h"

namespace bonbon {

class BtnAnimationBase : public engine::Widget {
  public:
    BtnAnimationBase(engine::Node* parent, engine::Vec2 size) : Widget(parent, size) {}

    // NONE: UpBtnTime 0.2, back to scale 1 and breathing; STATIC: UpBtnTime 0.01, still.
    void SetType(BtnType type);
    void SetAction(std::function<void()> callback) { action = std::move(callback); }
    BtnType GetBtnType() const { return btnType; }
    bool IsPointDown() const { return isPointDown; }
    bool IsPointExit() const { return isPointExit; }

    void OnPress(engine::Vec2 point) override;
    void OnDrag(engine::Vec2 point) override;
    void OnRelease(engine::Vec2 point, bool inside) override;

    std::function<void()> m_OnLongpress;  // raised on every press

  private:
    // Back to scale 1 over UpBtnTime, then the action (when `clicked`) and breathing again.
    void Settle(bool clicked);
    void Breathe();
    void StopScaling();

    bool isPointDown = false;
    float lastInvokeTime = 0.0f;  // game time of the last press, seconds
    bool isPointExit = false;
    float UpBtnTime = 0.2f;  // release duration, seconds
    std::function<void()> action;
    BtnType btnType = BtnType::NONE;
};

struct BaseUIAnimation {
    // Closes the click latch, plays "button" and the press squash on `node`; the latch opens
    // again after 0.5 s (a routine of the persistent latch keeper, so a scene change cannot
    // leave it closed).
    static void ClickButton(engine::Node& node);
};

// Spawns an animated button named `name` under `parent` (a Ui node): names starting "S_" give
// a still button, others breathe; `action` runs after a click.
BtnAnimationBase& SpawnAnimatedButton(engine::Node* parent, std::string name, std::string picture,
                                      engine::Vec2 size, engine::Vec2 position,
                                      std::function<void()> action);

// Plays the "button" sound through the sound-effect player (when one exists).
void PlayButtonSound();

}  // namespace bonbon
