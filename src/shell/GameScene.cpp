#include "shell/GameScene.h"

#include <algorithm>
#include <vector>

#include "board/BoardConstruction.h"
#include "board/LevelManager.h"
#include "core/DataManager.h"
#include "engine/Runtime.h"
#include "engine/Ui.h"
#include "play/BoosterBar.h"
#include "play/CreatureLayout.h"
#include "play/GameHud.h"
#include "play/PassLevel.h"
#include "play/PraiseBanner.h"
#include "play/PreLevelBoosterView.h"
#include "play/PreLevelBoosters.h"
#include "shell/AttemptStake.h"
#include "shell/BuySkillPanel.h"
#include "shell/GameCurtain.h"
#include "shell/HouseAdHost.h"
#include "shell/LevelErrorPanel.h"
#include "shell/LoseBuyStepPanel.h"
#include "shell/LosePanel.h"
#include "shell/PanelInputGate.h"
#include "shell/ProfileBoosterInventory.h"
#include "shell/ReadyGoPanel.h"
#include "shell/SceneChrome.h"
#include "shell/SceneManager.h"
#include "shell/ServicesState.h"
#include "shell/ShellState.h"
#include "shell/SoundController.h"
#include "shell/UI.h"
#include "shell/UnlookPanel.h"
#include "shell/WinPanel.h"
#include "shell/WinStage.h"

