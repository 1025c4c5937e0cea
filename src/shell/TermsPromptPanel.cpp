/*
 * Fills the first-start terms prompt with texts in the current language and acts on its three
 * buttons. The two links open further panels while the prompt stays unanswered; accepting records
 * the answer through the analytics start-up and then closes the prompt.
 */
#include "shell/TermsPromptPanel.h"

#include "core/DataManager.h"
#include "shell/SceneChrome.h"
#include "shell/ServicesState.h"
#include "shell/ShellState.h"
#include "shell/UI.h"

namespace bonbon {

TermsPromptPanel* TermsPromptPanel::panel = nullptr;

TermsPromptPanel::~TermsPromptPanel() {
    // Clears the pointer only if it still names this prompt, so destroying an older one does not
    // unregister a newer one.
    if (panel == this) panel = nullptr;
}

void TermsPromptPanel::InitUI() {
    panel = this;
    const auto& language = Shell().language;
    language.SetLanguageFont(detail.title, "Terms_PromptTitle");
    ShowParagraph(*this, *detail.body,
                  language.Text("Terms_Prompt") + "\n\n" + language.Text("Terms_KeptHere"),
                  kBodyWidth, kBodyHeight);
    language.SetLanguageFont(detail.prpText, "Setting_PrpText");
    language.SetLanguageFont(detail.tosText, "Setting_TosText");
    language.SetLanguageFont(detail.acceptText, "Terms_Accept");
}

void TermsPromptPanel::OnS_PrpButton() {
    UI::Instance().OpenPanel(UIPanelType::PrivacyPolicy);
}

void TermsPromptPanel::OnS_TosButton() {
    UI::Instance().OpenPanel(UIPanelType::TermsOfService);
}

void TermsPromptPanel::OnS_AcceptButton() {
    if (!RunOnce("OnS_AcceptButton")) return;
    ServicesState& services = Services();
    services.analyticsStart.AcceptTerms(services.analytics.get());
    OnS_CloseButton();
}

void OpenTermsPromptIfNew() {
    // The default of 0 makes a profile that lacks the key count as not yet accepted.
    if (DataManager::Get().GetDBKey("DB_Anewuser", 0) == 0)
        UI::Instance().OpenPanel(UIPanelType::Protocol);
}

}  // namespace bonbon
