#include "shell/LevelScene.h"

#include "core/DataManager.h"
#include "engine/Runtime.h"
#include "engine/Ui.h"
#include "shell/LoadingSceneUI.h"
#include "shell/SceneChrome.h"
#include "shell/SceneManager.h"
#include "shell/ServicesState.h"
#include "shell/ShellState.h"
#include "shell/UI.h"

namespace bonbon {

int LevelScene::NextLevel() {
    return DataManager::Get().GetDBKey("DB_iNowPassLevelID", 0) + 1;
}

LevelScene::LevelScene() {
    auto& dm = DataManager::Get();
    const auto& language = Shell().language;
    if (auto& ads = Services().ads) ads->HideBanner();
    engine::Node& root = CreateScreenRoot(*this, "Pictures/ui/map_bg");
    CreateHeader(*this, root, FormatText("Level_Interface_Level", std::to_string(NextLevel())));
    engine::Node& gold = engine::CreateImage(this, &root, "Pictures/ui/coin", {56, 56});
    gold.SetPosition({-300, -565});
    engine::Node& goldText = engine::CreateLabel(this, &gold,
                                                 {std::to_string(dm.GetDBKey("db_gold", 0)),
                                                  34.0f,
                                                  {255, 255, 255, 255},
                                                  engine::TextAlign::Left});
    goldText.SetPosition({40, 0});
    CreateTextButton(root, "S_SettingButton", "Pictures/ui/btn_gear", {84, 84}, {300, -565}, "",
                     [] { UI::Instance().OpenPanel(UIPanelType::Setting); });
    engine::Node& medal = engine::CreateImage(this, &root, "Pictures/ui/level_medal", {340, 340});
    medal.SetPosition({0, -120});
    engine::Node& number = engine::CreateLabel(
        this, &medal, {std::to_string(NextLevel()), 140.0f, {255, 255, 255, 255}});
    number.SetPosition({0, 6});
    CreateTextButton(
        root, "PlayButton", "Pictures/ui/btn_green", {380, 130}, {0, 230},
        language.Text("Common_Start"), [this] { OnPlay(); }, 56.0f);
    // The map hides the overlay itself once it is built.
    if (LoadingSceneUI::Instance) LoadingSceneUI::Instance->HideLoadingSceneUI();
}

void LevelScene::OnPlay() {
    if (played_ || UI::Instance().GetUICount() > 0) return;
    played_ = true;
    DataManager::Get().board.iSelectNowLv = NextLevel();
    SceneManager::Instance().ChangeScene(EnumSceneType::GameScene);
}

void LevelScene::Update() {
    // The back key closes the top panel, or asks whether to quit when none is open.
    if (BackKeyPressed(*this))
        UI::Instance().ClosePanelOrElse([] { UI::Instance().OpenPanel(UIPanelType::GameQuit); });
}

}  // namespace bonbon
