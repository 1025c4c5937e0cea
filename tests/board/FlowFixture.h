// The fixture of the swap, gravity and determinism tests: the matcher's board-from-rows fixture
// with covers for walls ("SZ#0#1000": a wall on the upper edge) and doors ("I#1", "O#1"), the
// frame loop switched on, and a finger that presses, drags and lifts in logical pixels.
#pragma once

#include <algorithm>

#include "MatchFixture.h"
#include "board/DropController.h"
#include "board/GameLogic.h"
#include "board/GameLogicDriver.h"

namespace bonbon::testing {

// Records the removal log besides what the matcher's hooks record.
struct FlowHooks : RecordingHooks {
    void removeObj(const std::string& key, int row, int col) override {
        (void)row, (void)col;
        removed.push_back(key);
    }
    std::vector<std::string> removed;
};

class FlowTest : public MatchTest {
  protected:
    void SetUp() override {
        MatchTest::SetUp();
        BoardHooks::Install(&flow);
        GameTables& t = DataManager::Get().tables;
        t.dDataGameObj = ParseTable(
            "pieces\n"
            "key,type,shape,specialtype,remove,move,iscanmovedown,removebyskill,x\n"
            "A,1,1,,Y,Y,Y,Y,\nB,2,1,,Y,Y,Y,Y,\nC,3,1,,Y,Y,Y,Y,\nD,4,1,,Y,Y,Y,Y,\n"
            "E,5,1,,Y,Y,Y,Y,\nF,6,1,,Y,Y,Y,Y,\nG,100,1,100,Y,Y,Y,Y,\nROCK,40,1,,N,N,N,N,\n"
            "CHO,9,1,,N,N,N,Y,\n",
            "Data/GameObj");
        t.initKeyCache();
        t.dDataGameTop = ParseTable(
            "covers\nkey,type,shuffle,downremove,iseffect,downmove,x\n"
            "T,1,N,N,Y,N,\nSZ,9,N,Y,N,Y,\nI,5,N,Y,N,Y,\nO,6,N,Y,N,Y,\nZ,8,Y,N,Y,N,\n",
            "Data/GameTop");
    }

    // Lays out the board and starts the frame loop on it.
    void Play(const std::vector<std::string>& rows, const std::vector<std::string>& covers = {}) {
        Board(rows, covers);
        LevelManager::Get().iNowMove = 20;
        GameLogic::action->GameReday = true;
    }

    engine::Vec2 ScreenOf(int row, int col) const {
        return runtime_->GetCamera().WorldToScreen(GetPositionByRowCol(row, col));
    }
    // Presses on the piece at (row, col) and drags by (dx, dy) logical pixels (y down) in one
    // move, one step each; the finger stays down.
    void Drag(int row, int col, float dx, float dy) {
        const engine::Vec2 start = ScreenOf(row, col);
        runtime_->GetInput().Press(start);
        runtime_->Step();
        runtime_->GetInput().Move(start + engine::Vec2{dx, dy});
        runtime_->Step();
    }
    void Lift() {
        runtime_->GetInput().Release({0, 0});
        runtime_->Step();
    }
    int Sounds(const std::string& name) const {
        return static_cast<int>(std::count(flow.sounds.begin(), flow.sounds.end(), name));
    }
    FlowHooks flow;
    GameLogic& Logic() const { return *GameLogic::action; }
    DropController& Drops() const { return *DropController::Controlle; }
    bool ToRest() {
        GameLogicDriver driver(*runtime_);
        driver.budget = 5000;
        return driver.RunToRest();
    }
};

}  // namespace bonbon::testing
