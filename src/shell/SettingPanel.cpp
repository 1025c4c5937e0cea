/*
 * Gives the settings panel its texts and actions. InitUI sets the labels, applies the profile's
 * music and sound flags to the players and draws both switches; the handlers then flip a player
 * and redraw its switch. The remaining buttons open other panels through UI or pass a configured
 * address to OpenExternalLink. The push choice is kept apart from the profile flags, under its own
 * DB key.
 */
#include "shell/SettingPanel.h"

#include "core/DataManager.h"
#include "engine/Log.h"
#include "shell/MusicController.h"
#include "shell/ServicesState.h"
#include "shell/ShellState.h"
#include "shell/SoundController.h"
#include "shell/StoreLinks.h"
#include "shell/UI.h"

namespace bonbon {
namespace {

constexpr int kPushOff = 2;
constexpr int kPushOn = 3;

}  // namespace

SettingPanel* SettingPanel::panel = nullptr;

SettingPanel::~SettingPanel() {
    // Cleared only while it still points here: a newer panel may have taken the pointer in its
    // InitUI before this one is destroyed.
    if (panel == this) panel = nullptr;
}

void SettingPanel::InitUI() {
    panel = this;
    auto& dm = DataManager::Get();
    const auto& language = Shell().language;
    language.SetLanguageFont(detail.title, "Setting_Set");
    language.SetLanguageFont(detail.musicText, "Setting_Music");
    language.SetLanguageFont(detail.soundText, "Setting_Sound");
    language.SetLanguageFont(detail.saveText, "Setting_SaveText");
    language.SetLanguageFont(detail.loadText, "Setting_LoadText");
    language.SetLanguageFont(detail.playText, "Setting_PlayText");
    language.SetLanguageFont(detail.supportText, "Setting_SupportText");
    language.SetLanguageFont(detail.languageText, "Setting_LanguageText");
    language.SetLanguageFont(detail.prpText, "Setting_PrpText");
    language.SetLanguageFont(detail.tosText, "Setting_TosText");
    language.SetLanguageFont(detail.pushText, "Setting_pushText");
    InitSwitches();
    // The desktop build has no game-service account, so there is no player id to show.
    detail.UserIdText->SetTextString("");
    // Only 2 means off, so the fallback 0 of a player who has not chosen yet shows the toggle on,
    // just as 3 does.
    detail.PushToggle->SetOn(dm.GetDBKey("DB_PushSetting", 0) != kPushOff);
}

// The switch value runs backwards: 0 is on and 1 is off, which is how ShowSwitch reads it.
void SettingPanel::ShowMusic(bool on) {
    ShowSwitch(detail.Music, on ? 0.0f : 1.0f, "Pictures/ui/settings_btn_Audio_on",
               "Pictures/ui/settings_btn_Audio_off");
}

void SettingPanel::ShowSound(bool on) {
    ShowSwitch(detail.Sound, on ? 0.0f : 1.0f, "Pictures/ui/settings_btn_Sound_on",
               "Pictures/ui/settings_btn_Sound_off");
}

void SettingPanel::InitSwitches() {
    const auto& run = DataManager::Get().profile;
    // A player may not exist; the switch is then still drawn from the profile.
    if (auto* sound = SoundController::Sound)
        run.SoundSwitch ? sound->SoundON() : sound->SoundOFF();
    ShowSound(run.SoundSwitch);
    if (auto* music = MusicController::Music)
        run.MusicSwitch ? music->MusicON() : music->MusicOFF();
    ShowMusic(run.MusicSwitch);
    initFlag = true;
}

void SettingPanel::OnS_Muisc_Button2() {
    // Copied before the player is called, so a change of the profile flag during that call cannot
    // turn the later lines around.
    const bool wasOn = DataManager::Get().profile.MusicSwitch;
    if (!wasOn) PlayButtonSound();
    if (auto* music = MusicController::Music) wasOn ? music->MusicOFF() : music->MusicON();
    ShowMusic(!wasOn);
}

void SettingPanel::OnS_Sound_Button2() {
    const bool wasOn = DataManager::Get().profile.SoundSwitch;
    // The click sound belongs to switching sound on, after the player is unmuted.
    if (auto* sound = SoundController::Sound) wasOn ? sound->SoundOFF() : sound->SoundON();
    if (!wasOn) PlayButtonSound();
    ShowSound(!wasOn);
}

void SettingPanel::OnPushToggle(bool value) {
    engine::LogDebug(std::string("SettingPanel push notifications ") + (value ? "on" : "off"));
    // Writes 3 or 2 and never 0, so a stored choice stays distinct from the fallback used in
    // InitUI.
    DataManager::Get().SaveDBKey("DB_PushSetting", value ? kPushOn : kPushOff);
}

void SettingPanel::OnS_LanguageButton() {
    UI::Instance().OpenPanel(UIPanelType::SelectLanguage);
}
void SettingPanel::OnS_PlayButton() {
    UI::Instance().OpenPanel(UIPanelType::Help);
}
void SettingPanel::OnS_PrpButton() {
    UI::Instance().OpenPanel(UIPanelType::PrivacyPolicy);
}
void SettingPanel::OnS_TosButton() {
    UI::Instance().OpenPanel(UIPanelType::TermsOfService);
}

void SettingPanel::OnFacebtn() {
    // The opener is passed as a plain pointer and stays owned by Services(); it is null until the
    // app has wired one.
    OpenExternalLink(Services().urlOpener.get(), Services().config.facebookUrl);
}
void SettingPanel::OntwitterBtn() {
    OpenExternalLink(Services().urlOpener.get(), Services().config.twitterUrl);
}

void SettingPanel::OnS_SaveButton() {
    // Set before the panel opens, so the value is in place while the panel is set up; saving uses
    // 1 and loading 2.
    Shell().flags.NoticePattern = 1;
    UI::Instance().OpenPanel(UIPanelType::Notice);
}

void SettingPanel::OnS_LoadButton() {
    Shell().flags.NoticePattern = 2;
    UI::Instance().OpenPanel(UIPanelType::Notice);
}

}  // namespace bonbon