namespace bonbon {

GameScene::GameScene() {
    auto& dm = DataManager::Get();
    auto& level = LevelManager::Get();
    const int number = dm.board.iSelectNowLv;
    ServicesState& services = Services();
    if (services.ads) services.ads->ShowBanner();
    // Level play's hooks go on top of the gate, so an open panel holds the swaps.
    PanelInputGate::Install();
    // The screen's texts and buttons; the background is a world picture behind the board,
    // since the world is drawn under the whole Ui.
    engine::Node& root = CreateNode(nullptr, engine::Space::Ui);
    root.name = "TopParent1";
    root.SetPosition({engine::kScreenWidth / 2, engine::kScreenHeight / 2});
    CreateHeader(*this, root, FormatText("Level_Interface_Level", std::to_string(number)));
    CreateTextButton(root, "S_BackButton", "Pictures/ui/btn_back", {84, 84}, {-300, -565}, "",
                     [this] { Pause(); });

    // The reason a level cannot start, as the player reads it; the loader and the deal have
    // logged the detail.
    std::string problemKey;
    if (!level.LoadLevelData()) {
        problemKey = "LevelError_File";
    } else {
        engine::Node& board = CreateNode(nullptr, engine::Space::World);
        board.name = "Board";
        SpawnBoardControllers(&board);
        if (BuildBoard()) {
            boardReady_ = true;
            services.analyticsStart.LogLevelStart(number);
            // Whatever the attempt's objects put on the screen from here on slides away for
            // the win screen; the panels' canvas, made now, is not the game screen's.
            UI::Instance().CanvasTransform();
            const std::vector<engine::Node*> rootsBefore = GetRuntime().Nodes().Roots();
            // Level play: the attempt's controller (its icons fly over the pieces) and its HUD.
            // Both would set up on their first step; doing it now lets the first frame drawn
            // show the moves and the goal boxes.
            PassLevel& attempt = GetRuntime().Spawn<PassLevel>(&board);
            attempt.openLoseBuyStep = [](PassLevel&) {
                UI::Instance().OpenPanel(UIPanelType::LoseBuyStep);
            };
            attempt.openIntro = [](PassLevel&) { UI::Instance().OpenPanel(UIPanelType::ReadyGo); };
            // The end of the attempt: the win screen once the won-level sequence is over (after
            // the booster-unlock panel when this win unlocked a booster), the lose panel (on
            // top of a declined offer) once it is lost.
            attempt.onWinScreen = [&attempt] {
                UI::Instance().OpenPanel(attempt.FreeDropsID > 0 ? UIPanelType::Unlook
                                                                 : UIPanelType::Win);
            };
            attempt.onLose = [] { UI::Instance().OpenPanel(UIPanelType::Lose); };
            attempt.Update();
            GetRuntime().Spawn<GameHud>(Shell().language.Text("Game_Interface_Moves")).Update();
            // Zoom so the board fills the width below the HUD (cells at most kMaxCellPixels),
            // and centre it in the space between the HUD and the bottom edge.
            const float width = static_cast<float>(level.GribVisibleSize.width);
            const float height = static_cast<float>(level.GribVisibleSize.height);
            // The board stops above the booster bar, which stands on the house banner at the
            // foot of the screen, and leaves room under the HUD for the creature of a creature
            // or boss level.
            const float kBoardTop = 370.0f + CreatureBandFor(level.levelTpye);
            constexpr float kMargin = 24.0f;
            constexpr float kBoardBottom = HouseAdHost::kBannerTop - BoosterBar::kHeight - 4.0f;
            constexpr float kMaxCellPixels = 88.0f;
            auto& camera = GetRuntime().GetCamera();
            camera.pixelsPerUnit = std::min(
                {(engine::kScreenWidth - 2 * kMargin) / (width * kCandySzie),
                 (kBoardBottom - kBoardTop) / (height * kCandySzie), kMaxCellPixels / kCandySzie});
            const float belowMiddle =
                ((kBoardTop + kBoardBottom) / 2 - engine::kScreenHeight / 2) / camera.pixelsPerUnit;
            const engine::Vec2 boardCentre =
                board.Transform().position + GetPositionByRowCol(0, 0) +
                engine::Vec2{kCandySzie * (width - 1) / 2, kCandySzie * (height - 1) / 2};
            camera.center = boardCentre + engine::Vec2{0, belowMiddle};
            // The booster bar stands on the banner.
            auto& bar = GetRuntime().Spawn<BoosterBar>(
                HouseAdHost::kBannerTop,
                [](int kind) {
                    return Shell().language.Text("SKILLREMARK" + std::to_string(kind));
                },
                Shell().flags.btnAnimationTime, std::make_shared<ProfileBoosterInventory>());
            bar.onBuy = [](Put_SkillType kind) {
                BuySkillPanel::kind = kind;
                UI::Instance().OpenPanel(UIPanelType::BuySkill);
            };
            GetRuntime().Spawn<AttemptStake>();
            GetRuntime().Spawn<PreLevelBoosterView>(&board,
                                                    Shell().language.Text("Game_Interface_Moves"));
            GetRuntime().Spawn<PreLevelBoosters>();
            // The praise words the sound player speaks show over this board, and only while
            // this scene lives (OnDestroy takes the hook back).
            auto praise = GetRuntime().Spawn<PraiseBanner>().GetHandle<PraiseBanner>();
            SoundController::ShowEffectText = [praise](const std::string& word) {
                if (PraiseBanner* banner = praise.Get()) banner->ShowEffectText(word);
            };
            std::vector<engine::Handle<engine::Node>> screen{root.GetHandle(), board.GetHandle()};
            for (engine::Node* made : GetRuntime().Nodes().Roots()) {
                if (std::find(rootsBefore.begin(), rootsBefore.end(), made) == rootsBefore.end())
                    screen.push_back(made->GetHandle());
            }
            GetRuntime().Spawn<WinStage>(std::move(screen));
            // The curtain over the board until the level intro opens it.
            GetRuntime().Spawn<GameCurtain>();
        } else {
            problemKey = "LevelError_Deal";
        }
    }
    auto& camera = GetRuntime().GetCamera();
    engine::Node& background = CreateNode(nullptr, engine::Space::World);
    background.SetPicture("Pictures/bg/game", camera.ViewSize());
    background.SetPosition(camera.center);
    background.SetSorting(-100, 0);
    if (!problemKey.empty()) ShowProblem(problemKey, number);
}

void GameScene::OnDestroy() {
    SoundController::ShowEffectText = nullptr;
}

void GameScene::ShowProblem(const std::string& key, int level) {
    UI& ui = UI::Instance();
    ui.OpenPanel(UIPanelType::LevelError);
    if (auto* panel = dynamic_cast<LevelErrorPanel*>(ui.TopPanel())) {
        panel->Show(FormatText(key, std::to_string(level)));
    }
}

void GameScene::Update() {
    // The back key closes the top panel, or leaves for the map when none is open; the level
    // intro closes by itself.
    if (!BackKeyPressed(*this) || ReadyGoPanel::panel != nullptr) return;
    // A level that could not start has nothing to come back to under its panel.
    if (!boardReady_) {
        BackToMap();
        return;
    }
    // The end of an attempt is answered only by its own buttons: the back key on the win screen
    // is its Exit, on the booster-unlock panel its claim, and it leaves the offer and the lose
    // panel open.
    if (BasePanel* top = UI::Instance().TopPanel()) {
        if (top == WinPanel::panel || top == UnlookPanel::panel) {
            top->OnS_CloseButton();
            return;
        }
        if (top == LosePanel::panel || top == LoseBuyStepPanel::panel) return;
    }
    UI::Instance().ClosePanelOrElse([this] { Pause(); });
}

void GameScene::Pause() {
    if (!boardReady_) {
        BackToMap();
        return;
    }
    // Not over another panel, and not once the level is won: the win sequence has the screen.
    // Nor while the pre-level boosters are being placed or the tutorial shows.
    if (UI::Instance().GetUICount() > 0 || PassLevel::isWinFlag() ||
        DataManager::Get().preLevel.bplayGameSkill || DataManager::Get().board.isGuideOpen)
        return;
    UI::Instance().OpenPanel(UIPanelType::Pause);
}

void GameScene::BackToMap() {
    if (leaving_) return;
    leaving_ = true;
    SceneManager::Instance().ChangeScene(EnumSceneType::LevelScene);
}

}  // namespace bonbon
