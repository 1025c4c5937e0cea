/*
 * Builds the pre-level panel and fills its texts, stars and boosters for the selected level. Open
 * stores the level in the shared board data before opening the panel, and InitUI and the start
 * button both read it back through SelectedLevel, so the panel holds no copy. Bind creates the
 * nodes that InitUI fills, so it has to run first. OnResume sets up the three boosters again but
 * leaves texts and stars as they are.
 */
#include "shell/PlayPanel.h"

#include <string>

#include "core/DataManager.h"
#include "engine/Log.h"
#include "profile/UserManager.h"
#include "shell/ObjectiveText.h"
#include "shell/SceneChrome.h"
#include "shell/SceneManager.h"
#include "shell/ShellState.h"
#include "shell/ShopPictures.h"
#include "shell/UI.h"

namespace bonbon {
namespace {

using profile::UserManager;

constexpr engine::Vec2 kFrame{620, 820};
constexpr engine::Vec2 kSlot{150, 150};
constexpr float kButtonGap = 185.0f;
constexpr float kButtonY = 70.0f;
constexpr engine::Color kWhite{255, 255, 255, 255};

// The selected level, read here and wherever the panel needs it: one below 1 is level 1.
int SelectedLevel() {
    // Held by reference, so the correction is written back to the board data: a stored 0 or -3
    // becomes 1 for later readers too.
    int& level = DataManager::Get().board.iSelectNowLv;
    if (level <= 0) level = 1;
    return level;
}

}  // namespace

PlayPanel* PlayPanel::panel = nullptr;

PlayPanel::~PlayPanel() {
    // Cleared only if it still points here, so a late destructor cannot wipe the pointer to a
    // newer panel.
    if (panel == this) panel = nullptr;
}

void PlayPanel::Open(int level) {
    DataManager::Get().board.iSelectNowLv = level;
    SelectedLevel();
    UI::Instance().OpenPanel(UIPanelType::Play);
}

void PlayPanel::Bind() {
    title_ = &AddFrame(kFrame, true);
    for (int i = 0; i < 3; ++i) {
        // The stars sit at x -120, 0 and 120, the middle one larger and 25 units off the line of
        // the others.
        const engine::Vec2 at{(static_cast<float>(i) - 1.0f) * 120.0f, i == 1 ? -250.0f : -225.0f};
        const float size = i == 1 ? 120.0f : 100.0f;
        AddImage(nullptr, "Pictures/ui/star_empty", {size, size}, at);
        stars_[static_cast<size_t>(i)] = &AddImage(nullptr, "Pictures/ui/star", {size, size}, at);
    }
    remark_ = &AddLabel(nullptr, {"", 34.0f, kPanelInk}, {0, -115}, 520);
    for (int n = 1; n <= 3; ++n) {
        // n runs from 1 to 3, giving x -185, 0 and 185; 8 + n below gives items 9 to 11, the same
        // numbers InitUI and OnResume pass to InitSkill.
        const engine::Vec2 at{(static_cast<float>(n) - 2.0f) * kButtonGap, kButtonY};
        auto& press =
            AddButton(nullptr, "S_SkillPlayButton" + std::to_string(n), "Pictures/ui/slot", kSlot,
                      at, [this, n] { Button(n).ClickSelect(); });
        engine::Node& button = press.GetNode();
        SkillPlayBtnNodes nodes;
        nodes.BtnBg = &button;
        nodes.Prop = &AddImage(&button, ItemPicture(8 + n), {112, 112}, {0, -4});
        nodes.addimage = &AddImage(&button, "Pictures/ui/btn_plus", {52, 52}, {52, 52});
        engine::Node& badge = AddImage(&button, "Pictures/booster/badge", {52, 52}, {52, 52});
        nodes.SkillCount = &badge;
        nodes.CountText = &AddLabel(&badge, {"", 30.0f, kWhite}, {0, -1}, 48, 1);
        nodes.SelectImg = &AddImage(&button, "Pictures/ui/tick", {64, 64}, {50, 50});
        nodes.SkillOpenRemark = &AddLabel(&button, {"", 26.0f, kPanelInk}, {0, 104}, 176);
        buttons_[static_cast<size_t>(n - 1)] = std::make_unique<SkillPlayBtn>(nodes);
    }
    auto& start = AddButton(nullptr, "StartButton", "Pictures/ui/btn_green", {340, 116}, {0, 290},
                            [this] { OnStartButton(); });
    start_ = &AddCaption(start, 50.0f, 300);
}

void PlayPanel::InitUI() {
    panel = this;
    const int level = SelectedLevel();
    const auto& language = Shell().language;
    // A standard exception while filling the texts or stars is logged and ends here, so the
    // boosters below are still set up.
    try {
        language.SetLanguageFont(start_, "Common_Start");
        title_->SetTextString(FormatText("Level_Interface_Level", std::to_string(level)));
        remark_->SetTextString(ObjectiveText(level));
        ShowStars(level);
    } catch (const std::exception& err) {
        engine::Log(std::string(" OnStart Play  err ") + err.what());
    }
    for (int n = 1; n <= 3; ++n)
        Button(n).InitSkill(8 + n);
}

void PlayPanel::ShowStars(int level) {
    const int stars = UserManager::LevelStars(level);
    for (int i = 0; i < 3; ++i)
        stars_[static_cast<size_t>(i)]->SetVisible(i < stars);
}

void PlayPanel::OnStartButton() {
    if (Exiting()) return;
    // Levels 1 and 2 stake no life; the others need one, or infinite lives running.
    if (SelectedLevel() > 2 && !UserManager::CanStartLevel()) {
        UI::Instance().OpenPanel(UIPanelType::BuyLives);
        return;
    }
    // Claimed only after the life check, so a tap that led to the refill panel leaves the start
    // still available.
    if (!RunOnce("start")) return;
    UI::Instance().ClosePanelOf(*this);
    SceneManager::Instance().ChangeScene(EnumSceneType::GameScene);
}

void PlayPanel::OnResume() {
    for (int n = 1; n <= 3; ++n)
        Button(n).InitSkill(8 + n);
}

}  // namespace bonbon
