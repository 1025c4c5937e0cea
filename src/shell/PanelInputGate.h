// PanelInputGate: holds the board's input while any panel is open, so a swap cannot be made
// under a dialog (the terms prompt at first start, a pause, a shop...). It answers the board's
// InputHeld() from the panel manager's count and passes sounds on to the hooks installed before
// it. Installed once by the game scene, beneath level play's hooks, and kept for the run; what
// else holds the input (boosters, the level's own state) is level play's and the board's.
#pragma once

#include <string_view>

#include "board/BoardHooks.h"

namespace bonbon {

class PanelInputGate final : public BoardHooks {
  public:
    // Installs the run's gate unless it is already the current hooks (idempotent).
    static void Install();

    bool InputHeld() override;
    void PlaySound(std::string_view name, int priority) override;
    void playRemove(bool removed) override { previous_->playRemove(removed); }
    void ResetComboSound() override { previous_->ResetComboSound(); }

  private:
    BoardHooks* previous_ = nullptr;
};

}  // namespace bonbon
