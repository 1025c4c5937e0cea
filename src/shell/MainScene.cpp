#include "shell/MainScene.h"

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Ui.h"
#include "profile/InitGame.h"
#include "shell/LoadingSceneUI.h"
#include "shell/SceneChrome.h"
#include "shell/SceneManager.h"
#include "shell/ShellState.h"
#include "shell/TermsPromptPanel.h"
#include "shell/TextLayout.h"
#include "shell/TextPanelBase.h"
#include "shell/UI.h"

namespace bonbon {
namespace {

constexpr engine::Vec2 kWideButton{420, 120};
constexpr float kLabelWidth = 380.0f;  // a label this wide still fits inside its button
constexpr float kStartTextSize = 52.0f;
constexpr float kConnectTextSize = 44.0f;

}  // namespace

EnumSceneType LaunchTarget() {
    const profile::InitGame* init = profile::InitGame::Action;
    return init && init->iDB_FirstLogin == 0 ? EnumSceneType::GameScene : EnumSceneType::LevelScene;
}

MainScene::MainScene() {
    action = this;
    engine::Node& root = CreateScreenRoot(*this, "Pictures/ui/boot_bg");
    CreateLogo(*this, root, {0, -260});
    // A plain button: its press animation and sound are the click latch's (PlayGame), as on
    // every screen that uses the latch.
    start_ = &GetRuntime().Spawn<engine::Button>(&root, kWideButton);
    start_->pressedScale = 1.0f;
    start_->onClick = [this] { PlayGame(); };
    engine::Node& startNode = start_->GetNode();
    startNode.name = "StartButton";
    startNode.SetPicture("Pictures/ui/btn_green", kWideButton);
    startNode.SetPosition({0, 180});
    startText_ =
        &engine::CreateLabel(this, &start_->GetNode(), {"", kStartTextSize, {255, 255, 255, 255}});
    // The game service has no desktop form: its button opens the page that says so.
    connect_ =
        &CreateTextButton(root, "S_ConnectButton", "Pictures/ui/btn_blue", kWideButton, {0, 340},
                          "", [] { UI::Instance().OpenPanel(UIPanelType::Login); });
    connectText_ = &engine::CreateLabel(this, &connect_->GetNode(),
                                        {"", kConnectTextSize, {255, 255, 255, 255}});
    // The button itself plays "button" on its click.
    setting_ =
        &CreateTextButton(root, "S_SettingButton", "Pictures/ui/btn_gear", {96, 96}, {290, -570},
                          "", [] { UI::Instance().OpenPanel(UIPanelType::Setting); });
    SetLabels();
    start_->GetNode().SetVisible(false);
    if (Shell().flags.bClick) {
        // Nobody pressed anything: no press to animate and no button delay to wait, so the
        // boot's bar leads straight on. The scene is left at the end of the step that built it,
        // before any frame shows it: a frame of it would only delay the player's scene.
        starting_ = true;
        StartRoutine(LoadTargetAtEndOfStep());
    } else {
        // The latch opens again by itself, but nothing would run the start action then: the
        // player needs the button.
        start_->GetNode().SetVisible(true);
    }
}

MainScene::~MainScene() {
    if (action == this) action = nullptr;
}

void MainScene::SetLabels() {
    const auto& language = Shell().language;
    // A long language shrinks its label rather than running past the button.
    const auto show = [&](engine::Node& label, const char* key, float size) {
        engine::TextStyle style = *label.GetText();
        style.text = language.Text(key);
        style.size = FitTextSize(style.text, size, kLabelWidth);
        label.SetText(std::move(style));
    };
    show(*startText_, "Common_Start", kStartTextSize);
    show(*connectText_, "Setting_Connect", kConnectTextSize);
}

void MainScene::PlayGame() {
    auto& flags = Shell().flags;
    if (!flags.bClick || starting_) return;
    starting_ = true;
    BaseUIAnimation::ClickButton(start_->GetNode());
    After(flags.btnAnimationTime, [this] { LoadTarget(); });
}

engine::Routine MainScene::LoadTargetAtEndOfStep() {
    co_await engine::WaitEndOfFrame{};
    LoadTarget();
}

void MainScene::LoadTarget() {
    engine::LogDebug("launch step 4");
    auto& flags = Shell().flags;
    const EnumSceneType target = LaunchTarget();
    if (target == EnumSceneType::GameScene) {
        flags.launchType = 1;
        profile::InitGame::Action->iDB_FirstLogin = 1;
    } else {
        flags.launchType = 2;
    }
    flags.ChangeSceneType = target;
    // Loaded directly, not through the transition scene: the panels go with this scene.
    UI::Instance().ClearUI();
    SceneManager::Instance().LoadScene(SceneTypeName(target));  // destroys this object
    // A profile that has not accepted the terms is asked over the scene just built.
    OpenTermsPromptIfNew();
    // Over it, so it is read first: progress that cannot be saved, or was set aside.
    OpenProfileNotice();
    // As after any scene change: the game scene gets its tune (the map restores it itself).
    if (LoadingSceneUI::Instance && flags.ChangeSceneType == EnumSceneType::GameScene) {
        LoadingSceneUI::Instance->HideLoadingSceneUI();
    }
}

void MainScene::Update() {
    UI& ui = UI::Instance();
    const bool open = ui.GetUICount() > 0;
    // The language may have changed in the settings: the labels follow once the panels close.
    if (panelsOpen_ && !open) SetLabels();
    panelsOpen_ = open;
    if (BackKeyPressed(*this)) ui.OpenPanel(UIPanelType::GameQuit);
}

}  // namespace bonbon
