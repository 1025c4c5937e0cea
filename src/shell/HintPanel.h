// HintPanel: the tutorial's hint (panel kind Hint), opened by the tutorial after the level intro
// on a level with a "GameGuide" row. Under its title it plays the row's how-to page (HintPages):
// with one animation it loops it under its one text; with several it shows them as steps, each
// from the page's set-up pose, with its own text, for its own "ATime" seconds, and wraps round
// to the first. OK closes it, once; while it is open the board takes no swaps (any open panel
// holds them). It drops in a little faster than other panels and leaves with a quicker fall.
//
// A row that cannot be shown never reaches it (the tutorial checks first); should one be opened
// all the same, it logs one line and closes at once.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ClipAnimation.h"
#include "engine/Handle.h"
#include "engine/Node.h"
#include "shell/BasePanel.h"
#include "shell/HintPages.h"

namespace bonbon {

class HintPanel final : public BasePanel {
  public:
    static HintPanel* panel;
    ~HintPanel() override;

    void OnOK_Button();

    int index = 0;  // the step showing
    // What shows now, for tests and pictures: the animation playing and the step's text key.
    const std::string& PlayingAnimation() const { return playing_; }
    const std::string& ExplainKey() const { return explainKey_; }

  protected:
    void Bind() override;
    void InitUI() override;
    void OnUpdate() override;
    double FirstDropSeconds() const override { return 0.18; }
    Fall LeaveFall() const override { return {0.2, engine::kScreenHeight}; }

  private:
    struct Piece {
        const HintPart* part;
        engine::Handle<engine::Node> node;
        engine::Handle<engine::Animator> animator;
    };
    // Builds the page's parts under `pos`, in their drawing order.
    void BuildPage(const HintPage& page);
    // Every part back to its set-up pose, nothing playing.
    void Restart();
    // Starts animation `name` on the parts it moves.
    void Play(const std::string& name);
    void ShowStep(int step);
    engine::Routine Steps();

    std::optional<HintPages> pages_;
    std::optional<HintRow> row_;
    std::vector<Piece> parts_;
    bool started_ = false;
    std::string playing_;
    std::string explainKey_;
    engine::Node* title_ = nullptr;
    engine::Node* pos = nullptr;  // the page's parent
    engine::Node* explain_ = nullptr;
    engine::Node* okText_ = nullptr;
};

}  // namespace bonbon
