/*
 * Draws the transition screen and hands over to the target scene. The picture and the tip both
 * come from the index that the overlay's RandImg stored in the shell flags, so the two screens
 * agree. The constructor starts Load last, when the nodes exist; Load waits briefly, resolves the
 * scene name, clears the panels and loads.
 */
#include "shell/LoadingScene.h"

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Ui.h"
#include "shell/LoadingSceneUI.h"
#include "shell/SceneChrome.h"
#include "shell/SceneManager.h"
#include "shell/ShellState.h"
#include "shell/UI.h"

namespace bonbon {
namespace {

constexpr float kBarWidth = 520.0f;
constexpr float kBarHeight = 36.0f;
constexpr float kBarY = 500.0f;

}  // namespace

LoadingScene::LoadingScene() {
    ShellState& shell = Shell();
    engine::Node& root = CreateNode(nullptr, engine::Space::Ui);
    root.SetPosition({engine::kScreenWidth / 2, engine::kScreenHeight / 2});
    const auto pictures =
        LoadingSceneUI::Instance ? LoadingSceneUI::Instance->LLoadingImg : DefaultLoadingPictures();
    const int index = shell.flags.LoadingSceneImageIndex;
    // Index 3 gives picture 3 among five and picture 1 among two; with no pictures the result is
    // -1 and the image gets an empty name.
    const int picture = LoadingPictureFor(index, static_cast<int>(pictures.size()));
    engine::CreateImage(this, &root, picture >= 0 ? pictures[picture] : "",
                        {engine::kScreenWidth, engine::kScreenHeight});
    CreateLogo(*this, root, {0, -260});
    engine::Node& title = engine::CreateLabel(this, &root, {"", 56.0f, {255, 255, 255, 255}});
    title.SetPosition({0, 330});
    shell.language.SetLanguageFont(&title, "LOADINGTEXT");
    engine::Node& tip = engine::CreateLabel(this, &root, {"", 30.0f, {255, 255, 255, 255}});
    tip.SetPosition({0, 420});
    ShowParagraph(*this, tip, shell.language.Text("LOADINGTEXT" + std::to_string(index + 1)), 600);
    engine::Node& frame = engine::CreateImage(this, &root, "Pictures/ui/bar_frame",
                                              {kBarWidth + 16, kBarHeight + 16});
    frame.SetPosition({0, kBarY});
    fill_ = &engine::CreateImage(this, &root, "Pictures/ui/bar_fill", {kBarWidth, kBarHeight});
    // The bar grows from its left end because its centre moves while it widens: at half scale it
    // is 260 wide and centred at -130, so the left edge is still at -260. Both tweens need the
    // same duration for this.
    fill_->SetPosition({-kBarWidth / 2, kBarY});
    fill_->SetScale({0.0001f, 1.0f});
    GetRuntime().Tweens().ScaleTo(*fill_, {1.0f, 1.0f}, 0.1).SetOwner(this);
    GetRuntime().Tweens().MoveTo(*fill_, {0, kBarY}, 0.1).SetOwner(this);
    StartRoutine(Load());
}

engine::Routine LoadingScene::Load() {
    co_await engine::WaitSeconds{0.1};
    auto& flags = Shell().flags;
    auto& scenes = SceneManager::Instance();
    std::string name = scenes.GetSceneName(flags.ChangeSceneType);
    if (name.empty()) {
        engine::Log("LoadingScene: no scene for " + SceneTypeName(flags.ChangeSceneType) +
                    "; going to LevelScene");
        // The flag is corrected along with the name, because the test below and the overlay's
        // choice of music both read it.
        flags.ChangeSceneType = EnumSceneType::LevelScene;
        name = scenes.GetSceneName(EnumSceneType::LevelScene);
    }
    UI::Instance().ClearUI();
    scenes.LoadScene(name);
    // The level map is left out because its constructor hides the overlay itself.
    if (LoadingSceneUI::Instance && flags.ChangeSceneType != EnumSceneType::LevelScene) {
        LoadingSceneUI::Instance->HideLoadingSceneUI();
    }
}

}  // namespace bonbon
