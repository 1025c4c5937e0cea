// SettingPanelBase: the binding class of the settings panel. Builds the panel's elements into
// `detail` (switch rows for music and sound, the push toggle, the buttons that open the
// language, help, privacy, terms and notice panels, the two social buttons beside the support
// button, the player id line) and routes every button
// to its virtual handler "On" + element name. The behaviour is SettingPanel's.
#pragma once

#include "engine/Node.h"
#include "engine/Ui.h"
#include "shell/BasePanel.h"

namespace bonbon {

// One on/off switch: the track, its knob and the on/off word. The knob's value is 0 = on,
// 1 = off (the settings' sliders).
struct SwitchElements {
    engine::Node* icon = nullptr;
    engine::Node* track = nullptr;
    engine::Node* knob = nullptr;
    engine::Node* state = nullptr;
    float value = 0.0f;
};

struct SettingPanelDetail {
    engine::Node* title = nullptr;
    engine::Node* musicText = nullptr;
    engine::Node* soundText = nullptr;
    engine::Node* pushText = nullptr;
    engine::Node* languageText = nullptr;
    engine::Node* playText = nullptr;
    engine::Node* prpText = nullptr;
    engine::Node* tosText = nullptr;
    engine::Node* saveText = nullptr;
    engine::Node* loadText = nullptr;
    engine::Node* supportText = nullptr;
    engine::Node* UserIdText = nullptr;
    SwitchElements Music;
    SwitchElements Sound;
    engine::Toggle* PushToggle = nullptr;
};

class SettingPanelBase : public BasePanel {
  public:
    SettingPanelDetail detail;

    virtual void OnS_Muisc_Button2() {}
    virtual void OnS_Sound_Button2() {}
    virtual void OnPushToggle(bool /*value*/) {}
    virtual void OnS_LanguageButton() {}
    virtual void OnS_PlayButton() {}
    virtual void OnS_PrpButton() {}
    virtual void OnS_TosButton() {}
    virtual void OnS_SaveButton() {}
    virtual void OnS_LoadButton() {}
    virtual void OnS_SupportButton() {}
    virtual void OnFacebtn() {}
    virtual void OntwitterBtn() {}

  protected:
    void Bind() override;
    // Shows a switch at `value` (0 on, 1 off).
    void ShowSwitch(SwitchElements& row, float value, const char* onPicture,
                    const char* offPicture);

  private:
    SwitchElements BindSwitch(float y, const char* icon, const char* buttonName,
                              engine::Node*& text, void (SettingPanelBase::*handler)());
    engine::Node* BindLinkButton(engine::Vec2 position, const char* name, const char* picture,
                                 void (SettingPanelBase::*handler)());
    // A small square button showing `mark` (a social network's initial).
    void BindSocialButton(float x, const char* name, const char* mark,
                          void (SettingPanelBase::*handler)());
};

}  // namespace bonbon
