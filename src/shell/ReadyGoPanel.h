// ReadyGoPanel: the level intro (panel kind ReadyGo) that the game scene has the attempt's
// controller open once the objectives are set up. It names the level, says in one line what the
// level asks and shows each objective's picture with its count, then closes by itself after
// `iCloseTime` seconds; only then may the player swap (it sets isLevelStart as it goes, and the
// board's input gate holds swaps while any panel is open). As it goes it opens the curtain over
// the board (GameCurtain) and starts the level's tutorial (GameScene::onIntroClosed). It drops
// in a little faster than the other panels. The back key leaves it alone: the game scene asks
// `panel` first.
#pragma once

#include "engine/Node.h"
#include "shell/BasePanel.h"

namespace bonbon {

class ReadyGoPanel final : public BasePanel {
  public:
    static ReadyGoPanel* panel;
    ~ReadyGoPanel() override;

    float iCloseTime = 1.0f;  // seconds the panel stays before it closes

  protected:
    void Bind() override;
    void InitUI() override;
    void OnUpdate() override;
    double FirstDropSeconds() const override { return 0.18; }

  private:
    engine::Routine CloseAfter(double seconds);
    // The row of objective pictures with their counts, centred under the text.
    void ShowObjectives();

    bool bClose = false;         // the close has started
    bool closeStarted_ = false;  // the close routine is running
    engine::Node* title_ = nullptr;
    engine::Node* TextRemark = nullptr;  // the objective description
    engine::Node* goals_ = nullptr;      // holds the objective pictures
};

}  // namespace bonbon
