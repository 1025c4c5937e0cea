/*
 * Lays out the settings panel and ties its controls to virtual handlers that a derived class
 * overrides. Bind places everything from top to bottom, using helpers for the repeated rows and
 * buttons, and keeps in `detail` the nodes that change later. Most labels start empty and get
 * their text after Bind. ShowSwitch redraws a switch that BindSwitch made, so it must not run
 * before Bind.
 */
#include "shell/SettingPanelBase.h"

#include "shell/ShellState.h"

namespace bonbon {
namespace {

constexpr engine::Vec2 kFrame{640, 1000};
// On puts the knob at +34 and off at -34. With a 56 wide knob on a 150 wide track that leaves 75 -
// (34 + 28) = 13 free at the end.
constexpr float kKnobTravel = 34.0f;  // knob offset from the track's middle
constexpr float kSupportY = 370.0f;   // the row of the support and social buttons

}  // namespace

// The row's caption goes out through `text`, because `detail` keeps it apart from the switch's own
// elements. `handler` points to a virtual method, so calling it through `this` reaches the
// override.
SwitchElements SettingPanelBase::BindSwitch(float y, const char* icon, const char* buttonName,
                                            engine::Node*& text,
                                            void (SettingPanelBase::*handler)()) {
    SwitchElements row;
    AddImage(nullptr, "Pictures/ui/row", {560, 104}, {0, y});
    row.icon = &AddImage(nullptr, icon, {76, 76}, {-220, y});
    text = &AddLabel(nullptr, {"", 38.0f, kPanelInk, engine::TextAlign::Left}, {-165, y}, 230);
    auto& button = AddButton(nullptr, buttonName, "", {170, 80}, {170, y},
                             [this, handler] { (this->*handler)(); });
    // Track, state text and knob are children of the button, so their positions count from its
    // middle. They start in the "on" layout until ShowSwitch sets the real one.
    row.track = &AddImage(&button.GetNode(), "Pictures/ui/switch_on", {150, 64}, {0, 0});
    row.state = &AddLabel(&button.GetNode(), {"", 26.0f, {255, 255, 255, 255}}, {-22, 0}, 76);
    row.knob = &AddImage(&button.GetNode(), "Pictures/ui/switch_knob", {56, 56}, {kKnobTravel, 0});
    return row;
}

// Returns the caption and not the button, since the caller only has to set its text later.
engine::Node* SettingPanelBase::BindLinkButton(engine::Vec2 position, const char* name,
                                               const char* picture,
                                               void (SettingPanelBase::*handler)()) {
    auto& button = AddButton(nullptr, name, picture, {270, 96}, position,
                             [this, handler] { (this->*handler)(); });
    return &AddCaption(button, 32.0f, 220);
}

void SettingPanelBase::BindSocialButton(float x, const char* name, const char* mark,
                                        void (SettingPanelBase::*handler)()) {
    auto& button = AddButton(nullptr, name, "Pictures/ui/btn_blue", {96, 96}, {x, kSupportY},
                             [this, handler] { (this->*handler)(); });
    // The mark is fixed text outside the language table, so nothing is handed back for later.
    AddCaption(button, 52.0f, 80).SetTextString(mark);
}

void SettingPanelBase::Bind() {
    detail.title = &AddFrame(kFrame, true);
    detail.Music = BindSwitch(-330, "Pictures/ui/settings_btn_Audio_on", "S_Muisc_Button2",
                              detail.musicText, &SettingPanelBase::OnS_Muisc_Button2);
    detail.Sound = BindSwitch(-210, "Pictures/ui/settings_btn_Sound_on", "S_Sound_Button2",
                              detail.soundText, &SettingPanelBase::OnS_Sound_Button2);
    AddImage(nullptr, "Pictures/ui/row", {560, 104}, {0, -90});
    AddImage(nullptr, "Pictures/ui/settings_push", {76, 76}, {-220, -90});
    detail.pushText =
        &AddLabel(nullptr, {"", 38.0f, kPanelInk, engine::TextAlign::Left}, {-165, -90}, 230);
    // Unlike the two switches above, which are buttons that report only a tap, this toggle passes
    // its new state to the handler.
    engine::Toggle& push = AddToggle(nullptr, {150, 64}, {170, -90});
    push.SetPictures("Pictures/ui/toggle_on", "Pictures/ui/toggle_off", {150, 64});
    push.onChanged = [this](bool on) { OnPushToggle(on); };
    detail.PushToggle = &push;

    // Link buttons stand in two columns at -142 and 142; at 270 wide they leave a gap of 14
    // between them. Their rows are 110 apart, from 40 down to kSupportY.
    detail.languageText = BindLinkButton({-142, 40}, "S_LanguageButton", "Pictures/ui/btn_blue",
                                         &SettingPanelBase::OnS_LanguageButton);
    detail.playText = BindLinkButton({142, 40}, "S_PlayButton", "Pictures/ui/btn_blue",
                                     &SettingPanelBase::OnS_PlayButton);
    detail.prpText = BindLinkButton({-142, 150}, "S_PrpButton", "Pictures/ui/btn_blue",
                                    &SettingPanelBase::OnS_PrpButton);
    detail.tosText = BindLinkButton({142, 150}, "S_TosButton", "Pictures/ui/btn_blue",
                                    &SettingPanelBase::OnS_TosButton);
    detail.saveText = BindLinkButton({-142, 260}, "S_SaveButton", "Pictures/ui/btn_green",
                                     &SettingPanelBase::OnS_SaveButton);
    detail.loadText = BindLinkButton({142, 260}, "S_LoadButton", "Pictures/ui/btn_green",
                                     &SettingPanelBase::OnS_LoadButton);
    detail.supportText = BindLinkButton({0, kSupportY}, "S_SupportButton", "Pictures/ui/btn_orange",
                                        &SettingPanelBase::OnS_SupportButton);
    // At 214 from the middle, a 96 wide button starts at 166, clear of the support button, which
    // ends at 135.
    BindSocialButton(-214, "S_Facebtn", "f", &SettingPanelBase::OnFacebtn);
    BindSocialButton(214, "S_twitterBtn", "t", &SettingPanelBase::OntwitterBtn);
    detail.UserIdText = &AddLabel(nullptr, {"", 26.0f, kPanelInk}, {0, 450});
}

void SettingPanelBase::ShowSwitch(SwitchElements& row, float value, const char* onPicture,
                                  const char* offPicture) {
    row.value = value;
    // Callers pass 0 for on and 1 for off; the middle value 0.5 counts as off.
    const bool on = value < 0.5f;
    row.icon->SetPicture(on ? onPicture : offPicture, {76, 76});
    row.track->SetPicture(on ? "Pictures/ui/switch_on" : "Pictures/ui/switch_off", {150, 64});
    row.knob->SetPosition({on ? kKnobTravel : -kKnobTravel, 0});
    // The text sits on the side the knob leaves free: on has the knob at 34 and the text at -22,
    // off mirrors both.
    row.state->SetPosition({on ? -22.0f : 22.0f, 0});
    Shell().language.SetLanguageFont(row.state, on ? "Setting_On" : "Setting_Off");
}

}  // namespace bonbon
