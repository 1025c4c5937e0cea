/*
 * Builds the shared panel of title, page and OK button, and lets each derived panel supply its
 * title key and body text. The help panel joins three pages, while the notice panel picks its text
 * by a number in the shell's flags, which OpenProfileNotice sets from a pending profile notice.
 */
#include "shell/TextPanelBase.h"

#include <utility>

#include "shell/SceneChrome.h"
#include "shell/ShellState.h"
#include "shell/UI.h"

namespace bonbon {
namespace {

constexpr engine::Vec2 kFrame{620, 980};

}  // namespace

void TextPanelBase::Bind() {
    detail.title = &AddFrame(kFrame, true);
    AddImage(nullptr, "Pictures/ui/page", {540, 700}, {0, -10});
    detail.body = &AddLabel(nullptr, {"", 30.0f, kPanelInk}, {0, -10});
    auto& ok = AddButton(nullptr, "S_OkButton", "Pictures/ui/btn_green", {260, 96}, {0, 410},
                         [this] { OnS_OkButton(); });
    detail.okText = &AddCaption(ok, 36.0f, 230);
}

void TextPanelBase::InitUI() {
    const auto& language = Shell().language;
    language.SetLanguageFont(detail.title, TitleKey());
    ShowParagraph(*this, *detail.body, Body(), kTextPanelWidth, kTextPanelHeight);
    language.SetLanguageFont(detail.okText, "Notice_OK");
}

std::string TextOf(std::string_view key) {
    return Shell().language.Text(key);
}

std::string HelpPanel::Body() const {
    return TextOf("Help_Page1") + "\n\n" + TextOf("Help_Page2") + "\n\n" + TextOf("Help_Page3");
}

std::string NoticePanel::Body() const {
    switch (Shell().flags.NoticePattern) {
        case 2:
            return TextOf("Notice_LoadText");
        case 3:
            return TextOf("Notice_ProfileNotSaved");
        case 4:
            return TextOf("Notice_ProfileSetAside");
        // Any other number, 0 and 1 included, shows the save text.
        default:
            return TextOf("Notice_SaveText");
    }
}

void OpenProfileNotice() {
    auto& flags = Shell().flags;
    if (flags.ProfileNotice == 0) return;
    // Set before the panel opens, because NoticePanel::Body reads NoticePattern. The exchange also
    // clears the pending notice: with ProfileNotice 3, NoticePattern becomes 3 and a second call
    // returns at the test above.
    flags.NoticePattern = std::exchange(flags.ProfileNotice, 0);
    UI::Instance().OpenPanel(UIPanelType::Notice);
}

}  // namespace bonbon
