// Registers what the shell itself provides: the builders of the boot, transition, start and game
// scenes, and the layouts of the settings, language, help, privacy, terms, notice, quit,
// first-start terms and level error panels, and the purchase panels (lives, gold shop, boosters
// and the shop's confirmation), the pre-level, level intro, pause and hint panels, and the end of
// an attempt (the extra-moves offer, the booster-unlock panel, the win screen and the lose panel). Called once by the
// application before the boot scene is built; the map, play and rewards subsystems register theirs
// (and may replace a scene builder) the same way.
#pragma once

#include "shell/BeginLoad.h"

namespace bonbon {

// Layout paths of the shell's panels, as the resource text "UIPanelType" names them.
inline constexpr const char* kSettingPanelPath = "UIPanel/SettingPanel";
inline constexpr const char* kSelectLanguagePanelPath = "UIPanel/SelectLanguagePanel";
inline constexpr const char* kHelpPanelPath = "UIPanel/HelpPanel";
inline constexpr const char* kPrivacyPolicyPanelPath = "UIPanel/PrivacyPolicyPanel";
inline constexpr const char* kTermsOfServicePanelPath = "UIPanel/TermsOfServicePanel";
inline constexpr const char* kNoticePanelPath = "UIPanel/NoticePanel";
inline constexpr const char* kGameQuitPanelPath = "UIPanel/GameQuitPanel";
inline constexpr const char* kTermsPromptPanelPath = "UIPanel/TermsPromptPanel";
inline constexpr const char* kLevelErrorPanelPath = "UIPanel/LevelErrorPanel";
inline constexpr const char* kBuyLivesPanelPath = "UIPanel/BuyLivesPanel";
inline constexpr const char* kBuyGoldPanelPath = "UIPanel/BuyGoldPanel";
inline constexpr const char* kBuySkillPanelPath = "UIPanel/BuySkillPanel";
inline constexpr const char* kReadBuyPanelPath = "UIPanel/ReadBuyPanel";
inline constexpr const char* kPlayPanelPath = "UIPanel/PlayPanel";
inline constexpr const char* kPausePanelPath = "UIPanel/PausePanel";
inline constexpr const char* kHintPanelPath = "UIPanel/HintPanel";
inline constexpr const char* kLoseBuyStepPanelPath = "UIPanel/LoseBuyStepPanel";
inline constexpr const char* kReadyGoPanelPath = "UIPanel/ReadyGoPanel";
inline constexpr const char* kUnlookPanelPath = "UIPanel/UnlookPanel";
inline constexpr const char* kWinPanelPath = "UIPanel/WinPanel";
inline constexpr const char* kLosePanelPath = "UIPanel/LosePanel";

// Registers the shell's panels and the scenes "LoadingScene", "MainScene" and "GameScene" (the
// map registers "LevelScene");
// "BootScene" builds the boot loader with `boot`.
void RegisterShellLayouts(BootOptions boot);

}  // namespace bonbon
