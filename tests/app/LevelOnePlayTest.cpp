// The real game booted headless on a fresh profile into level 1, played through its input: quick
// flicks as a phone player makes them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "FreshGameFixture.h"
#include "app/GameApp.h"
#include "app/SimCommand.h"
#include "board/BoardText.h"
#include "board/CandyObj.h"
#include "board/CandySpawner.h"
#include "board/GameLogic.h"
#include "board/GameLogicDriver.h"
#include "board/LevelManager.h"
#include "board/MoveSearch.h"
#include "core/DataManager.h"
#include "guide/Guide.h"
#include "guide/GuideUI.h"
#include "shell/SceneManager.h"
#include "shell/ServicesState.h"
#include "shell/ShellState.h"
#include "shell/TermsPromptPanel.h"
#include "shell/UI.h"

namespace bonbon {
namespace {

namespace fs = std::filesystem;

class LevelOne : public FreshGame {
  protected:
    LevelOne() : FreshGame("app-level-one") {}
    void SetUp() override {
        FreshGame::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(ToRest());
        if (skipsTutorial_) SkipTutorial();
    }
    bool ToRest() {
        for (int quiet = 0, i = 0; i < 3000; ++i) {
            app_->Step(1);
            quiet = BoardAtRest() ? quiet + 1 : 0;
            if (quiet >= GameLogicDriver::kQuietSteps) return true;
        }
        return false;
    }
    // These tests play the level as the player does after the tutorial: skipped with its button.
    void SkipTutorial() {
        if (GuideUI::action == nullptr) return;
        GuideUI::action->SkipGuid();
        app_->Step(30);
        ASSERT_EQ(GuideUI::action, nullptr);
        ASSERT_TRUE(ToRest());
    }
    engine::Vec2 ScreenOf(const CandyObj& piece) {
        return app_->Runtime().GetCamera().WorldToScreen(piece.GetNode()->Transform().position);
    }
    // A second start of the same profile, from the map into `level` through the loading screen.
    void EnterFromMap(int level) {
        app_->Save();
        app_ = std::make_unique<GameApp>(options_);
        app_->Boot();
        app_->Step(300);
        ASSERT_EQ(SceneManager::Instance().CurrentSceneName(), "LevelScene");
        // The sim's fresh profile has no level variant yet: the attempt draws it, here as there.
        DataManager::Get().SaveDBKey("DB_Level_Type", 0);
        DataManager::Get().board.iSelectNowLv = level;
        SceneManager::Instance().ChangeScene(EnumSceneType::GameScene);
        app_->Step(300);
        ASSERT_EQ(SceneManager::Instance().CurrentSceneName(), "GameScene");
        ASSERT_TRUE(ToRest());
        SkipTutorial();
    }
    // Screen pixels of one cell.
    float CellPixels() { return kCandySzie * app_->Runtime().GetCamera().pixelsPerUnit; }

