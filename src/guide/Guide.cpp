/*
 * Runs a level's tutorial as a chain of step routines that share one window. StartGuide turns the
 * board's hints off and spawns the window; NextGuide starts StepRoutine, which reads one script
 * step through InitData, waits for the board to rest, then hands the highlight, text, hand and
 * buttons to GuideUI. isOpen_ is the shared switch: the routine tests it again after its waits,
 * and CloseGuide clears it, stores the end and so releases the hint panel waiting in
 * HintAfterTutorial. While a step is on screen, iSetp already names the one after it.
 */
#include "guide/Guide.h"

#include "board/CandyObj.h"
#include "board/CandySpawner.h"
#include "board/DropController.h"
#include "board/GribSpawner.h"
#include "board/LevelManager.h"
#include "board/PandaSkill.h"
#include "board/RemoveControlle.h"
#include "core/DataManager.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/TextNumber.h"
#include "guide/GuideUI.h"
#include "play/CreatureLayout.h"
#include "play/HudLayout.h"
#include "play/PassLevel.h"
#include "play/WolfUI.h"
#include "shell/HintPages.h"
#include "shell/ShellState.h"
#include "shell/UI.h"

namespace bonbon {
namespace {

constexpr int kSwapMark = 2;           // the two cells of the guided swap
constexpr int kGuidedSwap = 1;         // isguideCandyContr of a guided swap
constexpr double kSettleWait = 0.5;    // between looks at a board still moving
constexpr int kLongSettle = 6;         // this many waits or more: a longer pause before showing
constexpr int kSettleWaitsBound = 30;  // 15 s without rest: the step shows all the same
constexpr double kButtonLater = 0.5;   // the next button appears this long after its step
constexpr float kHolePadding = 4.0f;   // logical pixels around a highlighted piece

// StartsFor reads this key and CloseGuide writes it, one per level: level 12 uses DB_GuideDone_12.
std::string DoneKey(int level) {
    return "DB_GuideDone_" + std::to_string(level);
}

// A script cell that does not parse as a number counts as 0, so it is neither highlighted nor part
// of the swap.
int MarkAt(const GuideStep& step, int row, int col) {
    return engine::TryParseInt(step.GuideObj.At(row, col)).value_or(0);
}

// Without a PassLevel the board counts as resting, so StepRoutine does not wait out its whole
// bound for nothing.
bool BoardAtRestForGuide() {
    return PassLevel::action == nullptr || PassLevel::action->isCanUseSkill(true);
}

}  // namespace

// The level is taken once here, so the script that is read and the key that is stored belong to
// the same level even if iLevelIndex changes later.
Guide::Guide() {
    action = this;
    current = this;
    level_ = LevelManager::Get().iLevelIndex;
}

// Each pointer is cleared only if it still names this object, so a newer Guide stays registered.
// Nothing is stored here: a tutorial cut off by the scene's end is not marked done.
Guide::~Guide() {
    if (action == this) action = nullptr;
    if (current == this) current = nullptr;
    // The scene ending under an open tutorial gives the board back its hints.
    if (isOpen_) {
        DataManager::Get().board.bRemindSwitch = true;
        DataManager::Get().board.isGuideOpen = false;
    }
}

void Guide::OnDestroy() {
    if (GuideUI::action != nullptr) GuideUI::action->Destroy();
}

bool Guide::StartsFor(int level, bool isOpenGuide) {
    return isOpenGuide && DataManager::Get().GetDBKey(DoneKey(level), 0) == 0;
}

void Guide::StartGuide() {
    if (isOpen_) return;
    isOpen_ = true;
    iSetp = 1;
    BoardRunState& board = DataManager::Get().board;
    board.bRemindSwitch = false;
    board.isGuideOpen = true;
    // The window's first callback is the next button, the second is skip. Both reach this object,
    // and next waits out the button animation before it asks for a step.
    GetRuntime().Spawn<GuideUI>(
        [this] { After(Shell().flags.btnAnimationTime, [this] { NextGuide(); }); },
        [this] { SkipGuide(); });
    NextGuide();
}

// Ignoring a request while a routine runs keeps a double press from reading two steps, since each
// run of StepRoutine moves iSetp on by one.
void Guide::NextGuide() {
    if (!isOpen_ || IsRoutineRunning(stepRoutine_)) return;
    stepRoutine_ = StartRoutine(StepRoutine());
}

// ClickPanda is raised after StepRoutine's last wait, so by the time of the press that routine has
// nothing left to do and the next one can start.
void Guide::ActionNext() {
    ClickPanda = false;
    NextGuide();
}

// May be called repeatedly: StepRoutine, SkipGuide and Update can each get here, and after the
// first call the isOpen_ test keeps the key from being written and the hint timer from being reset
// again.
void Guide::CloseGuide() {
    StopRoutine(stepRoutine_);
    if (!isOpen_) return;
    isOpen_ = false;
    BoardRunState& board = DataManager::Get().board;
    board.bRemindSwitch = true;
    board.isGuideOpen = false;
    _PANDASKILL = false;
    ClickPanda = false;
    DataManager::Get().SaveDBKey(DoneKey(level_), 1);
    if (GuideUI::action != nullptr) GuideUI::action->Destroy();
    // The hint timer counts stillness from the tutorial's end, not from its last swap.
    if (PassLevel::action != nullptr) PassLevel::action->ResetNowbCheckTipTime();
}

// hintStarted_ is never cleared, so a Guide object starts the hint wait at most once.
void Guide::NextGuide2() {
    if (hintStarted_) return;
    hintStarted_ = true;
    StartRoutine(HintAfterTutorial());
}

engine::Routine Guide::HintAfterTutorial() {
    // The player may take as long as they like over a tutorial step: no bound on this wait.
    co_await engine::WaitUntil{[this] { return !isOpen_; }};
    StartGuide2();
}

void Guide::StartGuide2() {
    const std::optional<HintPages> pages = LoadHintPages();
    if (!pages) return;
    std::string problem;
    // A refusal that leaves problem empty opens nothing and logs nothing; only a refusal with a
    // reason is reported.
    if (!ReadHintRow(DataManager::Get().tables.dDataGameGuide, level_, *pages, &problem)) {
        if (!problem.empty()) engine::Log("hint panel: " + problem + "; it does not open");
        return;
    }
    After(0.1, [] { UI::Instance().OpenPanel(UIPanelType::Hint); });
}

// The tutorial stays open during the button animation, so a step routine already under way goes on
// until CloseGuide stops it.
void Guide::SkipGuide() {
    After(Shell().flags.btnAnimationTime, [this] {
        if (GuideUI::action != nullptr) GuideUI::action->Inithide();
        CloseGuide();
    });
}

void Guide::Update() {
    if (iSetp >= kGuideFinished && GuideUI::action != nullptr) CloseGuide();
}

// The script is loaded again for each step, and the visible grid's height and width go to the
// reader with it. False only reports the failure; StepRoutine does the closing.
bool Guide::InitData() {
    const std::string name = "Data/guide/lv" + std::to_string(level_);
    std::string problem;
    const std::optional<std::string> text = DataManager::Get().resources->LoadText(name, &problem);
    if (!text) {
        engine::Log("tutorial " + name + ": " + (problem.empty() ? "missing" : problem) +
                    "; the tutorial closes");
        return false;
    }
    const LevelManager& level = LevelManager::Get();
    GuideStepRead read =
        ReadGuideStep(*text, iSetp, level.GribVisibleSize.height, level.GribVisibleSize.width);
    switch (read.kind) {
        case GuideStepRead::Kind::Finished:
            // The end of the script counts as success. StepRoutine then increments iSetp beyond
            // its limit and closes, and the emptied step leaves no old swap for the gate to answer
            // with.
            iSetp = kGuideFinished;
            step_ = {};
            return true;
        case GuideStepRead::Kind::Error:
            engine::Log("tutorial " + name + ": " + read.error + "; the tutorial closes");
            return false;
        case GuideStepRead::Kind::Step:
            step_ = std::move(read.step);
            return true;
    }
    return false;
}

// The scan order sets the hand's direction: marks at row 4, columns 1 and 2 give column 1 first.
// Marked cells without a live piece are left out, so the result may hold fewer than two points.
// Each piece found also has its tips hidden.
std::vector<engine::Vec2> Guide::SwapPieces() const {
    std::vector<engine::Vec2> at;
    const auto& camera = GetRuntime().GetCamera();
    for (int col = 0; col < step_.GuideObj.Width(); ++col) {
        for (int row = 0; row < step_.GuideObj.Height(); ++row) {
            if (MarkAt(step_, row, col) != kSwapMark) continue;
            CandyObj* piece = LivePieceAt(row, col);
            if (piece == nullptr || piece->GetNode() == nullptr) continue;
            piece->HideTips();
            at.push_back(camera.WorldToScreen(piece->GetNode()->Transform().position));
        }
    }
    return at;
}

std::vector<engine::Box> Guide::Holes(bool withPieces) const {
    std::vector<engine::Box> holes;
    if (withPieces) {
        // Whole cells, so a cover or blocker on a marked cell shows as well as its piece.
        const auto& camera = GetRuntime().GetCamera();
        // The padding counts on both sides, so a hole is one cell plus 8 logical pixels wide.
        const float cell = kCandySzie * camera.pixelsPerUnit + 2 * kHolePadding;
        const engine::Node* root =
            GribSpawner::spawn != nullptr ? GribSpawner::spawn->BoardRoot() : nullptr;
        const engine::Vec2 origin = root != nullptr ? root->Transform().position : engine::Vec2{};
        for (int row = 0; row < step_.GuideObj.Height(); ++row) {
            for (int col = 0; col < step_.GuideObj.Width(); ++col) {
                // Any positive mark is highlighted, not only the swap's 2.
                if (MarkAt(step_, row, col) <= 0) continue;
                holes.push_back(
                    {camera.WorldToScreen(origin + GetPositionByRowCol(row, col)), {cell, cell}});
            }
        }
    }
    const PassLevel* level = PassLevel::action;
    if (step_.SpecialUI == "TASK" && level != nullptr && !level->AllTargetBubbles.empty()) {
        holes.push_back({BoxScreenCentre(0, level->AllTargetBubbles.size()), kBoxSize});
    } else if (step_.SpecialUI == "TASKCOUNT") {
        holes.push_back({kMovesCentre, kMovesSize});
    } else if (step_.SpecialUI == "WOLFUI" && WolfUI::action != nullptr) {
        holes.push_back({kCreaturePanelCentre, kCreaturePanelSize});
    }
    return holes;
}

engine::Routine Guide::StepRoutine() {
    // Each wait may end with the tutorial skipped or closed: then the step stops there.
    co_await engine::WaitFrames{1};
    if (!isOpen_) co_return;
    GuideUI* ui = GuideUI::action;
    if (ui != nullptr) {
        ui->bClickBtn = true;
        ui->HideHand();
    }
    co_await engine::WaitFrames{1};
    if (!isOpen_) co_return;
    // The window may not have registered yet on the first step, so the routine looks again each
    // frame until it has.
    while ((ui = GuideUI::action) == nullptr) {
        co_await engine::WaitFrames{1};
        if (!isOpen_) co_return;
    }
    ui->Inithide();

    if (!InitData()) {
        CloseGuide();
        co_return;
    }
    // InitData needed the old iSetp to find its step, so the increment comes after it. A finished
    // script arrives here as kGuideFinished and closes.
    if (++iSetp > kGuideFinished - 1) {
        CloseGuide();
        co_return;
    }

    // The step shows on a board at rest (the guided swap's cascade has played out).
    int waits = 0;
    for (;;) {
        // Drops and matches are prompted before each look, so a board with moves still pending is
        // driven towards rest and not merely watched.
        if (DropController::Controlle != nullptr) DropController::Controlle->DropAndSpawn();
        if (RemoveControlle::Controlle != nullptr) RemoveControlle::Controlle->_CheckRemove();
        if (BoardAtRestForGuide()) break;
        // The thirtieth look that still finds movement ends the loop without sleeping again, after
        // 29 waits of 0.5 s.
        if (++waits >= kSettleWaitsBound) {
            engine::Log("tutorial lv" + std::to_string(level_) + " step " +
                        std::to_string(iSetp - 1) + ": the board did not settle; shown anyway");
            break;
        }
        co_await engine::WaitSeconds{kSettleWait};
        if (!isOpen_) co_return;
    }
    co_await engine::WaitSeconds{waits >= kLongSettle ? 0.6 : 0.1};
    // The window pointer is fetched again after the wait because the window may have been
    // destroyed meanwhile.
    if (!isOpen_ || (ui = GuideUI::action) == nullptr) co_return;

    const bool guided = step_.isguideCandyContr == kGuidedSwap;
    const auto& language = Shell().language;
    ui->ShowMask(Holes(guided));
    // An END step takes the done label even when the script gives its own BtnText.
    if (step_.SpecialUI == "END")
        ui->SetNextLabel(language.Text("Guide_Done"));
    else if (!step_.BtnText.empty())
        ui->SetNextLabel(language.Text(step_.BtnText));
    if (!step_.sText.empty()) {
        ui->ShowBubble(language.Text(step_.sText), !step_.BtnText.empty(),
                       {static_cast<float>(step_.sTextX), static_cast<float>(step_.sTextY)});
    }
    if (guided) {
        const std::vector<engine::Vec2> pieces = SwapPieces();
        // The hand needs both ends of the swap; with a piece missing the step shows without it.
        if (pieces.size() == 2) ui->ShowHand(pieces[0], pieces[1]);
    }
    // Skip shows on every step: at its own place beside a next button, else where next would be.
    ui->ShowSkip(step_.BtnText.empty() && !step_.sText.empty());
    if (!step_.BtnText.empty()) ui->ShowNextAfter(kButtonLater);

    co_await engine::WaitSeconds{0.5};
    if (!isOpen_ || (ui = GuideUI::action) == nullptr) co_return;
    // An unguided step first lights only its SpecialUI element, and the marked cells join half a
    // second later. A guided step had them from the start.
    if (!guided) ui->ShowMask(Holes(true));
    if (step_.SpecialUI == "PANDASKILL") {
        // The panda is made ready and shown full whatever its real charge. ClickPanda falls with
        // the press in ActionNext, while _PANDASKILL stays set until CloseGuide.
        ClickPanda = true;
        _PANDASKILL = true;
        if (PandaSkill* panda = PandaSkill::action) {
            panda->skillReady = true;
            panda->UpdateFillAmout(1.0f);
            panda->ShowPanda();
        }
    }
}

}  // namespace bonbon
