#include "shell/UnlookPanel.h"

#include <array>

#include "core/DataManager.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Ui.h"
#include "play/BoosterBar.h"
#include "play/PassLevel.h"
#include "shell/ShellState.h"
#include "shell/SoundController.h"
#include "shell/UI.h"

namespace bonbon {
namespace {

constexpr engine::Vec2 kFrame{580, 720};
constexpr engine::Vec2 kBoxSize{300, 240};
constexpr engine::Vec2 kBoxAt{0, 90};
constexpr engine::Vec2 kLidSize{330, 165};
constexpr engine::Vec2 kLidAt{0, -55};
constexpr engine::Vec2 kLidOff{150, -330};  // where the lid flies when the box opens
constexpr float kSkillSize = 180.0f;
constexpr engine::Vec2 kSkillAt{0, -150};
constexpr engine::Vec2 kClaimAt{0, 290};
constexpr float kArrivedScale = 0.5f;
// Above every panel: the booster flies out of the leaving panel down to the bar.
constexpr int kFlightLayer = kPanelLayer + 1;

struct UnlockedBooster {
    const char* picture;
    const char* nameKey;  // the booster's name in the texts, by its kind number
};
// The boosters in the unlock order: spoon, shuffle, brush, dropper, cream.
constexpr std::array<UnlockedBooster, 5> kBoosters = {{
    {"Pictures/booster/icon_spoon", "SKILLNAME1"},
    {"Pictures/booster/icon_shuffle", "SKILLNAME4"},
    {"Pictures/booster/icon_brush", "SKILLNAME3"},
    {"Pictures/booster/icon_dropper", "SKILLNAME2"},
    {"Pictures/booster/icon_cream", "SKILLNAME5"},
}};

const UnlockedBooster* BoosterOf(int index) {
    if (index < 1 || index > static_cast<int>(kBoosters.size())) {
        engine::Log("UnlookPanel: no booster picture for unlock number " + std::to_string(index));
        return nullptr;
    }
    return &kBoosters[static_cast<size_t>(index - 1)];
}

void Play(const char* key) {
    if (auto* sound = SoundController::Sound) sound->playNow(key);
}

}  // namespace

UnlookPanel* UnlookPanel::panel = nullptr;

UnlookPanel::~UnlookPanel() {
    if (panel == this) panel = nullptr;
}

void UnlookPanel::Bind() {
    title_ = &AddFrame(kFrame, false);
    skillImgS_ = &AddImage(nullptr, "Pictures/ui/gift_glow", {380, 380}, kSkillAt);
    box_ = &AddImage(nullptr, "Pictures/ui/gift_box", kBoxSize, kBoxAt);
    lid_ = &AddImage(nullptr, "Pictures/ui/gift_lid", kLidSize, kLidAt);
    skillImg_ = &AddImage(nullptr, "", {kSkillSize, kSkillSize}, kSkillAt);
    claimButton_ = &AddButton(nullptr, "S_ClaimButton", "Pictures/ui/btn_green", {340, 116},
                              kClaimAt, [this] { OnS_ClaimButton(); });
    btnText_ = &AddCaption(*claimButton_, 50.0f, 300);
}

void UnlookPanel::InitUI() {
    panel = this;
    Play("reward");
    // Set by the unlock itself, in the game (the win) as on the map.
    index = DataManager::Get().profile.FreeDropsID;
    claimButton_->GetNode().SetVisible(false);
    skillImg_->SetVisible(false);
    skillImgS_->SetVisible(false);
    Shell().language.SetLanguageFont(btnText_, "UNLOOK_BTN");
    // The box says what it holds only once it is open.
    Shell().language.SetLanguageFont(title_, "FREE_BOOSTER_TEXT");
}

void UnlookPanel::OnUpdate() {
    // Started on the first step shown: the panel's entry restarts the object, and with it what
    // its set-up started.
    if (boxStarted_) return;
    boxStarted_ = true;
    PlayBoxAdd();
}

void UnlookPanel::PlayBoxAdd() {
    auto& tweens = GetRuntime().Tweens();
    // A wobble, then the lid pops off and the box's "use" moment lets the booster out.
    tweens.Sequence(*box_)
        .AppendScale({1.08f, 0.92f}, 0.15, engine::Ease::OutSine)
        .AppendScale({0.94f, 1.06f}, 0.15, engine::Ease::InOutSine)
        .AppendScale({1.05f, 0.95f}, 0.15, engine::Ease::InOutSine)
        .AppendScale({1.0f, 1.0f}, 0.15, engine::Ease::OutSine)
        .SetOwner(this);
    tweens.Sequence(*lid_)
        .SetDelay(0.6)
        .AppendMove(kLidOff, 0.3, engine::Ease::OutSine)
        .SetOwner(this);
    tweens.FadeTo(*lid_, 0.0f, 0.3).SetDelay(0.6).SetOwner(this);
    After(kUseSeconds, [this] { OnBoxEvent("use"); });
}

void UnlookPanel::OnBoxEvent(const std::string& name) {
    if (name != "use") return;
    claimButton_->GetNode().SetVisible(true);
    const UnlockedBooster* booster = BoosterOf(index);
    if (booster == nullptr) return;
    Shell().language.SetLanguageFont(title_, booster->nameKey);
    skillImg_->SetPicture(booster->picture, {kSkillSize, kSkillSize});
    skillImg_->SetScale(0.2f);
    skillImg_->SetVisible(true);
    skillImgS_->SetVisible(true);
    GetRuntime().Tweens().ScaleTo(*skillImg_, 1.0f, 0.25).SetEase(engine::Ease::OutBack).SetOwner(
        this);
}

void UnlookPanel::OnS_CloseButton() {
    if (claimButton_->GetNode().Visible()) OnS_ClaimButton();
}

void UnlookPanel::OnS_ClaimButton() {
    if (Exiting() || !claimButton_->GetNode().Visible() || !RunOnce("claim")) return;
    claimButton_->SetInteractable(false);
    skillImgS_->SetVisible(false);
    const int unlocked = index;
    BoosterBar* bar = BoosterBar::action;
    const UnlockedBooster* booster = BoosterOf(unlocked);
    if (bar != nullptr && booster != nullptr) {
        // The flying copy belongs to the bar: the panel leaves meanwhile.
        engine::Node& flying =
            engine::CreateImage(bar, nullptr, booster->picture, {kSkillSize, kSkillSize});
        flying.SetPosition(skillImg_->Transform().position);
        flying.SetScale(skillImg_->Transform().scale);
        flying.SetSorting(kFlightLayer, 0);
        skillImg_->SetVisible(false);
        auto& tweens = GetRuntime().Tweens();
        const engine::Handle<engine::Node> handle = flying.GetHandle();
        tweens.ScaleTo(flying, kArrivedScale, kFlightSeconds)
            .SetEase(engine::Ease::InSine)
            .SetOwner(bar);
        tweens.MoveTo(flying, bar->UnlockButtonPosition(unlocked), kFlightSeconds)
            .SetEase(engine::Ease::InSine)
            .SetOwner(bar)
            .OnComplete([bar, handle, unlocked] {
                bar->GetRuntime().Nodes().Destroy(handle);
                Unskill(unlocked);
            });
    } else {
        Unskill(unlocked);
    }
    UI::Instance().ClosePanelOf(*this);
}

void UnlookPanel::Unskill(int index) {
    if (BoosterBar* bar = BoosterBar::action) bar->unSkill(index);
    if (PassLevel::action != nullptr) UI::Instance().OpenPanel(UIPanelType::Win);
}

}  // namespace bonbon
