/*
 * Exercises single pieces on small built boards and checks what hits, special pieces, colour
 * changes and refill leave behind. A test shapes a level as Json, Build loads and deals it, and
 * the test then acts on pieces fetched through At; delayed effects show only once runtime_ has
 * been run on. The installed hooks note removal reports and sound names in call order, so an
 * assertion can prove both that something was reported and that nothing was reported twice. Level
 * cells are written with file row 0 at the top while At counts rows from the bottom, so on a 3 x 3
 * board file row 0 is row 2.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "BoardFixture.h"
#include "board/BoardHooks.h"
#include "board/CandyObj.h"
#include "board/CandySpawner.h"
#include "board/DropController.h"
#include "board/RemoveControlle.h"
#include "board/SkillController.h"
#include "engine/Log.h"

namespace bonbon::testing {
namespace {

struct RecordingHooks : BoardHooks {
    // Key and cell are folded into one string, such as "B2@1,1", so a single comparison covers
    // what was removed, where, how often and in which order.
    void removeObj(const std::string& key, int row, int col) override {
        removed.push_back(key + "@" + std::to_string(row) + "," + std::to_string(col));
    }
    void PlaySound(std::string_view name, int) override { sounds.emplace_back(name); }
    std::vector<std::string> removed;
    std::vector<std::string> sounds;
};

class CandyTest : public BoardTest {
  protected:
    void SetUp() override {
        BoardTest::SetUp();
        BoardHooks::Install(&hooks_);
    }
    // The hooks are a member of the fixture and are installed by address, so they are taken out
    // before the fixture object goes away.
    void TearDown() override { BoardHooks::Install(nullptr); }

    // Returns void because gtest's fatal assertions require it. A failed assertion leaves this
    // helper only, not the test that called it.
    void Build(Json level) {
        ASSERT_TRUE(Load(level));
        ASSERT_TRUE(BuildBoard());
    }
    CandyObj* At(int row, int col) { return CandySpawner::spawn->PieceAt(row, col); }

    RecordingHooks hooks_;
};

TEST_F(CandyTest, PieceHitTwiceIsRemovedOnce) {
    Build(TinyLevel(3, 3));
    CandyObj* piece = At(1, 1);
    // The key is copied and a handle taken before the hits, because the piece itself may not be
    // read once it has been removed.
    const std::string key = piece->candy.Key;
    engine::Handle<CandyObj> handle = piece->GetHandle<CandyObj>();
    piece->Destroy();
    // The second hit arrives before any step has run, while the first removal is still pending; it
    // must not add a second report.
    piece->Destroy();
    runtime_->RunSeconds(0.5);
    EXPECT_FALSE(handle);
    EXPECT_EQ(At(1, 1), nullptr);
    EXPECT_EQ(hooks_.removed, std::vector<std::string>{key + "@1,1"});
}

TEST_F(CandyTest, StaggeredRemovalWaitsItsTurn) {
    Build(TinyLevel(3, 3));
    CandyObj* piece = At(0, 0);
    piece->candy.RemoveIndex = 4;  // 4 x 0.05 s = 12 steps
    piece->Destroy();
    // One step short of the delay: 11 steps of 1/60 s are about 0.183 s, still below 0.2 s.
    runtime_->RunSteps(11);
    EXPECT_TRUE(hooks_.removed.empty());
    runtime_->RunSteps(1);
    EXPECT_EQ(hooks_.removed.size(), 1u);
}

TEST_F(CandyTest, NextLevelTurnsInPlace) {
    Json level = TinyLevel(3, 3);
    SetCell(level, "obj", 1, 1, "B2#@#0#@#");
    Build(level);
    ASSERT_EQ(At(1, 1)->candy.Key, "B2");
    At(1, 1)->Destroy();
    // No step has run since the hit, so the change from "B2" to "B" happens inside Destroy itself,
    // and the report carries the old key.
    ASSERT_NE(At(1, 1), nullptr);
    EXPECT_EQ(At(1, 1)->candy.Key, "B");
    EXPECT_TRUE(At(1, 1)->candy.isProtect);
    EXPECT_EQ(hooks_.removed, std::vector<std::string>{"B2@1,1"});
    // Lets time pass to show that no delayed removal follows the change.
    runtime_->RunSeconds(0.5);
    EXPECT_EQ(At(1, 1)->candy.Key, "B");
}

TEST_F(CandyTest, ColourBombWithoutColourTakesTheFirstPlainColour) {
    Json level = TinyLevel(3, 3);
    SetCell(level, "obj", 0, 2, "A#7#0#@#");  // top right: a colour bomb
    Build(level);
    CandyObj* bomb = At(2, 2);
    ASSERT_EQ(bomb->candy.Key, "G");
    ASSERT_EQ(bomb->candy.CandyType, 100);
    const int first = At(0, 0)->candy.CandyType;  // lowest row, leftmost column
    EXPECT_EQ(CandySpawner::spawn->GetRandType(), first);
    EXPECT_EQ(SkillController::EffectColour(100), first);
    // Handles follow the pieces themselves, so the later check does not depend on what stands in
    // their cells by then.
    std::vector<engine::Handle<CandyObj>> sameColour;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (At(row, col)->candy.CandyType == first) {
                sameColour.push_back(At(row, col)->GetHandle<CandyObj>());
            }
        }
    }
    engine::Handle<CandyObj> bombHandle = bomb->GetHandle<CandyObj>();
    bomb->Destroy();
    runtime_->RunSeconds(3.5);
    for (const auto& piece : sameColour)
        EXPECT_FALSE(piece);
    EXPECT_FALSE(bombHandle);  // the bomb went with its colour
}

TEST_F(CandyTest, UnknownKeyIsRefusedAndTheCellStaysEmpty) {
    Build(TinyLevel(3, 3));
    // The qualified call runs the base class version and bypasses CandyObj's own Destroy. The grid
    // entry is then emptied by hand, which leaves a free cell for the refused piece.
    At(1, 1)->SceneObject::Destroy();
    CandySpawner::spawn->CandyObjArray.Set(1, 1, {});
    // The empty row after the table's last line feed is no piece either.
    for (const std::string key : {"Q", ""}) {
        // A fresh capture for each key, so a line logged for the first cannot satisfy the check
        // for the second.
        engine::LogCapture log;
        EXPECT_EQ(CandySpawner::spawn->createCandyByRowAndCol(1, 1, key), nullptr);
        EXPECT_TRUE(
            log.Contains("piece refused at row 1 column 1: '" + key + "' is not a GameObj key"));
        EXPECT_EQ(At(1, 1), nullptr);
    }
}

TEST_F(CandyTest, SpecialReportedWhenMadeIsNotReportedAgainWhenItGoes) {
    Build(TinyLevel(3, 3));
    CandyObj* piece = At(1, 1);
    const std::string key = piece->candy.Key;
    piece->ChangeToSkill(SkillType::H_SKILL, true, false, true);
    EXPECT_EQ(hooks_.removed, std::vector<std::string>{key + "@1,1"});
    piece->candy.isUseSkill = false;  // its sweep would credit its neighbours
    piece->Destroy();
    runtime_->RunSeconds(0.5);
    // Only the address is compared; the old piece is not read, since it may be gone.
    EXPECT_EQ(At(1, 1) == piece, false);
    EXPECT_EQ(hooks_.removed, std::vector<std::string>{key + "@1,1"});
}

TEST_F(CandyTest, AColourBombTakesTheCatalogueFactsOfG) {
    struct Case {
        const char* name;
        const char* cell;      // obj cell at the centre
        bool changeToBomb;     // made a bomb by a match rather than by the level file
        const char* reported;  // what the removal log heard ("" nothing)
    };
    // The report names the key held before the change. In the last case "A_B" becomes "G" with
    // type 100, yet the log hears "A_B@1,1".
    const Case cases[] = {
        {"placed by the level file", "A#7#0#@#", false, ""},
        {"made from a plain candy", "A#@#0#@#", true, "A@1,1"},
        {"made from a colour-changing candy", "A_B#@#0#@#", true, "A_B@1,1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart(1);
        // The hooks belong to the fixture and outlive each restart, so entries of the previous
        // case have to be dropped by hand.
        hooks_.removed.clear();
        Json level = TinyLevel(3, 3);
        SetCell(level, "obj", 1, 1, c.cell);
        Build(level);
        CandyObj* piece = At(1, 1);
        if (c.changeToBomb) piece->ChangeToSkill(SkillType::C_SKILL, true, false, true);
        EXPECT_EQ(piece->candy.Key, "G");
        EXPECT_EQ(piece->candy.CandyType, 100);
        EXPECT_EQ(piece->specialtype, "100");
        const std::vector<std::string> reported =
            *c.reported ? std::vector<std::string>{c.reported} : std::vector<std::string>{};
        EXPECT_EQ(hooks_.removed, reported);
    }
}

// Three equal pieces side by side would be a line if they were plain colours. On this board of
// five rows, file row 0 is row 4.
TEST_F(CandyTest, ColourBombsInARowStayWithoutAMove) {
    Json level = TinyLevel(5, 5);
    for (int col = 1; col <= 3; ++col)
        SetCell(level, "obj", 0, col, "A#7#0#@#");
    Build(level);
    runtime_->RunSeconds(2.0);
    for (int col = 1; col <= 3; ++col) {
        ASSERT_NE(At(4, col), nullptr) << col;
        EXPECT_EQ(At(4, col)->candy.skillType, SkillType::C_SKILL) << col;
    }
    EXPECT_TRUE(hooks_.removed.empty());
}

TEST_F(CandyTest, RemovingAJellyClearsTheMatchersJellyFlag) {
    Json level = TinyLevel(3, 3);
    SetCell(level, "obj", 1, 1, "GD#@#0#@#");
    Build(level);
    RemoveControlle::Controlle->isJelly = true;  // a move has just ended
    // The plain neighbour goes first as the control: its removal must leave the flag set, so the
    // clearing seen next is due to the "GD" piece.
    At(1, 0)->Destroy();
    EXPECT_TRUE(RemoveControlle::Controlle->isJelly) << "only jelly clears it";
    At(1, 1)->Destroy();
    EXPECT_FALSE(RemoveControlle::Controlle->isJelly);
}

TEST_F(CandyTest, ColourChangeThatFindsNoColourKeepsThePiece) {
    Json level = TinyLevel(3, 3);
    SetCell(level, "obj", 1, 1, "A_B#@#0#@#");
    Build(level);
    CandyObj* piece = At(1, 1);
    ASSERT_EQ(piece->candy.CandyType, 1);
    LevelManager::Get().gemSpawnChance = {{"ROCK", 1}};  // no colour can ever be drawn
    // Dealing the board has already used the random source, so only the difference from here
    // counts the draws of the colour change.
    const uint64_t before = DataManager::Get().random.Draws();
    engine::LogCapture log;
    piece->ChangeColorCandy();
    // The search gives up after 1001 fruitless draws, and the whole failed search is logged as one
    // occurrence, not as one per draw.
    EXPECT_EQ(DataManager::Get().random.Draws() - before, 1001u);
    EXPECT_EQ(log.Count("create Candy Error 100+"), 1);
    EXPECT_TRUE(log.Contains("create Candy Error 100+ (1 time)"));
    EXPECT_EQ(piece->candy.Key, "A_B");
    EXPECT_EQ(piece->candy.CandyType, 1);
    EXPECT_EQ(piece->PictureName(), "Pictures/candy/A");

    // With only "A" and "B" on offer and its own colour excluded, the result is certain whatever
    // is drawn: "A_B" becomes "B_B" and type 1 becomes 2. The part after the underscore stays.
    LevelManager::Get().gemSpawnChance = {{"A", 1}, {"B", 1}};
    piece->ChangeColorCandy();
    EXPECT_EQ(piece->candy.Key, "B_B");  // avoids its own colour
    EXPECT_EQ(piece->candy.CandyType, 2);
}

TEST_F(CandyTest, LauncherChargesThreeTimesThenShootsFourPiecesYellow) {
    Json level = TinyLevel(3, 3);
    SetCell(level, "obj", 0, 0, "FSQ#@#0#@#");
    Build(level);
    CandyObj* launcher = At(2, 0);
    for (int hit = 0; hit < 4; ++hit)
        launcher->Destroy();  // the fourth arrives while it is ready and is ignored
    runtime_->RunSeconds(0.5);
    EXPECT_EQ(At(2, 0), launcher);
    // Readiness is carried by the flag and not by the count, which reads 0 here although three
    // hits have charged the launcher.
    EXPECT_EQ(launcher->fsqCount, 0);
    EXPECT_TRUE(launcher->isFSQReady);
    EXPECT_TRUE(hooks_.removed.empty());
    auto played = [this](const std::string& name) {
        return std::count(hooks_.sounds.begin(), hooks_.sounds.end(), name);
    };
    EXPECT_EQ(played("Candy_launcher_1"), 3);
    EXPECT_EQ(played("Candy_launcher_2"), 0);
    runtime_->RunSeconds(3.0);  // ready after 1.52 s, one volley of four shots of 0.6 s
    EXPECT_FALSE(launcher->isFSQReady);
    EXPECT_FALSE(launcher->isFSQShooting);
    EXPECT_EQ(played("Candy_launcher_2"), 4);
    // Unlike a plain candy, the launcher survives both its hits and its volley and keeps its cell.
    EXPECT_EQ(At(2, 0)->candy.Key, "FSQ");
}

TEST_F(CandyTest, ChuteSourceRefillsLikeAnyRefill) {
    // A chute down column 0: source at the top (file row 0), whose obj field 3 fixes "B".
    GameTables& tables = DataManager::Get().tables;
    // A small belt table and piece table replace the loaded ones, so the test depends only on the
    // rows written here.
    tables.dDataGameTransfer =
        ParseTable("belts\nkey,resType,function,type,x\nJD,1,1,1,\n", "Data/GameTransfer");
    tables.dDataGameObj = ParseTable(
        "pieces\nkey,type,shape,remove,move,iscanmovedown,x\n"
        "A,1,1,Y,Y,Y,\nB,2,1,Y,Y,Y,\nC,3,1,Y,Y,Y,\nCHO,9,1,N,N,N,\n",
        "Data/GameObj");
    // Has to follow the table changes and precede Build, so that key lookups see the new rows.
    tables.initKeyCache();
    Json level = TinyLevel(3, 3);
    for (int fileRow = 0; fileRow < 3; ++fileRow)
        SetCell(level, "transfer", fileRow, 0, fileRow == 0 ? "JD#1#" : "JD#0#");
    SetCell(level, "obj", 0, 0, "@#@#0#B#");
    Build(level);
    // Empties a cell without CandyObj's own removal. The cell must hold a piece, since the result
    // of At is used unchecked.
    auto clear = [&](int row) {
        At(row, 0)->SceneObject::Destroy();
        CandySpawner::spawn->CandyObjArray.Set(row, 0, {});
    };
    DropController& drop = *DropController::Controlle;

    // An empty source gets the source's own key, unprotected, like any refill.
    clear(2);
    // The pass is called directly, so its result can be checked at once without running any steps.
    drop.checkHui();
    ASSERT_NE(At(2, 0), nullptr);
    EXPECT_EQ(At(2, 0)->candy.Key, "B");
    EXPECT_FALSE(At(2, 0)->candy.isProtect);

    // With the source's piece gone down the chute, nothing is upstream of the next hole: a new
    // piece enters from outside the source in the same pass.
    runtime_->RunSeconds(0.5);
    clear(1);
    clear(0);
    drop.checkHui();
    EXPECT_NE(At(0, 0), nullptr);
    ASSERT_NE(At(1, 0), nullptr);
    EXPECT_EQ(At(1, 0)->candy.Key, "B");
}

}  // namespace
}  // namespace bonbon::testing
