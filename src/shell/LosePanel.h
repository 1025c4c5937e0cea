// LosePanel: the lose panel (panel kind Lose), opened when an attempt ends lost: the extra-moves
// offer declined or run out, not offered, or a board that can never move again. It shows the
// level, the objectives not met with what each still wants, the score, and the lives row with
// the heart this attempt cost breaking (the life was taken when the attempt started; the panel
// takes none). Retry plays again (levels 1 and 2 at once, later ones through the map's pre-level
// panel), the direct restart reloads the level at once (free the first time, then after a
// completed video), and the close button goes back to the map, which opens the level's pre-level
// panel. Its decisions are LoseChoices'; every way out leaves once.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/Node.h"
#include "play/LoseChoices.h"
#include "shell/BasePanel.h"
#include "shell/RewardedVideoDispatcher.h"

namespace bonbon {

class LosePanel final : public BasePanel {
  public:
    static LosePanel* panel;
    ~LosePanel() override;

    void OnRetryt_Button();
    void OnRetryt_Button2() { OnRetryt_Button(); }
    void OnRestreBtn();
    void OnS_CloseButton() override;

    // What the panel shows (tests and screenshots read it as the player does).
    BtnAnimationBase& RetryButton() const { return *retry_; }
    BtnAnimationBase& RetryButton2() const { return *retry2_; }
    BtnAnimationBase& RestartButton() const { return *restart_; }
    engine::Node& ScoreText() const { return *score_; }
    // Hearts still standing in the lives row (the breaking one counts until it has broken).
    int HeartsShown() const;
    bool InfiniteShown() const { return loveicon_->Visible(); }
    bool FingerShown() const { return finger_->Visible(); }
    // The objectives shown as not met: their keys and what each still wants.
    const std::vector<std::pair<std::string, int>>& OpenObjectives() const { return open_; }

  protected:
    void Bind() override;
    void InitUI() override;
    void OnUpdate() override;

  private:
    void ShowObjectives();
    void LoadStar();
    void ShowButtons();
    // Leaves as `leave` says (nothing when the choice was refused); retry and close keep the
    // interstitial pacing record (`pacing`), the direct restart does not.
    void Go(std::optional<LoseChoices::Leave> leave, bool pacing);

    std::optional<LoseChoices> choices_;
    engine::Node* title_ = nullptr;
    engine::Node* remark_ = nullptr;
    engine::Node* scoreLabel_ = nullptr;
    engine::Node* score_ = nullptr;
    std::array<engine::Node*, 5> star_{};   // the hearts, index 0 to 4
    std::array<engine::Node*, 5> slots_{};  // the empty place under each
    engine::Node* loveicon_ = nullptr;
    engine::Node* restreImage_ = nullptr;  // the restart's price: gift box (free) or video
    engine::Node* finger_ = nullptr;
    engine::Node* retryText_ = nullptr;
    engine::Node* retry2Text_ = nullptr;
    engine::Node* restreText_ = nullptr;
    BtnAnimationBase* retry_ = nullptr;
    BtnAnimationBase* retry2_ = nullptr;
    BtnAnimationBase* restart_ = nullptr;
    VideoScreen video_{"LosePanel"};
    std::vector<std::pair<std::string, int>> open_;
};

}  // namespace bonbon
