// SettingPanel: the settings panel (panel kind Setting), opened from the map's side menu. Shows
// the music and sound switches (through the music and sound-effect players, which store them),
// the push-notification toggle ("DB_PushSetting": 3 on, 2 off), an empty player id line on
// desktop, opens the language, help, privacy, terms and notice panels on top of itself, and the
// maker's social pages (addresses of the services' configuration) in the system's browser.
// The save and load buttons only tell the player, in the notice panel, where the profile lives:
// nothing is imported that could overwrite a profile. Leaves the switches' storage to the
// players and the texts to the language table.
#pragma once

#include "shell/SettingPanelBase.h"

namespace bonbon {

class SettingPanel : public SettingPanelBase {
  public:
    static SettingPanel* panel;

    SettingPanel() = default;
    ~SettingPanel() override;

    bool initFlag = false;  // the switches have been initialised

    void OnS_Muisc_Button2() override;
    void OnS_Sound_Button2() override;
    void OnPushToggle(bool value) override;
    void OnS_LanguageButton() override;
    void OnS_PlayButton() override;
    void OnS_PrpButton() override;
    void OnS_TosButton() override;
    void OnS_SaveButton() override;
    void OnS_LoadButton() override;
    void OnS_SupportButton() override {}
    // The maker's pages on the two social networks, at the configured addresses.
    void OnFacebtn() override;
    void OntwitterBtn() override;

  protected:
    void InitUI() override;

  private:
    void InitSwitches();
    void ShowMusic(bool on);
    void ShowSound(bool on);
};

}  // namespace bonbon
