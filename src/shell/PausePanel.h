// PausePanel: the pause panel (panel kind Pause), opened during an attempt by the back key and
// the header's back arrow when no other panel is open. It names the level, switches music and
// sound, and offers Resume (closes it), Restart (back to the map, which opens the pre-level panel
// of the same level) and Quit (back to the map). Restart and Quit leave once per panel; the
// attempt's life stays spent as any abandoned attempt's does.
#pragma once

#include "engine/Node.h"
#include "shell/BasePanel.h"

namespace bonbon {

class PausePanel final : public BasePanel {
  public:
    static PausePanel* panel;
    ~PausePanel() override;

    void OnResume_Button();
    void OnRestart_Button();
    void OnQuit_Button();
    void OnMusic_Button();
    void OnSound_Button();

  protected:
    void Bind() override;
    void InitUI() override;
    double FirstDropSeconds() const override { return 0.18; }

  private:
    void ShowMusic(bool on);
    void ShowSound(bool on);
    void BackToMap(int replayLevel);

    bool initFlag = false;  // the switches show the saved state
    engine::Node* title_ = nullptr;
    engine::Node* heading_ = nullptr;
    engine::Node* music_ = nullptr;
    engine::Node* sound_ = nullptr;
    engine::Node* musicText_ = nullptr;
    engine::Node* soundText_ = nullptr;
    engine::Node* remark_ = nullptr;
    engine::Node* resumeText_ = nullptr;
    engine::Node* restartText_ = nullptr;
    engine::Node* quitText_ = nullptr;
};

}  // namespace bonbon
