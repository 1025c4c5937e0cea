/*
 * Translates the shell's enumeration values to text and, for panels, text back to values. Three
 * constant tables hold the pairs, and every lookup is a linear search that returns the first
 * match. A value missing from its table is no error: the name functions fall back to its number
 * and the path function to an empty string. A new enumerator therefore compiles without a table
 * entry and simply shows up as a number until it gets one.
 */
#include "shell/ShellTypes.h"

#include <array>
#include <utility>

namespace bonbon {
namespace {

// One value and its member name, that is a single row; the arrays below are the tables.
template <typename E>
using NameTable = std::pair<E, std::string_view>;

constexpr std::array<NameTable<EnumSceneType>, 6> kSceneNames{{
    {EnumSceneType::None, "None"},
    {EnumSceneType::StartGame, "StartGame"},
    {EnumSceneType::MainScene, "MainScene"},
    {EnumSceneType::LevelScene, "LevelScene"},
    {EnumSceneType::GameScene, "GameScene"},
    {EnumSceneType::LevelEditor, "LevelEditor"},
}};

// The count must match the rows. Too small a count does not compile, while too large a one leaves
// extra rows holding value 0 and an empty name, and PanelTypeFromName would then answer Play for
// an empty name. The spelling is the lookup key, including the lower-case "play7".
constexpr std::array<NameTable<UIPanelType>, 43> kPanelNames{{
    {UIPanelType::Play, "Play"},
    {UIPanelType::Play2, "Play2"},
    {UIPanelType::Play3, "Play3"},
    {UIPanelType::Play4, "Play4"},
    {UIPanelType::Shop, "Shop"},
    {UIPanelType::Setting, "Setting"},
    {UIPanelType::Friends, "Friends"},
    {UIPanelType::Sign, "Sign"},
    {UIPanelType::BuyGold, "BuyGold"},
    {UIPanelType::BuyLives, "BuyLives"},
    {UIPanelType::BuySkill, "BuySkill"},
    {UIPanelType::Invite, "Invite"},
    {UIPanelType::FreeDrops, "FreeDrops"},
    {UIPanelType::Win, "Win"},
    {UIPanelType::Lose, "Lose"},
    {UIPanelType::LoseBuyStep, "LoseBuyStep"},
    {UIPanelType::Pause, "Pause"},
    {UIPanelType::Exit, "Exit"},
    {UIPanelType::ReadyGo, "ReadyGo"},
    {UIPanelType::Lottery, "Lottery"},
    {UIPanelType::Challenge, "Challenge"},
    {UIPanelType::Lives, "Lives"},
    {UIPanelType::GoogleVideo, "GoogleVideo"},
    {UIPanelType::Message, "Message"},
    {UIPanelType::RateUs, "RateUs"},
    {UIPanelType::TipWin, "TipWin"},
    {UIPanelType::ReadyWin, "ReadyWin"},
    {UIPanelType::Login, "Login"},
    {UIPanelType::BeiBao, "BeiBao"},
    {UIPanelType::play7, "play7"},
    {UIPanelType::Unlook, "Unlook"},
    {UIPanelType::ReadBuy, "ReadBuy"},
    {UIPanelType::PrivacyPolicy, "PrivacyPolicy"},
    {UIPanelType::TermsOfService, "TermsOfService"},
    {UIPanelType::SelectLanguage, "SelectLanguage"},
    {UIPanelType::AwardCatalogue, "AwardCatalogue"},
    {UIPanelType::Help, "Help"},
    {UIPanelType::Hint, "Hint"},
    {UIPanelType::GameQuit, "GameQuit"},
    {UIPanelType::SpecialAwards, "SpecialAwards"},
    {UIPanelType::Protocol, "Protocol"},
    {UIPanelType::Notice, "Notice"},
    {UIPanelType::LevelError, "LevelError"},
}};

// Window kind, member name, resource name.
struct WindowName {
    EnumUIType type;
    // What UITypeName returns, for logs and data.
    std::string_view member;
    // The last part of the layout path, used by GetPrefabPathByType.
    std::string_view resource;
};

// Member and resource name differ in four rows, the two test windows and the two loading ones:
// LoadingbyIn, for example, has the resource LoadingUIByIn. Swapping the columns would break just
// those paths. EnumUIType::None has no row, so both lookups treat it apart.
constexpr std::array<WindowName, 38> kWindowNames{{
    {EnumUIType::TestOne, "TestOne", "TestUIOne"},
    {EnumUIType::TestTwo, "TestTwo", "TestUITwo"},
    {EnumUIType::MainSceneUI, "MainSceneUI", "MainSceneUI"},
    {EnumUIType::GameSceneUI, "GameSceneUI", "GameSceneUI"},
    {EnumUIType::LoadingbyIn, "LoadingbyIn", "LoadingUIByIn"},
    {EnumUIType::LoadingbyOut, "LoadingbyOut", "LoadingUIByOut"},
    {EnumUIType::PlayUI, "PlayUI", "PlayUI"},
    {EnumUIType::SignUI, "SignUI", "SignUI"},
    {EnumUIType::FriendsUI, "FriendsUI", "FriendsUI"},
    {EnumUIType::InviteUI, "InviteUI", "InviteUI"},
    {EnumUIType::SendLivesUI, "SendLivesUI", "SendLivesUI"},
    {EnumUIType::SettingUI, "SettingUI", "SettingUI"},
    {EnumUIType::PauseUI, "PauseUI", "PauseUI"},
    {EnumUIType::ExitUI, "ExitUI", "ExitUI"},
    {EnumUIType::UnlookUI, "UnlookUI", "UnlookUI"},
    {EnumUIType::LoadFail, "LoadFail", "LoadFail"},
    {EnumUIType::UpdateTipUI, "UpdateTipUI", "UpdateTipUI"},
    {EnumUIType::ChallengeUI, "ChallengeUI", "ChallengeUI"},
    {EnumUIType::LoseBuyStepUI, "LoseBuyStepUI", "LoseBuyStepUI"},
    {EnumUIType::LoseUI, "LoseUI", "LoseUI"},
    {EnumUIType::BeiBaoUI, "BeiBaoUI", "BeiBaoUI"},
    {EnumUIType::LotteryUI, "LotteryUI", "LotteryUI"},
    {EnumUIType::RateUsUI, "RateUsUI", "RateUsUI"},
    {EnumUIType::FreeDropsUI, "FreeDropsUI", "FreeDropsUI"},
    {EnumUIType::GoogleVideoUI, "GoogleVideoUI", "GoogleVideoUI"},
    {EnumUIType::WinUI, "WinUI", "WinUI"},
    {EnumUIType::GamePanelUI, "GamePanelUI", "GamePanelUI"},
    {EnumUIType::ReadyGoUI, "ReadyGoUI", "ReadyGoUI"},
    {EnumUIType::ReadBuy, "ReadBuy", "ReadBuy"},
    {EnumUIType::ReadyWinUI, "ReadyWinUI", "ReadyWinUI"},
    {EnumUIType::TipWinUI, "TipWinUI", "TipWinUI"},
    {EnumUIType::BuySkillUI, "BuySkillUI", "BuySkillUI"},
    {EnumUIType::LoadingSceneUI, "LoadingSceneUI", "LoadingSceneUI"},
    {EnumUIType::LivesUI, "LivesUI", "LivesUI"},
    {EnumUIType::AskLivesUI, "AskLivesUI", "AskLivesUI"},
    {EnumUIType::MessageUI, "MessageUI", "MessageUI"},
    {EnumUIType::FaceBookJoinUI, "FaceBookJoinUI", "FaceBookJoinUI"},
    {EnumUIType::GoodRepuationUI, "GoodRepuationUI", "GoodRepuationUI"},
}};

// Works on the two tables of pairs; the window table has three columns and is searched by its own
// loops.
template <typename E, typename Table>
std::string NameOf(const Table& table, E value) {
    for (const auto& [type, name] : table) {
        if (type == value) return std::string(name);
    }
    // Numbers the enumeration skips end here as well: panel value 23 gives "23".
    return std::to_string(static_cast<int>(value));
}

}  // namespace

std::string SceneTypeName(EnumSceneType type) {
    return NameOf(kSceneNames, type);
}

std::string PanelTypeName(UIPanelType type) {
    return NameOf(kPanelNames, type);
}

std::string UITypeName(EnumUIType type) {
    // None is -1 and has no row, so without this line it would come out as "-1".
    if (type == EnumUIType::None) return "None";
    for (const auto& entry : kWindowNames) {
        if (entry.type == type) return std::string(entry.member);
    }
    return std::to_string(static_cast<int>(type));
}

// The reverse of PanelTypeName for listed names only. The number text that function gives for an
// unlisted value, such as "23", is not turned back into a value.
std::optional<UIPanelType> PanelTypeFromName(std::string_view name) {
    for (const auto& [type, member] : kPanelNames) {
        if (member == name) return type;
    }
    return std::nullopt;
}

// LoadingbyOut, for example, gives "Prefabs/UI/LoadingUIByOut". The resource column is used, not
// the member name.
std::string UIPathDefines::GetPrefabPathByType(EnumUIType type) {
    for (const auto& entry : kWindowNames) {
        if (entry.type == type) return "Prefabs/UI/" + std::string(entry.resource);
    }
    // Reached for None and for unlisted numbers, so a caller has to check for an empty path before
    // loading.
    return "";
}

}  // namespace bonbon
