/*
 * Builds the pause dialog of a running level and acts on its buttons. Bind creates the labels and
 * buttons, and InitUI then fills in the texts and switch icons through the stored pointers, so
 * Bind has to run first. Resume just closes the panel, while restart and quit share BackToMap,
 * which leaves a request in the map state and changes the scene.
 */
#include "shell/PausePanel.h"

#include <string>

#include "core/DataManager.h"
#include "shell/SceneChrome.h"
#include "shell/SceneManager.h"
#include "shell/ShellState.h"
#include "shell/SoundSwitches.h"
#include "shell/UI.h"

namespace bonbon {
namespace {

constexpr engine::Vec2 kFrame{580, 820};
constexpr engine::Vec2 kSwitch{110, 110};

}  // namespace

PausePanel* PausePanel::panel = nullptr;

PausePanel::~PausePanel() {
    // Cleared only while it still points here, so the registration of a newer panel survives the
    // destruction of this one.
    if (panel == this) panel = nullptr;
}

void PausePanel::Bind() {
    title_ = &AddFrame(kFrame, true);
    heading_ = &AddLabel(nullptr, {"", 48.0f, kPanelInk}, {0, -280}, 480, 1);
    music_ = &AddButton(nullptr, "S_MusicButton", "Pictures/ui/settings_btn_Audio_on", kSwitch,
                        {-110, -160}, [this] { OnMusic_Button(); })
                  .GetNode();
    musicText_ = &AddLabel(nullptr, {"", 30.0f, kPanelInk}, {-110, -88}, 200, 1);
    sound_ = &AddButton(nullptr, "S_SoundButton", "Pictures/ui/settings_btn_Sound_on", kSwitch,
                        {110, -160}, [this] { OnSound_Button(); })
                  .GetNode();
    soundText_ = &AddLabel(nullptr, {"", 30.0f, kPanelInk}, {110, -88}, 200, 1);
    auto& resume = AddButton(nullptr, "ResumeButton", "Pictures/ui/btn_green", {360, 104}, {0, 20},
                             [this] { OnResume_Button(); });
    resumeText_ = &AddCaption(resume, 44.0f, 320);
    auto& restart = AddButton(nullptr, "S_RestartButton", "Pictures/ui/btn_orange", {360, 104},
                              {0, 140}, [this] { OnRestart_Button(); });
    restartText_ = &AddCaption(restart, 44.0f, 320);
    remark_ = &AddLabel(nullptr, {"", 28.0f, kPanelInk}, {0, 232}, 500);
    auto& quit = AddButton(nullptr, "S_QuitButton", "Pictures/ui/btn_blue", {360, 104}, {0, 320},
                           [this] { OnQuit_Button(); });
    quitText_ = &AddCaption(quit, 44.0f, 320);
}

void PausePanel::InitUI() {
    panel = this;
    const auto& language = Shell().language;
    title_->SetTextString(
        FormatText("Level_Interface_Level", std::to_string(DataManager::Get().board.iSelectNowLv)));
    language.SetLanguageFont(heading_, "Game_Interface_Pause");
    language.SetLanguageFont(musicText_, "Setting_Music");
    language.SetLanguageFont(soundText_, "Setting_Sound");
    language.SetLanguageFont(resumeText_, "text_Resume");
    language.SetLanguageFont(restartText_, "Game_Interface_Reset");
    language.SetLanguageFont(quitText_, "Game_Interface_Quit");
    language.SetLanguageFont(remark_, "ExitUIRemark2");
    // A reference, not a copy: the icons below show the switches as they stand after
    // ApplySavedSwitches.
    const auto& run = DataManager::Get().profile;
    ApplySavedSwitches();
    ShowMusic(run.MusicSwitch);
    ShowSound(run.SoundSwitch);
    // Set last, because the two switch buttons ignore presses until the icons show the real state.
    initFlag = true;
}

void PausePanel::ShowMusic(bool on) {
    music_->SetPicture(
        on ? "Pictures/ui/settings_btn_Audio_on" : "Pictures/ui/settings_btn_Audio_off", kSwitch);
}

void PausePanel::ShowSound(bool on) {
    sound_->SetPicture(
        on ? "Pictures/ui/settings_btn_Sound_on" : "Pictures/ui/settings_btn_Sound_off", kSwitch);
}

void PausePanel::OnMusic_Button() {
    // The icon is drawn from the value FlipMusic returns, so the panel keeps no switch state of
    // its own that could drift.
    if (initFlag) ShowMusic(FlipMusic());
}

void PausePanel::OnSound_Button() {
    if (initFlag) ShowSound(FlipSound());
}

void PausePanel::OnResume_Button() {
    UI::Instance().ClosePanelOf(*this);
}

void PausePanel::OnRestart_Button() {
    // Restart goes by way of the map instead of reloading here. On level 12 it leaves bReplay true
    // and iReplay 12.
    BackToMap(DataManager::Get().board.iSelectNowLv);
}

void PausePanel::OnQuit_Button() {
    // Zero stands for no replay, which makes bReplay false.
    BackToMap(0);
}

void PausePanel::BackToMap(int replayLevel) {
    // Restart and quit share the one "leave" key, so the first press decides and a later one
    // changes neither the request nor the scene.
    if (Exiting() || !RunOnce("leave")) return;
    // The map opens the pre-level panel of a level to play again when it starts.
    MapRunState& map = DataManager::Get().map;
    // Both fields are written on either way out, before the scene change, so the map cannot start
    // with a request left from an earlier exit.
    map.bReplay = replayLevel > 0;
    map.iReplay = replayLevel;
    UI::Instance().ClosePanelOf(*this);
    SceneManager::Instance().ChangeScene(EnumSceneType::LevelScene);
}

}  // namespace bonbon
