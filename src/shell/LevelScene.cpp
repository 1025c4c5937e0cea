/*
 * Builds the map screen once in the constructor and then keeps its header current from Update.
 * ShowEconomy does all the writing of the gold, lives and timer labels: the constructor calls it
 * after creating them, and Update calls it again when the clock second changes. A press on Play
 * goes through OnPlay, which checks for open panels and lives before it stores the chosen level
 * and asks for the game scene.
 */
#include "shell/LevelScene.h"

#include "core/DataManager.h"
#include "engine/Runtime.h"
#include "engine/Ui.h"
#include "profile/LivesText.h"
#include "profile/UserManager.h"
#include "profile/Util.h"
#include "shell/LoadingSceneUI.h"
#include "shell/SceneChrome.h"
#include "shell/SceneManager.h"
#include "shell/ServicesState.h"
#include "shell/ShellState.h"
#include "shell/UI.h"

namespace bonbon {

int LevelScene::NextLevel() {
    // With nothing stored the default of 0 makes level 1 the next one; a stored 12 gives 13.
    return DataManager::Get().GetDBKey("DB_iNowPassLevelID", 0) + 1;
}

LevelScene::LevelScene() {
    const auto& language = Shell().language;
    if (auto& ads = Services().ads) ads->HideBanner();
    engine::Node& root = CreateScreenRoot(*this, "Pictures/ui/map_bg");
    CreateHeader(*this, root, FormatText("Level_Interface_Level", std::to_string(NextLevel())));
    engine::Node& gold = engine::CreateImage(this, &root, "Pictures/ui/coin", {56, 56});
    gold.SetPosition({-300, -565});
    goldText_ = &engine::CreateLabel(this, &gold,
                                     {"", 34.0f, {255, 255, 255, 255}, engine::TextAlign::Left});
    goldText_->SetPosition({40, 0});
    CreateTextButton(root, "S_ShopButton", "Pictures/ui/btn_plus", {52, 52}, {-130, -565}, "",
                     [] { UI::Instance().OpenPanel(UIPanelType::BuyGold); });
    engine::Node& heart = engine::CreateImage(this, &root, "Pictures/ui/heart", {72, 72});
    heart.SetPosition({-296, -470});
    livesText_ = &engine::CreateLabel(this, &heart, {"", 32.0f, {255, 255, 255, 255}});
    livesText_->SetPosition({0, -3});
    livesTime_ = &engine::CreateLabel(this, &root,
                                      {"", 30.0f, {255, 255, 255, 255}, engine::TextAlign::Left});
    livesTime_->SetPosition({-250, -470});
    CreateTextButton(root, "S_LivesButton", "Pictures/ui/btn_plus", {52, 52}, {-120, -470}, "",
                     [] { UI::Instance().OpenPanel(UIPanelType::BuyLives); });
    // Must follow the creation of goldText_, livesText_ and livesTime_, because it writes through
    // them without a null check.
    ShowEconomy();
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
    // An open panel blocks the press, and played_ makes a second press during the scene change do
    // nothing.
    if (played_ || UI::Instance().GetUICount() > 0) return;
    // The first two levels cost no life, so they need none.
    if (NextLevel() > 2 && !profile::UserManager::CanStartLevel()) {
        // played_ is still false on this path, so Play works again once the player has refilled.
        UI::Instance().OpenPanel(UIPanelType::BuyLives);
        return;
    }
    played_ = true;
    // Stored before the change is requested, since the level travels through this shared field;
    // LosePanel reads it from here too.
    DataManager::Get().board.iSelectNowLv = NextLevel();
    SceneManager::Instance().ChangeScene(EnumSceneType::GameScene);
}

void LevelScene::ShowEconomy() {
    using profile::UserManager;
    goldText_->SetTextString(std::to_string(UserManager::getGold()));
    const int next = UserManager::CalcTime();
    livesText_->SetTextString(std::to_string(UserManager::getPower()));
    const int infinite = UserManager::getLoveInfinite();
    // Infinite lives replace the count written just above and take the timer label, even if a next
    // life is also being timed.
    if (infinite > 0) {
        livesText_->SetTextString("∞");
        livesTime_->SetTextString(profile::FormatInfiniteTime(infinite));
    } else {
        livesTime_->SetTextString(next > 0 ? profile::FormatLifeTime(next)
                                           : Shell().language.Text("Lives_Full"));
    }
    // A running timer keeps the window stepping (in its quiet batches) so it ticks; full lives
    // let it sleep.
    SetKeepAwake(next > 0 || infinite > 0);
}

void LevelScene::Update() {
    // The header follows the profile's clock once a second (purchases, the next life).
    const int second = static_cast<int>(profile::Util::GetNowTime() % 86400);
    // The value is the second of the day, so the test is for a difference and not for a larger
    // number: at the wrap from 86399 to 0 the header still refreshes. The initial -1 matches no
    // second, so the first Update refreshes as well.
    if (second != shownSecond_) {
        shownSecond_ = second;
        ShowEconomy();
    }
    // The back key closes the top panel, or asks whether to quit when none is open.
    if (BackKeyPressed(*this))
        UI::Instance().ClosePanelOrElse([] { UI::Instance().OpenPanel(UIPanelType::GameQuit); });
}

}  // namespace bonbon
