/*
 * Shows the given text and sends both buttons back to the map.
 */
#include "shell/LevelErrorPanel.h"

#include "shell/SceneChrome.h"
#include "shell/SceneManager.h"

namespace bonbon {

void LevelErrorPanel::Show(std::string text) {
    text_ = std::move(text);
    ShowParagraph(*this, *detail.body, text_, kTextPanelWidth, kTextPanelHeight);
}

void LevelErrorPanel::OnS_OkButton() {
    BackToMap();
}

void LevelErrorPanel::OnS_CloseButton() {
    BackToMap();
}

void LevelErrorPanel::BackToMap() {
    // Both buttons share this name, so a second tap on either changes nothing.
    if (!RunOnce("BackToMap")) return;
    SceneManager::Instance().ChangeScene(EnumSceneType::LevelScene);
}

}  // namespace bonbon
