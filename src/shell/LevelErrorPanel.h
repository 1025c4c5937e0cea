// LevelErrorPanel: the panel (kind LevelError) a level that cannot start opens over the empty
// game screen: its file has an error, or no board could be dealt from it. Says so in the player's
// language; OK and the close button go back to the map. The game scene opens it and gives it
// the text; the detail of the problem goes to the log where it was found.
#pragma once

#include <string>

#include "shell/TextPanelBase.h"

namespace bonbon {

class LevelErrorPanel final : public TextPanelBase {
  public:
    // Shows `text` as the panel's page, wrapped to its width.
    void Show(std::string text);

    void OnS_OkButton() override;
    void OnS_CloseButton() override;

  private:
    std::string TitleKey() const override { return "LevelError_Title"; }
    std::string Body() const override { return text_; }
    // Changes scene to the map, once per panel.
    void BackToMap();

    std::string text_;
};

}  // namespace bonbon
