/*
 * Records a lost attempt, shows the open objectives and the lives, and leads the player to a new
 * try or to the map. Bind creates the fixed widgets; InitUI then writes the statistics, fills the
 * texts and calls ShowObjectives, LoadStar and ShowButtons. LoseChoices decides where each button
 * leads, and its answers end in Go, the one way out: directly for retry and close, and through the
 * "LosePanel" handler for the restart button.
 */
#include "shell/LosePanel.h"

#include <algorithm>
#include <string>

#include "board/LevelManager.h"
#include "core/DataManager.h"
#include "engine/Runtime.h"
#include "play/InterstitialPacing.h"
#include "play/PassLevel.h"
#include "profile/UserManager.h"
#include "profile/Util.h"
#include "shell/SceneChrome.h"
#include "shell/SceneManager.h"
#include "shell/ServicesState.h"
#include "shell/ShellState.h"
#include "shell/SoundController.h"
#include "shell/UI.h"

namespace bonbon {
namespace {

using profile::UserManager;

constexpr engine::Vec2 kFrame{620, 900};
constexpr engine::Color kNumber{255, 255, 255, 255};
constexpr float kGoalsY = -165.0f;
constexpr float kHeartsY = 110.0f;
constexpr float kButtonsY = 290.0f;
constexpr engine::Vec2 kGoalBox{92, 114};
constexpr float kHeartSize = 70.0f;
constexpr engine::Vec2 kRestreImage{64, 64};

int SelectedLevel() {
    // A selection below 1 counts as level 1, so the title and the statistics keys have a usable
    // level number.
    return std::max(DataManager::Get().board.iSelectNowLv, 1);
}

void AddOne(const std::string& key) {
    // A key that is not stored yet reads as 0, so its first call stores 1.
    DataManager& dm = DataManager::Get();
    dm.SaveDBKey(key, dm.GetDBKey(key, 0) + 1);
}

}  // namespace

LosePanel* LosePanel::panel = nullptr;

LosePanel::~LosePanel() {
    // Only the panel that still holds the static pointer may clear the handler; otherwise an old
    // panel would remove the one a newer panel has registered.
    if (panel != this) return;
    panel = nullptr;
    Services().pay->ClearHandler("LosePanel");
}

void LosePanel::Bind() {
    title_ = &AddFrame(kFrame, true);
    remark_ = &AddLabel(nullptr, {"", 36.0f, kPanelInk}, {0, -320}, 520);
    scoreLabel_ = &AddLabel(nullptr, {"", 30.0f, kPanelInk}, {0, -50}, 480, 1);
    score_ = &AddLabel(nullptr, {"0", 52.0f, kPanelInk}, {0, 5}, 480, 1);
    // The offset (i - 2) * 84 puts the five hearts at x -168, -84, 0, 84 and 168, centred on the
    // panel.
    for (int i = 0; i < 5; ++i) {
        // Each heart stands on its empty slot, so the row reads as lives out of five.
        const engine::Vec2 at{(static_cast<float>(i) - 2.0f) * 84.0f, kHeartsY};
        slots_[static_cast<size_t>(i)] =
            &AddImage(nullptr, "Pictures/ui/heart_empty", {kHeartSize, kHeartSize}, at);
        star_[static_cast<size_t>(i)] =
            &AddImage(nullptr, "Pictures/ui/heart", {kHeartSize, kHeartSize}, at);
    }
    loveicon_ = &AddImage(nullptr, "Pictures/ui/heart_infinite", {110, 96}, {0, kHeartsY});
    // This button stands alone in the middle, while restart_ and retry2_ share the same row.
    // ShowButtons picks one of the two layouts, so they must not be visible together.
    retry_ = &AddButton(nullptr, "Retryt_Button", "Pictures/ui/btn_green", {340, 116},
                        {0, kButtonsY}, [this] { OnRetryt_Button(); });
    retryText_ = &AddCaption(*retry_, 46.0f, 300);
    restart_ = &AddButton(nullptr, "RestreBtn", "Pictures/ui/btn_orange", {296, 116},
                          {-126, kButtonsY}, [this] { OnRestreBtn(); });
    restreImage_ = &AddImage(&restart_->GetNode(), "Pictures/ui/gift", kRestreImage, {-104, -4});
    restreText_ = &AddCaption(*restart_, 32.0f, 200);
    restreText_->SetPosition({30, 0});
    retry2_ = &AddButton(nullptr, "Retryt_Button2", "Pictures/ui/btn_green", {230, 116},
                         {160, kButtonsY}, [this] { OnRetryt_Button2(); });
    retry2Text_ = &AddCaption(*retry2_, 40.0f, 200);
    finger_ = &AddImage(nullptr, "Pictures/ui/finger", {84, 84}, {-60, kButtonsY + 78});
}

void LosePanel::InitUI() {
    panel = this;
    const int level = SelectedLevel();
    // The button handlers ignore presses while choices_ is empty, so this is what makes them work.
    choices_.emplace(level);
    DataManager& dm = DataManager::Get();
    // The four values describe one lost attempt, so they are saved in a single transaction.
    dm.store->Transaction([&] {
        dm.SaveDBKey("FB_isreplay", 1);
        AddOne("FB_failnum" + profile::Util::GetNowTime_Day());
        AddOne("FB_LevelLose" + std::to_string(level));
        // Stores one more than DB_levelForLoseNumber under a different key; that counter itself is
        // not changed here.
        dm.SaveDBKey("DB_LosePanel", dm.GetDBKey("DB_levelForLoseNumber", 0) + 1);
    });
    // The creatures' sad reaction belongs here, once the game screen has them.
    if (auto* sound = SoundController::Sound) sound->playNow("ui_lose");
    if (PassLevel::action != nullptr) PassLevel::action->isLoseFlag = true;

    const auto& language = Shell().language;
    title_->SetTextString(FormatText("Level_Interface_Level", std::to_string(level)));
    language.SetLanguageFont(remark_, "LOSE_SHOW_TEXT");
    language.SetLanguageFont(scoreLabel_, "Win_InterFace_Score");
    language.SetLanguageFont(retryText_, "Fail_InterFace_Restart");
    language.SetLanguageFont(retry2Text_, "Fail_InterFace_Restart");
    language.SetLanguageFont(restreText_, "FREE_BOOSTER_TEXT");
    score_->SetTextString(std::to_string(LevelManager::Get().LevelScore));
    ShowObjectives();
    LoadStar();
    ShowButtons();
    // Paid at once for the free restart, else by the completed video this panel started.
    Services().pay->SetHandler("LosePanel", [this] {
        // The false skips the interstitial call in Go, so a restart that was free or paid for with
        // a video is not followed by it.
        if (choices_) Go(choices_->OnRestartPaid(), false);
    });
}

void LosePanel::ShowObjectives() {
    // Emptied first, so without a running PassLevel the list stays empty and no boxes are drawn.
    open_.clear();
    if (PassLevel::action == nullptr) return;
    for (const Bubble& box : PassLevel::action->AllTargetBubbles) {
        if (box.value >= 1) open_.emplace_back(box.key, box.value);
    }
    // The boxes still open, side by side under the remark.
    const auto n = static_cast<float>(open_.size());
    // The first pass had to count the open boxes before any could be placed, as the row is centred
    // on their number: three stand at x -110, 0 and 110, two at -55 and 55. The index shown counts
    // only the open boxes, so finished ones leave no gap.
    size_t shown = 0;
    for (const Bubble& box : PassLevel::action->AllTargetBubbles) {
        if (box.value < 1) continue;
        const engine::Vec2 at{(static_cast<float>(shown++) - (n - 1) / 2) * 110.0f, kGoalsY};
        AddImage(nullptr, "Pictures/hud/box" + std::to_string(box.GuanziIndex()), kGoalBox, at);
        if (!box.picture.empty())
            AddImage(nullptr, box.picture, {66, 66}, at + engine::Vec2{0, -14});
        // The number sits at 98/124 of the box height: 114 * (0.790 - 0.5) is about 33 below the
        // centre.
        AddLabel(nullptr, {std::to_string(box.value), 30.0f, kNumber},
                 at + engine::Vec2{0, kGoalBox.y * (98.0f / 124.0f - 0.5f)}, 80, 1);
    }
}

void LosePanel::LoadStar() {
    const bool infinite = UserManager::getLoveInfinite() > 0;
    loveicon_->SetVisible(infinite);
    for (size_t i = 0; i < star_.size(); ++i) {
        star_[i]->SetVisible(!infinite);
        slots_[i]->SetVisible(!infinite);
    }
    if (infinite) return;
    const int p = std::clamp(UserManager::getPower(), 0, 5);
    // Lives fill the row from the right: with three lives, hearts 4, 3 and 2 are visible and 1 and
    // 0 show their empty slots.
    for (int i = 0; i < 5; ++i)
        star_[static_cast<size_t>(4 - i)]->SetVisible(i < p);
    const std::optional<int> breaking = LoseChoices::BreakingHeart(p);
    if (!breaking) return;
    engine::Node& heart = *star_[static_cast<size_t>(*breaking)];
    // Turned on even if the count above left it hidden, so that there is a whole heart to break.
    heart.SetVisible(true);
    // After a second the heart this attempt cost breaks and falls away.
    After(1.0, [this, index = *breaking] {
        engine::Node& whole = *star_[static_cast<size_t>(index)];
        const engine::Vec2 at = whole.Position();
        whole.SetVisible(false);
        // The broken heart is a separate node at the same place. The whole one is only hidden, so
        // the pointer in star_ stays valid after the broken one is destroyed.
        engine::Node& broken =
            AddImage(nullptr, "Pictures/ui/heart_broken", {kHeartSize, kHeartSize}, at);
        // The fall and the fade are two sequences on the same node, so they run side by side: both
        // wait 0.3 s, take 0.5 s and end 0.8 s after the break.
        GetRuntime()
            .Tweens()
            .Sequence(broken)
            .AppendInterval(0.3)
            .AppendMove(at + engine::Vec2{0, 40}, 0.5, engine::Ease::InQuad)
            .SetOwner(this);
        // Captured by value for the completion callback, which runs long after this lambda and its
        // local reference are gone.
        engine::Handle<engine::Node> handle = broken.GetHandle();
        GetRuntime()
            .Tweens()
            .Sequence(broken)
            .AppendInterval(0.3)
            .AppendFade(0.0f, 0.5)
            .SetOwner(this)
            .OnComplete([this, handle] { GetRuntime().Nodes().Destroy(handle); });
    });
}

void LosePanel::ShowButtons() {
    // A DB_ReteryTime that is missing or zero means the free restart is still available.
    const bool neverRestarted = DataManager::Get().GetDBKey("DB_ReteryTime", 0) == 0;
    const bool videos = Services().ads != nullptr;
    // The pair with the restart button appears when the restart is free or an ads service exists
    // to offer a video; otherwise the single retry button takes the row.
    const bool restart = neverRestarted || kFreeRestartBuild || videos;
    restart_->GetNode().SetVisible(restart);
    retry2_->GetNode().SetVisible(restart);
    retry_->GetNode().SetVisible(!restart);
    const bool free = neverRestarted || kFreeRestartBuild;
    finger_->SetVisible(free);
    // The gift box while the restart is free, the video it costs afterwards.
    restreImage_->SetPicture(free ? "Pictures/ui/gift" : "Pictures/ui/video", kRestreImage);
}

// Once hidden the hand stays hidden, since only ShowButtons can turn it on and InitUI is its one
// caller.
void LosePanel::OnUpdate() {
    // The hand points at the free restart until the player first touches the panel.
    if (finger_->Visible() && InputOn() && GetRuntime().GetInput().Pressed())
        finger_->SetVisible(false);
}

int LosePanel::HeartsShown() const {
    // Counts the hearts as drawn, not the lives: it gives 0 while lives are infinite, and it drops
    // by one when the breaking heart is hidden.
    return static_cast<int>(std::count_if(star_.begin(), star_.end(),
                                          [](const engine::Node* h) { return h->Visible(); }));
}

void LosePanel::OnRetryt_Button() {
    if (choices_ && !Exiting()) Go(choices_->Retry(), true);
}

void LosePanel::OnS_CloseButton() {
    if (choices_ && !Exiting()) Go(choices_->Close(), true);
}

void LosePanel::OnRestreBtn() {
    if (!choices_ || Exiting()) return;
    finger_->SetVisible(false);
    switch (choices_->PressRestart(Services().videos->IsReady())) {
        case LoseChoices::Restart::Free:
            // The free restart calls the same handler that a completed video does, so both
            // continue through OnRestartPaid into Go.
            Services().pay->VideoCallBack("LosePanel");
            break;
        case LoseChoices::Restart::Video:
            video_.ShowVideo();
            break;
        case LoseChoices::Restart::Nothing:
            break;
    }
}

void LosePanel::Go(std::optional<LoseChoices::Leave> leave, bool pacing) {
    // The empty answer is tested first, so it does not use up the single run that RunOnce allows.
    // After one successful pass, further presses or a late video callback cannot start a second
    // scene change.
    if (!leave || !RunOnce("leave")) return;
    if (pacing) PlayWinInterstitial(profile::Util::GetNowTime());
    DataManager& dm = DataManager::Get();
    // Both the selection and the level manager's index get the new level before the scene change
    // is requested, so that they agree whichever scene comes next.
    dm.board.iSelectNowLv = leave->level;
    LevelManager::Get().iLevelIndex = leave->level;
    if (leave->toMap) {
        // The map opens this level's pre-level panel when it starts.
        dm.map.bReplay = true;
        dm.map.iReplay = leave->level;
        SceneManager::Instance().ChangeScene(EnumSceneType::LevelScene);
    } else {
        SceneManager::Instance().ChangeScene(EnumSceneType::GameScene);
    }
}

}  // namespace bonbon