    bool skipsTutorial_ = true;
};

// What the window shows (music, loading tips) draws from a source of its own: with the same seed
// the game in the window deals and plays as `bonbon sim` does, for a level entered from the map
// through the loading screen (a tip) to its tune.
TEST_F(LevelOne, DealsAndPlaysAsTheSimWithTheSameSeed) {
    EnterFromMap(12);
    const auto move = CheckStalemate();
    ASSERT_TRUE(move && move->size() == 3);
    const auto [from, dir] = (*move)[2];
    GameLogicDriver driver(app_->Runtime());
    ASSERT_TRUE(driver.PlaySwap(from.row, from.col, dir));
    ASSERT_TRUE(ToRest());
    const std::vector<std::string> played = PieceLayerRows();

    const char* dirs[] = {"None", "Up", "Down", "Left", "Right"};
    std::ostringstream out, err;
    const std::string level = std::string(BONBON_DATA_DIR) + "/Data/level/lv12_1.json";
    const std::string moves = std::to_string(from.row) + "," + std::to_string(from.col) + "," +
                              dirs[static_cast<int>(dir)];
    ASSERT_EQ(RunSim({"--level", level, "--number", "12", "--seed", "1", "--moves", moves}, out,
                     err, BONBON_DATA_DIR),
              0)
        << err.str();
    EXPECT_EQ(nlohmann::json::parse(out.str())["board"].get<std::vector<std::string>>(), played);
}

// Records the clips the game asks the device for, by clip name.
struct RecordingAudio final : engine::AudioDevice {
    std::vector<std::string> sounds;
    void PlaySound(const std::string& path, float) override {
        sounds.push_back(fs::path(path).stem().string());
    }
    void PlayMusic(const std::string&, float) override {}
    void StopMusic() override {}
    void SetMusicVolume(float) override {}
    bool HasDevice() const override { return true; }
};

// The board's sounds reach the device through the hooks the game wires at start: a swap that
// matches nothing and goes back, a match, and a colour bomb fired by a swap.
TEST_F(LevelOne, TheBoardsSoundsReachTheAudioDevice) {
    EnterFromMap(12);
    auto device = std::make_unique<RecordingAudio>();
    const RecordingAudio& audio = *device;
    app_->Runtime().SetAudio(std::move(device));
    GameLogicDriver driver(app_->Runtime());
    auto played = [&](const char* clip) {
        return std::count(audio.sounds.begin(), audio.sounds.end(), clip);
    };

    // Some swap the board refuses: it goes back with the swap sound.
    const LevelManager& level = LevelManager::Get();
    for (int i = 0; i < level.GribVisibleSize.width * level.GribVisibleSize.height; ++i) {
        const int row = i / level.GribVisibleSize.width, col = i % level.GribVisibleSize.width;
        if (col + 1 == level.GribVisibleSize.width || LivePieceAt(row, col) == nullptr) continue;
        const bool accepted = driver.PlaySwap(row, col, OrientationType::Right);
        ASSERT_TRUE(ToRest());
        if (!accepted) break;
    }
    EXPECT_GT(played("switch_sound_2"), 0);

    // The colour bomb swapped with a neighbour fires.
    bool fired = false;
    for (int i = 0; i < level.GribVisibleSize.width * level.GribVisibleSize.height; ++i) {
        const int row = i / level.GribVisibleSize.width, col = i % level.GribVisibleSize.width;
        const CandyObj* piece = LivePieceAt(row, col);
        if (piece == nullptr || piece->candy.skillType != SkillType::C_SKILL) continue;
        for (OrientationType dir : {OrientationType::Up, OrientationType::Down,
                                    OrientationType::Left, OrientationType::Right}) {
            const BoardCell to = GetOrientationTypePos({row, col}, dir);
            if (LivePieceAt(to.row, to.col) != nullptr && driver.PlaySwap(row, col, dir)) {
                fired = true;
                break;
            }
        }
        break;
    }
    ASSERT_TRUE(fired);
    ASSERT_TRUE(ToRest());
    EXPECT_GT(played("skill_c_match") + played("skill_c_big"), 0);

    // The passes that remove what the refill lines up play the cascade sound.
    for (int moves = 0; moves < 3 && played("combo_sound1") == 0; ++moves) {
        const auto move = CheckStalemate();
        ASSERT_TRUE(move && move->size() == 3);
        ASSERT_TRUE(driver.PlaySwap((*move)[2].first.row, (*move)[2].first.col, (*move)[2].second));
        ASSERT_TRUE(ToRest());
    }
    EXPECT_GT(played("combo_sound1"), 0) << ::testing::PrintToString(audio.sounds);
}

class LevelOneTutorial : public LevelOne {
  protected:
    LevelOneTutorial() { skipsTutorial_ = false; }
};

// A new player meets level 1's tutorial when its intro closes: the guided swap, then next to its
// end; the tutorial does not come back when the level is played again.
TEST_F(LevelOneTutorial, GuidesANewPlayerOnceThroughItsSteps) {
    ASSERT_NE(Guide::action, nullptr);
    app_->Step(120);
    GuideUI* ui = GuideUI::action;
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->BubbleText(), Shell().language.Text("Guide_1_1"));
    ASSERT_TRUE(ui->HandShown());
    // The hand drags the piece at (3, 2) up to (4, 2); only that swap is taken.
    EXPECT_EQ(ui->HandFrom(), ScreenOf(*LivePieceAt(3, 2)));
    EXPECT_EQ(ui->HandTo(), ScreenOf(*LivePieceAt(4, 2)));
    GameLogicDriver driver(app_->Runtime());
    const auto move = CheckStalemate();
    ASSERT_TRUE(move && move->size() == 3);
    const auto [from, dir] = (*move)[2];
    // The move a hint would show, unless it is the guided one, is refused.
    if (from.col != 2) {
        EXPECT_FALSE(driver.PlaySwap(from.row, from.col, dir));
    }
    ASSERT_TRUE(driver.PlaySwap(3, 2, OrientationType::Up));
    ASSERT_TRUE(ToRest());
    for (int step = 2; step <= 4; ++step) {
        app_->Step(90);
        ASSERT_EQ(GuideUI::action, ui) << "step " << step;
        EXPECT_EQ(ui->BubbleText(), Shell().language.Text("Guide_1_" + std::to_string(step)));
        ui->ClickNext();
    }
    app_->Step(60);
    EXPECT_EQ(GuideUI::action, nullptr);
    EXPECT_TRUE(DataManager::Get().board.bRemindSwitch);

