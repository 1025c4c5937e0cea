#include "shell/ReadyGoPanel.h"

#include <string>

#include "core/DataManager.h"
#include "engine/Runtime.h"
#include "play/PassLevel.h"
#include "shell/GameCurtain.h"
#include "shell/GameScene.h"
#include "shell/ObjectiveText.h"
#include "shell/SceneChrome.h"
#include "shell/SoundController.h"
#include "shell/UI.h"

namespace bonbon {
namespace {

constexpr engine::Vec2 kFrame{580, 500};
constexpr float kGoalSize = 96.0f;
constexpr float kGoalPitch = 112.0f;
constexpr float kGoalsY = 110.0f;

void Play(const char* key) {
    if (auto* sound = SoundController::Sound) sound->playNow(key);
}

}  // namespace

ReadyGoPanel* ReadyGoPanel::panel = nullptr;

ReadyGoPanel::~ReadyGoPanel() {
    if (panel == this) panel = nullptr;
}

void ReadyGoPanel::Bind() {
    title_ = &AddFrame(kFrame, false);
    TextRemark = &AddLabel(nullptr, {"", 38.0f, kPanelInk}, {0, -40}, 500);
    goals_ = &AddImage(nullptr, "", {0, 0}, {0, kGoalsY});
}

void ReadyGoPanel::InitUI() {
    panel = this;
    DataManager& dm = DataManager::Get();
    ++dm.preLevel.InToCount;
    Play("ui_infoboard_in");
    const int level = dm.board.iSelectNowLv;
    title_->SetTextString(FormatText("Level_Interface_Level", std::to_string(level)));
    TextRemark->SetTextString(ObjectiveText(level));
    ShowObjectives();
}

void ReadyGoPanel::OnUpdate() {
    // Started once the panel has entered: entering switches the panel off and on again, which
    // stops the routines its set-up started.
    if (closeStarted_) return;
    closeStarted_ = true;
    StartRoutine(CloseAfter(iCloseTime));
}

void ReadyGoPanel::ShowObjectives() {
    const PassLevel* attempt = PassLevel::action;
    if (attempt == nullptr) return;
    const auto& boxes = attempt->AllTargetBubbles;
    const float first = -kGoalPitch * (static_cast<float>(boxes.size()) - 1.0f) / 2.0f;
    for (size_t i = 0; i < boxes.size(); ++i) {
        const engine::Vec2 at{first + kGoalPitch * static_cast<float>(i), 0};
        if (!boxes[i].picture.empty()) {
            AddImage(goals_, boxes[i].picture, {kGoalSize, kGoalSize}, at);
        }
        AddLabel(goals_, {std::to_string(boxes[i].target), 34.0f, kPanelInk},
                 at + engine::Vec2{0, kGoalSize / 2 + 16}, kGoalPitch, 1);
    }
}

engine::Routine ReadyGoPanel::CloseAfter(double seconds) {
    co_await engine::WaitSeconds(seconds);
    if (bClose) co_return;
    bClose = true;
    // Swaps are taken from now on, once the panel has left the stack.
    DataManager::Get().board.isLevelStart = true;
    Play("ui_infoboard_out");
    // Under a panel that opened over it (the first-start terms), it goes once that one has
    // been answered, before it would come back into view.
    co_await engine::WaitUntil{[this] { return UI::Instance().TopPanel() == this; }};
    UI::Instance().ClosePanelOf(*this);
    if (GameCurtain* curtain = GameCurtain::action) curtain->Playlianzi();
    // The level's tutorial, if it has one, starts as the intro goes.
    if (GameScene::onIntroClosed) GameScene::onIntroClosed();
}

}  // namespace bonbon
