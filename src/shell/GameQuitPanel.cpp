/*
 * Lays out the quit question and connects its two buttons to the virtual handlers. Bind creates
 * the nodes and stores them in `detail`; InitUI fills them with text through those pointers, so it
 * has to run after Bind.
 */
#include "shell/GameQuitPanel.h"

#include "shell/SceneChrome.h"
#include "shell/ShellState.h"

namespace bonbon {
namespace {

constexpr engine::Vec2 kFrame{600, 560};

}  // namespace

GameQuitPanel* GameQuitPanel::action = nullptr;

void GameQuitPanelBase::Bind() {
    detail.title = &AddFrame(kFrame, true);
    detail.center = &AddLabel(nullptr, {"", 36.0f, kPanelInk}, {0, -40});
    auto& quit = AddButton(nullptr, "S_QuitButton", "Pictures/ui/btn_orange", {240, 100},
                           {-130, 170}, [this] { OnQuit(); });
    detail.quitText = &AddCaption(quit, 36.0f, 210);
    auto& keep = AddButton(nullptr, "KeepButton", "Pictures/ui/btn_green", {240, 100}, {130, 170},
                           [this] { OnKeep(); });
    detail.keepText = &AddCaption(keep, 36.0f, 210);
}

GameQuitPanel::~GameQuitPanel() {
    // Clears the pointer only while it still names this panel, so a later panel that has taken it
    // over keeps it.
    if (action == this) action = nullptr;
}

void GameQuitPanel::InitUI() {
    action = this;
    const auto& language = Shell().language;
    language.SetLanguageFont(detail.title, "GameQuit_title");
    ShowParagraph(*this, *detail.center, language.Text("GameQuit_Center"), 480);
    language.SetLanguageFont(detail.quitText, "GameQuit_Quit");
    language.SetLanguageFont(detail.keepText, "GameQuit_keep");
}

void GameQuitPanel::OnQuit() {
    if (!RunOnce("OnQuit")) return;
    // The panel stays open here; only the flag is raised.
    Shell().flags.bQuitRequested = true;
}

}  // namespace bonbon
