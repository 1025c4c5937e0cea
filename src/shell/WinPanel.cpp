#include "shell/WinPanel.h"

#include <algorithm>
#include <string>

#include "board/LevelManager.h"
#include "core/DataManager.h"
#include "engine/Routine.h"
#include "engine/Runtime.h"
#include "profile/Util.h"
#include "shell/MusicController.h"
#include "shell/SceneChrome.h"
#include "shell/SceneManager.h"
#include "shell/ServicesState.h"
#include "shell/ShellState.h"
#include "shell/SoundController.h"
#include "shell/UI.h"
#include "shell/WinStage.h"

namespace bonbon {
namespace {

// The frame stands low enough to leave the girl the top of the screen (the header and the HUD
// have slid away): she dances on its ribbon, clear of the stars, the score and the buttons.
constexpr engine::Vec2 kFrame{620, 820};
constexpr float kFrameTop = -300.0f;
constexpr float kFrameCentreY = kFrameTop + kFrame.y / 2;
constexpr engine::Vec2 kGirlFeet{0, kFrameTop - 45};
constexpr float kGirlScale = 0.9f;
constexpr float kStarsY = kFrameTop + 225;
constexpr engine::Vec2 kGoldIcon{-50, kFrameTop + 500};
constexpr engine::Vec2 kFreeAt{0, kFrameTop + 615};
constexpr engine::Vec2 kNextAt{0, kFrameTop + 735};

// Where star i (0..2) stands: the middle one larger and higher.
engine::Vec2 StarAt(int i) {
    return {(static_cast<float>(i) - 1.0f) * 150.0f, i == 1 ? kStarsY - 30.0f : kStarsY};
}
float StarSize(int i) {
    return i == 1 ? 150.0f : 124.0f;
}

void Play(const std::string& key) {
    if (auto* sound = SoundController::Sound) sound->playNow(key);
}

int SelectedLevel() {
    return std::max(DataManager::Get().board.iSelectNowLv, 1);
}

}  // namespace

WinPanel* WinPanel::panel = nullptr;

WinPanel::~WinPanel() {
    if (panel != this) return;
    panel = nullptr;
    Services().pay->ClearHandler("winPlay");
}

void WinPanel::Bind() {
    // She stands behind the frame (made before it, on the panel's layer), her feet hidden by
    // its ribbon.
    engine::Node& stand = CreateNode(&Root(), engine::Space::Ui);
    stand.SetPosition(kGirlFeet);
    Stack(stand);
    girl_ = GetRuntime().Spawn<RoleGirl>(stand, kGirlScale).GetHandle<RoleGirl>();
    title_ = &AddFrame(kFrame, false, kFrameCentreY);
    heading_ = &AddLabel(nullptr, {"", 48.0f, kPanelInk}, {0, kFrameTop + 95}, 520, 1);
    for (int i = 0; i < 3; ++i) {
        const float size = StarSize(i);
        AddImage(nullptr, "Pictures/ui/star_empty", {size, size}, StarAt(i));
        stars_[static_cast<size_t>(i)] =
            &AddImage(nullptr, "Pictures/ui/star", {size, size}, StarAt(i));
        // It lands from five times its size: rasterised once, at its largest settled scale.
        stars_[static_cast<size_t>(i)]->SetPicture("Pictures/ui/star", {size, size}, 1.1f);
        stars_[static_cast<size_t>(i)]->SetVisible(false);
    }
    scoreLabel_ = &AddLabel(nullptr, {"", 32.0f, kPanelInk}, {0, kFrameTop + 345}, 480, 1);
    scoreText_ = &AddLabel(nullptr, {"0", 60.0f, kPanelInk}, {0, kFrameTop + 405}, 480, 1);
    goldIcon_ = &AddImage(nullptr, "Pictures/ui/coin", {60, 60}, kGoldIcon);
    gbNumberText_ =
        &AddLabel(nullptr, {"0", 46.0f, kPanelInk}, {kGoldIcon.x + 90, kGoldIcon.y}, 160, 1);
    freeBtn_ = &AddButton(nullptr, "Free_Btn", "Pictures/ui/btn_blue", {440, 104}, kFreeAt,
                          [this] { OpenAdForWinUI(); });
    AddImage(&freeBtn_->GetNode(), "Pictures/ui/video", {64, 64}, {-168, -2});
    freeText_ = &AddCaption(*freeBtn_, 30.0f, 300);
    freeText_->SetPosition({28, 0});
    nextBtn_ = &AddButton(nullptr, "Next_Btn", "Pictures/ui/btn_green", {340, 116}, kNextAt,
                          [this] { NextBtnCallBack(); });
    nextText_ = &AddCaption(*nextBtn_, 50.0f, 300);
    exitBtn_ = &AddButton(nullptr, "S_ExitBtn", "Pictures/ui/btn_close", {88, 88},
                          {kFrame.x / 2 - 34, kFrameTop + 40}, [this] { OnWinUIClose(); });
}

void WinPanel::OnDestroy() {
    if (RoleGirl* girl = girl_.Get()) girl->Destroy();
    BasePanel::OnDestroy();
}

void WinPanel::InitUI() {
    panel = this;
    const LevelManager& level = LevelManager::Get();
    rules_.emplace(SelectedLevel(), level.iStarResult);
    const auto& language = Shell().language;
    title_->SetTextString(FormatText("Level_Interface_Level", std::to_string(SelectedLevel())));
    language.SetLanguageFont(heading_, "WINPANEL_youwin");
    language.SetLanguageFont(scoreLabel_, "Win_InterFace_Score");
    language.SetLanguageFont(nextText_, "Win_InterFace_Next");
    language.SetLanguageFont(freeText_, "WIN_VIDEO_GOLD");
    scoreText_->SetTextString(std::to_string(level.LevelScore));
    rules_->PayStarGold();
    for (BtnAnimationBase* button : {nextBtn_, freeBtn_, exitBtn_})
        button->GetNode().SetVisible(false);
    // Paid by the dispatcher only for the completed video this panel started.
    Services().pay->SetHandler("winPlay", [this] { ResAdForWinUI(); });
    if (auto* music = MusicController::Music) music->BG_Stop();
    Play("ui_win");
    // The board and the game screen make way.
    if (WinStage* stage = WinStage::action) stage->MoveWin();
}

engine::Routine WinPanel::WinStar() {
    // The screen settles (0.6 s) and the girl pops up; the Exit button shows (0.2 s later),
    // then the stars land.
    co_await engine::WaitSeconds(0.6);
    if (RoleGirl* girl = girl_.Get()) girl->Generate();
    co_await engine::WaitSeconds(0.2);
    exitBtn_->GetNode().SetVisible(true);
    const int earned = std::clamp(LevelManager::Get().iStarResult, 0, 3);
    auto& tweens = GetRuntime().Tweens();
    for (int i = 0; i < earned; ++i) {
        engine::Node& star = *stars_[static_cast<size_t>(i)];
        const double d = 0.3 * i;
        star.SetVisible(true);
        star.SetAlpha(0.0f);
        star.SetScale(5.0f);
        tweens.Sequence(star).SetDelay(d).AppendFade(1.0f, 0.7).SetOwner(this);
        tweens.Sequence(star)
            .SetDelay(d)
            .AppendScale({0.9f, 0.9f}, 0.2, engine::Ease::InOutSine)
            .AppendScale({1.1f, 1.1f}, 0.06, engine::Ease::OutSine)
            .AppendScale({1.0f, 1.0f}, 0.05, engine::Ease::OutSine)
            .SetOwner(this);
        After(d + 0.16, [this, i] { LandStar(i); });
    }
    if (earned == 0) OpenNextBtn();
}

void WinPanel::LandStar(int i) {
    Play("ui_winStar_" + std::to_string(i + 1));
    engine::Node& burst = AddImage(stars_[static_cast<size_t>(i)], "Pictures/effects/star",
                                   {StarSize(i) * 1.6f, StarSize(i) * 1.6f}, {0, 0});
    engine::Handle<engine::Node> handle = burst.GetHandle();
    GetRuntime().Tweens().FadeTo(burst, 0.0f, 0.5).SetOwner(this).OnComplete([this, handle] {
        GetRuntime().Nodes().Destroy(handle);
    });
    // The stars earned here for the first time are the last ones: a coin flies from each.
    const int earned = std::clamp(LevelManager::Get().iStarResult, 0, 3);
    if (i >= earned - rules_->StarGold()) {
        FlyCoin(StarAt(i), [this] {
            ++goldShown_;
            gbNumberText_->SetTextString("+" + std::to_string(goldShown_));
        });
    }
    if (++starsLanded_ == earned) OpenNextBtn();
}

void WinPanel::FlyCoin(engine::Vec2 from, std::function<void()> landed) {
    engine::Node& coin = AddImage(nullptr, "Pictures/ui/coin", {56, 56}, from);
    coin.SetPicture("Pictures/ui/coin", {56, 56}, 1.0f);  // grows to 1: rasterised once
    coin.SetScale(0.5f);
    engine::Handle<engine::Node> handle = coin.GetHandle();
    GetRuntime()
        .Tweens()
        .Sequence(coin)
        .AppendScale({0.8f, 0.8f}, 0.3, engine::Ease::InSine)
        .AppendScale({1.0f, 1.0f}, 0.3, engine::Ease::OutSine)
        .AppendInterval(0.1)
        .AppendMove(kGoldIcon, 0.5, engine::Ease::OutSine)
        .SetOwner(this)
        .OnComplete([this, handle, landed = std::move(landed)] {
            GetRuntime().Nodes().Destroy(handle);
            Play("reward");
            landed();
        });
}

void WinPanel::OpenNextBtn() {
    nextBtn_->GetNode().SetVisible(true);
    freeBtn_->GetNode().SetVisible(rules_->VideoButtonShown(Services().ads != nullptr));
    RefreshFreeButton();
}

void WinPanel::RefreshFreeButton() {
    ForgetAbandonedVideo();
    freeBtn_->SetInteractable(rules_->VideoButtonUsable(Services().ads != nullptr));
}

void WinPanel::ForgetAbandonedVideo() {
    // The dispatcher clears the flag of a video that ended unpaid (closed, failed): the button
    // may start another.
    if (video_.indexads == 0) rules_->OnVideoAbandoned();
}

void WinPanel::OnResume() {
    if (rules_ && freeBtn_->GetNode().Visible()) RefreshFreeButton();
}

void WinPanel::OnUpdate() {
    if (!rules_) return;
    // Started on the first step shown: the panel's entry restarts the object, and with it its
    // routines.
    if (!starsStarted_) {
        starsStarted_ = true;
        StartRoutine(WinStar());
    }
}

void WinPanel::OpenAdForWinUI() {
    if (!rules_ || Exiting() || !Services().videos->IsReady()) return;
    ForgetAbandonedVideo();
    // A tap while this screen's video plays starts nothing.
    if (!rules_->StartVideo(true)) return;
    if (!video_.ShowVideo()) rules_->OnVideoAbandoned();
}

void WinPanel::ResAdForWinUI() {
    if (!rules_ || !rules_->OnVideoCompleted()) return;
    freeBtn_->SetInteractable(false);
    freeBtn_->GetNode().SetVisible(false);
    FlyCoin(kFreeAt, [this] { gbNumberText_->SetTextString(rules_->GoldText()); });
}

void WinPanel::NextBtnCallBack() {
    if (!rules_ || Exiting()) return;
    Leave(rules_->Next(profile::Util::GetNowTime()));
}

void WinPanel::OnWinUIClose() {
    if (!rules_ || Exiting()) return;
    Leave(rules_->Exit(profile::Util::GetNowTime()));
}

void WinPanel::OnS_CloseButton() {
    if (exitBtn_->GetNode().Visible()) OnWinUIClose();
}

void WinPanel::Leave(WinScreenRules::Destination where) {
    if (where == WinScreenRules::Destination::None || !RunOnce("leave")) return;
    // The first accepted press disables both ways out.
    nextBtn_->SetInteractable(false);
    exitBtn_->SetInteractable(false);
    freeBtn_->SetInteractable(false);
    if (auto* music = MusicController::Music) music->BG_menu();
    DataManager& dm = DataManager::Get();
    LevelManager& level = LevelManager::Get();
    level.isNetLoadOver = false;
    if (where == WinScreenRules::Destination::NextLevel) {
        // Levels 1 and 2: the next level starts at once, without the map or its life check.
        dm.board.iSelectNowLv = rules_->NextLevelNumber();
        level.iLevelIndex = dm.board.iSelectNowLv;
        SceneManager::Instance().ChangeScene(EnumSceneType::GameScene);
        return;
    }
    dm.board.iSelectNowLv = SelectedLevel();
    SceneManager::Instance().ChangeScene(EnumSceneType::LevelScene);
}

int WinPanel::StarsShown() const {
    return static_cast<int>(std::count_if(stars_.begin(), stars_.end(), [](const engine::Node* s) {
        return s != nullptr && s->Visible() && s->Alpha() > 0.99f;
    }));
}

}  // namespace bonbon
