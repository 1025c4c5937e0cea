// PlayPanel: the pre-level panel (panel kind Play) the map opens when a level is picked. Shows the
// level number, the stars already earned there, the level's objective in one line and the three
// pre-level boosters (SkillPlayBtn); its start button changes to the game scene once per panel,
// or, without a life to stake and no infinite lives running, opens the refill panel on top and
// stays. Levels 1 and 2 cost no life, so they always start. The map opens it through Open().
#pragma once

#include <array>
#include <memory>

#include "engine/Node.h"
#include "shell/BasePanel.h"
#include "shell/SkillPlayBtn.h"

namespace bonbon {

class PlayPanel final : public BasePanel {
  public:
    static PlayPanel* panel;
    ~PlayPanel() override;

    // Selects `level` (one below 1 becomes 1) and opens the pre-level panel for it.
    static void Open(int level);

    void OnStartButton();
    SkillPlayBtn& Button(int n) { return *buttons_[static_cast<size_t>(n - 1)]; }

  protected:
    void Bind() override;
    void InitUI() override;
    void OnResume() override;

  private:
    void ShowStars(int level);

    engine::Node* title_ = nullptr;
    engine::Node* remark_ = nullptr;
    engine::Node* start_ = nullptr;
    std::array<engine::Node*, 3> stars_{};
    std::array<std::unique_ptr<SkillPlayBtn>, 3> buttons_;
};

}  // namespace bonbon
