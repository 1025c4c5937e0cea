// TermsPromptPanelBase: the binding class of the first-start terms prompt (panel kind
// Protocol). Builds the panel's elements into `detail`: the title, a page with the paragraph,
// the two buttons that open the privacy and terms pages, and the Accept button, and routes each
// button to its virtual handler "On" + element name. It has no close button: the prompt is
// answered by accepting. The behaviour is TermsPromptPanel's.
#pragma once

#include "engine/Node.h"
#include "shell/BasePanel.h"

namespace bonbon {

struct TermsPromptPanelDetail {
    engine::Node* title = nullptr;
    engine::Node* body = nullptr;  // the paragraph's lines hang under it
    engine::Node* prpText = nullptr;
    engine::Node* tosText = nullptr;
    engine::Node* acceptText = nullptr;
};

class TermsPromptPanelBase : public BasePanel {
  public:
    TermsPromptPanelDetail detail;

    virtual void OnS_PrpButton() {}
    virtual void OnS_TosButton() {}
    virtual void OnS_AcceptButton() {}

  protected:
    void Bind() override;
    // The paragraph's width and greatest height in logical pixels (the page is 540 by 530).
    static constexpr float kBodyWidth = 470.0f;
    static constexpr float kBodyHeight = 470.0f;
};

}  // namespace bonbon
