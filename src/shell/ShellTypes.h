// The shell's enumerations: scenes, panel kinds, screen windows and the small state enums of
// panels, windows and buttons, with their member names for logs and data. Used by the scene,
// panel and window managers and by everything that opens a panel or changes scene. The numbers
// are fixed (reserved values keep their place), so stored or logged numbers stay meaningful.
// Leaves the behaviour to SceneManager, UI and UIManager.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace bonbon {

enum class EnumSceneType : int {
    None = 0,
    StartGame = 1,
    MainScene = 2,
    LevelScene = 3,
    GameScene = 4,
    LevelEditor = 5,
};

enum class UIPanelType : int {
    Play = 0,
    Play2 = 1,
    Play3 = 2,
    Play4 = 3,
    Shop = 4,
    Setting = 5,
    Friends = 10,
    Sign = 11,
    BuyGold = 12,
    BuyLives = 13,
    BuySkill = 14,
    Invite = 15,
    FreeDrops = 16,
    Win = 17,
    Lose = 18,
    LoseBuyStep = 19,
    Pause = 20,
    Exit = 21,
    ReadyGo = 22,
    Lottery = 24,
    Challenge = 25,
    Lives = 26,
    GoogleVideo = 27,
    Message = 28,
    RateUs = 29,
    TipWin = 32,
    ReadyWin = 33,
    Login = 38,
    BeiBao = 40,
    play7 = 45,
    Unlook = 46,
    ReadBuy = 47,
    PrivacyPolicy = 49,
    TermsOfService = 50,
    SelectLanguage = 51,
    AwardCatalogue = 52,
    Help = 53,
    Hint = 54,
    GameQuit = 55,
    SpecialAwards = 56,
    Protocol = 57,
    Notice = 58,
    // Our own: a level that cannot start (its file or its deal failed) says why.
    LevelError = 59,
};

enum class EnumUIType : int {
    None = -1,
    TestOne = 0,
    TestTwo = 1,
    MainSceneUI = 2,
    GameSceneUI = 3,
    LoadingbyIn = 4,
    LoadingbyOut = 5,
    PlayUI = 6,
    SignUI = 9,
    FriendsUI = 11,
    InviteUI = 12,
    SendLivesUI = 13,
    SettingUI = 14,
    PauseUI = 15,
    ExitUI = 16,
    UnlookUI = 17,
    LoadFail = 18,
    UpdateTipUI = 19,
    ChallengeUI = 22,
    LoseBuyStepUI = 23,
    LoseUI = 24,
    BeiBaoUI = 25,
    LotteryUI = 29,
    RateUsUI = 31,
    FreeDropsUI = 32,
    GoogleVideoUI = 34,
    WinUI = 39,
    GamePanelUI = 40,
    ReadyGoUI = 41,
    ReadBuy = 42,
    ReadyWinUI = 43,
    TipWinUI = 44,
    BuySkillUI = 45,
    LoadingSceneUI = 46,
    LivesUI = 47,
    AskLivesUI = 48,
    MessageUI = 49,
    FaceBookJoinUI = 53,
    GoodRepuationUI = 55,
};

// How a panel enters and leaves: POP panels slide, STATIC ones are placed.
enum class UIType : int { POP = 0, STATIC = 1 };

// Life cycle of a screen window.
enum class EnumObjectState : int {
    None = 0,
    Initial = 1,
    Loading = 2,
    Ready = 3,
    Disabled = 4,
    Closing = 5,
};

// NONE: a breathing button that squashes when pressed; STATIC: a still button.
enum class BtnType : int { NONE = 0, STATIC = 1 };

// Member names ("LevelScene", "Setting", "GamePanelUI"); a value with no member gives its number.
std::string SceneTypeName(EnumSceneType type);
std::string PanelTypeName(UIPanelType type);
std::string UITypeName(EnumUIType type);

// The panel kind whose member name is exactly `name` (case-sensitive), if any.
std::optional<UIPanelType> PanelTypeFromName(std::string_view name);

// Window layout paths: "Prefabs/UI/" + the window's resource name; empty for an unlisted value.
struct UIPathDefines {
    static std::string GetPrefabPathByType(EnumUIType type);
};

}  // namespace bonbon
