/*
 * Pairs each panel class with its layout path and each of four scene names with a builder. The
 * builders are only stored here; one runs later, with the runtime it is handed, and spawns the
 * object that makes up its scene.
 */
#include "shell/ShellLayouts.h"

#include "shell/BuyGoldPanel.h"
#include "shell/BuyLivesPanel.h"
#include "shell/BuySkillPanel.h"
#include "shell/GameQuitPanel.h"
#include "shell/GameScene.h"
#include "shell/HintPanel.h"
#include "shell/LayoutRegistry.h"
#include "shell/LevelErrorPanel.h"
#include "shell/LoadingScene.h"
#include "shell/LoseBuyStepPanel.h"
#include "shell/LosePanel.h"
#include "shell/MainScene.h"
#include "shell/PausePanel.h"
#include "shell/PlayPanel.h"
#include "shell/ReadBuyPanel.h"
#include "shell/ReadyGoPanel.h"
#include "shell/SceneManager.h"
#include "shell/SelectLanguagePanel.h"
#include "shell/SettingPanel.h"
#include "shell/TermsPromptPanel.h"
#include "shell/TextPanelBase.h"
#include "shell/UnlookPanel.h"
#include "shell/WinPanel.h"

namespace bonbon {
namespace {

// Makes a builder that spawns a T without arguments. The boot scene has to pass its steps to
// BeginLoad, so it gets its own lambda below.
template <class T>
SceneBuilder Build() {
    return [](engine::Runtime& rt) { rt.Spawn<T>(); };
}

}  // namespace

void RegisterShellLayouts(BootOptions boot) {
    using Panels = LayoutRegistry<BasePanel>;
    // Class and path on a line belong together: the path is the key the class is registered under,
    // so a new panel needs its own constant and its own line here.
    Panels::Register<SettingPanel>(kSettingPanelPath);
    Panels::Register<SelectLanguagePanel>(kSelectLanguagePanelPath);
    Panels::Register<HelpPanel>(kHelpPanelPath);
    Panels::Register<PrivacyPolicyPanel>(kPrivacyPolicyPanelPath);
    Panels::Register<TermsOfServicePanel>(kTermsOfServicePanelPath);
    Panels::Register<NoticePanel>(kNoticePanelPath);
    Panels::Register<GameQuitPanel>(kGameQuitPanelPath);
    Panels::Register<TermsPromptPanel>(kTermsPromptPanelPath);
    Panels::Register<LevelErrorPanel>(kLevelErrorPanelPath);
    Panels::Register<BuyLivesPanel>(kBuyLivesPanelPath);
    Panels::Register<BuyGoldPanel>(kBuyGoldPanelPath);
    Panels::Register<BuySkillPanel>(kBuySkillPanelPath);
    Panels::Register<ReadBuyPanel>(kReadBuyPanelPath);
    Panels::Register<PlayPanel>(kPlayPanelPath);
    Panels::Register<PausePanel>(kPausePanelPath);
    Panels::Register<HintPanel>(kHintPanelPath);
    Panels::Register<LoseBuyStepPanel>(kLoseBuyStepPanelPath);
    Panels::Register<ReadyGoPanel>(kReadyGoPanelPath);
    Panels::Register<UnlookPanel>(kUnlookPanelPath);
    Panels::Register<WinPanel>(kWinPanelPath);
    Panels::Register<LosePanel>(kLosePanelPath);

    auto& scenes = SceneManager::Instance();
    scenes.InitSceneInfo();
    // The lambda keeps its own copy of the options, because it runs after this function has
    // returned and the parameter is gone. MakeBootSteps is called inside it, so each build of the
    // boot scene gets freshly made steps.
    scenes.SetBuilder("BootScene",
                      [boot](engine::Runtime& rt) { rt.Spawn<BeginLoad>(MakeBootSteps(boot)); });
    scenes.SetBuilder("LoadingScene", Build<LoadingScene>());
    scenes.SetBuilder("MainScene", Build<MainScene>());
    scenes.SetBuilder("GameScene", Build<GameScene>());
}

}  // namespace bonbon
