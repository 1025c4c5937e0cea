// TermsPromptPanel: the terms prompt a new player sees once, at the first start, over whichever
// scene the boot went to (the map, or level 1 for a new player). It says in a few words what
// the game keeps on this computer, links to the privacy and terms pages of the settings, and on
// Accept stores "DB_Anewuser" = 1 and starts analytics, which stays off until then. Until the
// prompt is answered it is a panel like any other, so the board under it takes no input.
// Opened by the boot scene through OpenTermsPromptIfNew(); the analytics start-up is
// MyFirebaseAnalytics'.
#pragma once

#include "shell/TermsPromptPanelBase.h"

namespace bonbon {

class TermsPromptPanel : public TermsPromptPanelBase {
  public:
    static TermsPromptPanel* panel;

    TermsPromptPanel() = default;
    ~TermsPromptPanel() override;

    void OnS_PrpButton() override;
    void OnS_TosButton() override;
    // Accepts once per prompt: stores the answer, starts analytics and closes the prompt.
    void OnS_AcceptButton() override;

  protected:
    void InitUI() override;
};

// Opens the terms prompt when the profile has not accepted the terms yet ("DB_Anewuser" 0).
void OpenTermsPromptIfNew();

}  // namespace bonbon