    EnterFromMap(1);
    EXPECT_EQ(Guide::action, nullptr);
}

// Screen direction of a drag (y grows downwards, rows upwards).
engine::Vec2 ScreenDirection(OrientationType dir) {
    const BoardCell to = GetOrientationTypePos({0, 0}, dir);
    return {static_cast<float>(to.col), -static_cast<float>(to.row)};
}

struct Flick {
    const char* name;
    float cells;        // drag length in cells
    bool liftSameStep;  // the lift is queued with the press and the drag
};

class Flicks : public LevelOne, public ::testing::WithParamInterface<Flick> {};

TEST_P(Flicks, SwapThePressedCandyWithItsNeighbourInTheDragsDirection) {
    const Flick& flick = GetParam();
    const auto move = CheckStalemate();
    ASSERT_TRUE(move && move->size() == 3);
    const auto [from, dir] = (*move)[2];
    const BoardCell to = GetOrientationTypePos(from, dir);
    CandyObj* pressed = LivePieceAt(from.row, from.col);
    ASSERT_NE(pressed, nullptr);
    const auto handle = pressed->GetHandle<CandyObj>();
    const int movesBefore = LevelManager::Get().iNowMove;

    engine::Input& input = app_->Runtime().GetInput();
    const engine::Vec2 start = ScreenOf(*pressed);
    const engine::Vec2 end = start + ScreenDirection(dir) * (flick.cells * CellPixels());
    input.Press(start);
    input.Move(start + (end - start) * 0.5f);
    input.Move(end);
    if (flick.liftSameStep) input.Release(end);
    app_->Step(1);
    if (!flick.liftSameStep) input.Release(end);
    app_->Step(1);

    ASSERT_NE(handle.Get(), nullptr);  // judged, not yet matched: the swap has just begun
    EXPECT_EQ(handle.Get()->candy.row, to.row);
    EXPECT_EQ(handle.Get()->candy.col, to.col);
    EXPECT_EQ(GameLogic::action->iMoveCount, 1);
    EXPECT_EQ(LevelManager::Get().iNowMove, movesBefore - 1);
    EXPECT_TRUE(ToRest());
}

INSTANTIATE_TEST_SUITE_P(QuickDrags, Flicks,
                         ::testing::Values(Flick{"PressDragAndLiftInOneStep", 1.0f, true},
                                           Flick{"PressAndDragInOneStepLiftInTheNext", 1.0f, false},
                                           Flick{"TwoCellsInOneStep", 2.0f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bonbon
