// A fixture for the matcher and special-effect tests: a catalogue with the columns those rules
// read, a board laid out from text rows (top row first, the sim's tokens: "A", "A/H_SKILL",
// "G/C_SKILL", "." an empty cell, "#" no cell), no gravity (holes stay, so the cells an effect
// took are visible), and hooks that record sounds, counters and scores.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BoardFixture.h"
#include "board/BoardHooks.h"
#include "board/BoardText.h"
#include "board/CandyObj.h"
#include "board/CandySpawner.h"
#include "board/GribSpawner.h"
#include "board/RemoveControlle.h"
#include "board/TopSpawner.h"

namespace bonbon::testing {

struct RecordingHooks : BoardHooks {
    void PlaySound(std::string_view name, int) override { sounds.emplace_back(name); }
    void SetChallenge(std::string_view counter, int amount) override {
        challenges[std::string(counter)] += amount;
    }
    void AddScore(int total) override { score += total; }
    void CreateScoreBubble(int, int, int amount, int) override { popups += amount; }
    void playRemove(bool removed) override { passes.push_back(removed); }
    bool Played(const std::string& name) const {
        for (const auto& s : sounds) {
            if (s == name) return true;
        }
        return false;
    }
    std::vector<std::string> sounds;
    std::map<std::string, int> challenges;
    std::vector<bool> passes;
    int score = 0;   // direct points
    int popups = 0;  // amounts asked of score pop-ups
};

inline void InstallMatchTables() {
    GameTables& t = DataManager::Get().tables;
    t.dDataGameObj = ParseTable(
        "pieces\n"
        "key,type,shape,specialtype,remove,move,nextlevel,sound,removebyskill,x\n"
        "A,1,1,,Y,Y,,,Y,\nB,2,1,,Y,Y,,,Y,\nC,3,1,,Y,Y,,,Y,\nD,4,1,,Y,Y,,,Y,\nE,5,1,,Y,Y,,,Y,\n"
        "F,6,1,,Y,Y,,,Y,\nG,100,1,100,Y,Y,,,Y,\nST,7,1,400,N,N,,,Y,\nROCK,40,1,,N,N,,,N,\n"
        "DG,8,1,,N,Y,,,N,\nQP,46,4,205,N,N,,,Y,\nCHO,9,1,,N,N,,,Y,\n",
        "Data/GameObj");
    t.dDataGameSub = ParseTable(
        "floors\nkey,name,resType,iseffect,nextlevel,isnull,ismovedown,x\n"
        "X,x,0,,,N,Y,\nN,n,0,,,Y,N,\n",
        "Data/GameSub");
    t.dDataGameTop = ParseTable(
        "covers\nkey,type,shuffle,downremove,iseffect,downmove,x\nT,1,N,N,Y,N,\nS,2,N,Y,N,Y,\n",
        "Data/GameTop");
    t.dDataGameBarrier =
        ParseTable("blockers\nkey,type,nextlevel,x\nPDB,1,,\n", "Data/GameBarrier");
    t.dDataIce = ParseTable("large\nkey,resType,shape,direction,type,x\nI4,1,4,0,1,\n", "Data/Ice");
    t.dDataGameTransfer =
        ParseTable("belts\nkey,resType,function,type,x\nT1,1,1,1,\n", "Data/GameTransfer");
    t.initKeyCache();
}

// Puts a piece in every cell of `tokens` that names one (the sim's tokens: "A", "B/ROW", ...;
// "." and "#" hold none), as the deal would, with its special kind when the token gives one.
inline void LayPieces(const Grid<std::string>& tokens) {
    CandySpawner& spawner = *CandySpawner::spawn;
    spawner.CandyObjArray = Grid<engine::Handle<CandyObj>>(tokens.Height(), tokens.Width());
    for (int row = 0; row < tokens.Height(); ++row) {
        for (int col = 0; col < tokens.Width(); ++col) {
            const std::string& token = tokens.At(row, col);
            if (token == "." || token == "#") continue;
            const size_t slash = token.find('/');
            spawner.CandyInstantiate(row, col, token.substr(0, slash), CreateSkillType::NONE, "0");
            if (slash == std::string::npos) continue;
            bool known = false;
            const SkillType kind = SkillTypeFromName(token.substr(slash + 1), &known);
            ASSERT_TRUE(known) << token;
            CandyObj* piece = spawner.PieceAt(row, col);
            piece->candy.skillType = kind;
            piece->candy.nowSkillType = kind;
        }
    }
}

class MatchTest : public BoardTest {
  protected:
    void SetUp() override {
        BoardTest::SetUp();
        InstallMatchTables();
        BoardHooks::Install(&hooks);
    }
    void TearDown() override { BoardHooks::Install(nullptr); }

    // Lays out the board: `rows` top first; `covers` (optional, same shape) names a cover per
    // cell ("." none).
    void Board(const std::vector<std::string>& rows, const std::vector<std::string>& covers = {}) {
        const Grid<std::string> tokens = ParseBoardRows(rows);
        const Grid<std::string> tops = ParseBoardRows(covers);
        Json level = TinyLevel(tokens.Width(), tokens.Height());
        for (int row = 0; row < tokens.Height(); ++row) {
            const int fileRow = tokens.Height() - 1 - row;
            for (int col = 0; col < tokens.Width(); ++col) {
                if (tokens.At(row, col) == "#") SetCell(level, "sub", fileRow, col, "N#@#0#@#");
                const std::string& top = tops.At(row, col);
                if (!top.empty() && top != ".") SetCell(level, "top", fileRow, col, top + "#0#0#");
            }
        }
        ASSERT_TRUE(Load(level));
        GribSpawner::spawn->GribInit();
        TopSpawner::spawn->TopInit();
        LayPieces(tokens);
    }

    CandyObj* At(int row, int col) const { return CandySpawner::spawn->PieceAt(row, col); }
    RemoveControlle& Matcher() const { return *RemoveControlle::Controlle; }
    std::vector<std::string> Rows() const { return PieceLayerRows(); }
    void Run(double seconds) { runtime_->RunSeconds(seconds); }

    RecordingHooks hooks;
};

}  // namespace bonbon::testing
