// TextPanelBase: the binding class shared by the panels that show a page of text under a title
// with a close button and an OK button: help (Help), privacy (PrivacyPolicy), terms
// (TermsOfService), the notice (Notice) and the level error (LevelError). Each working class names
// its title and body keys in the language table. Leaves the texts themselves to the table.
#pragma once

#include <string>
#include <string_view>

#include "engine/Node.h"
#include "shell/BasePanel.h"

namespace bonbon {

// The width, in layout pixels, the page's text is wrapped to.
inline constexpr float kTextPanelWidth = 480.0f;
// The height the page's text keeps within (the page is 700 high).
inline constexpr float kTextPanelHeight = 640.0f;

struct TextPanelDetail {
    engine::Node* title = nullptr;
    engine::Node* body = nullptr;
    engine::Node* okText = nullptr;
};

class TextPanelBase : public BasePanel {
  public:
    TextPanelDetail detail;

    // The OK button closes this panel, like the close button.
    virtual void OnS_OkButton() { OnS_CloseButton(); }

  protected:
    void Bind() override;
    void InitUI() override;
    virtual std::string TitleKey() const = 0;
    // The page's text in the current language.
    virtual std::string Body() const = 0;
};

// The text of `key` in the current language.
std::string TextOf(std::string_view key);

class HelpPanel final : public TextPanelBase {
    std::string TitleKey() const override { return "Help_Title"; }
    // The three help pages, one paragraph each.
    std::string Body() const override;
};

class PrivacyPolicyPanel final : public TextPanelBase {
    std::string TitleKey() const override { return "Privacy_Title"; }
    std::string Body() const override { return TextOf("Privacy_Text"); }
};

class TermsOfServicePanel final : public TextPanelBase {
    std::string TitleKey() const override { return "Terms_Title"; }
    std::string Body() const override { return TextOf("Terms_Text"); }
};

// Tells what the save (NoticePattern 1) or load (2) button would do on this device, or that
// the profile cannot save this run's progress (3) or was set aside as damaged (4).
class NoticePanel final : public TextPanelBase {
    std::string TitleKey() const override { return "Notice_Title"; }
    std::string Body() const override;
};

// Opens the notice of the profile's state when the boot left one (ShellFlags::ProfileNotice),
// once per run; the boot loader calls it over the first scene.
void OpenProfileNotice();

}  // namespace bonbon
