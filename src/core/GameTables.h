// Every data table of the game, loaded once at start-up, the key index over the four board-item
// tables and the movement configuration. Owned by DataManager (its `tables` member); the boot
// screen calls LocalStaticLoadData, everything else only reads. The meaning of each column
// belongs to the code that reads it; this file only loads, indexes and checks consistency:
// every non-empty `nextlevel` names a row of its own table and every code the program names
// (ItemCodes.h) exists. A missing code is logged once and IsMissingCode answers for it, so
// whatever would create it can skip it.
#pragma once

#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/DataTable.h"
#include "engine/Resources.h"

namespace bonbon {

// Which of the four item tables holds an item key.
enum class dDataType { dDataGameObj = 0, dDataGameBarrier = 1, dDataIce = 2, dDataGameTop = 3 };

// The "Y" flags of a GameObj row that the board rules ask for every cell they walk, read once
// when the key index is built. An unknown key has every flag off, as the table reads it.
struct PieceRecord {
    bool iscanmovedown = false;   // the piece falls
    bool remove = false;          // the piece can be matched away
    bool effectsub = false;       // its removal hits the blocker of its cell
    bool effectround = false;     // removed by a match, it hits its four neighbours
    bool removebyeffect = false;  // a match next to it hits it
    int type = 0;                 // kind number (colours 1-6; the neighbour-hit rules read it)
    bool move = false;            // the player may drag the piece
    bool shuffle = false;         // the piece takes part in a shuffle
    bool hintRemove = false;      // a match next to it removes it (hints prefer such swaps)
};

// Values of the configuration's "MoveToConfig" (no behaviour depends on them).
struct MoveToConfig {
    float fdelay1 = 0;
    float fdelay2 = 0;
    float fspeed1 = 0;
    float fspeed2 = 0;
};

// Reads a table: the resource "Data/" + sName, or the text `wwwStr` when `bwww` is set (text
// obtained elsewhere). `sPath` is not used. A missing resource gives an empty table and a line.
DataTable LoadData(const engine::Resources& resources, std::string_view sPath,
                   std::string_view sName, bool bwww, std::string_view wwwStr);

// The resource names ("Data/Level1", ...) of the configuration and of every table, in load order:
// what a data folder must hold for the game to start.
std::vector<std::string> GameTableResources();

struct GameTables {
    DataTable dDataLevel1, dDataLevel1_1, dDataLevel2, dDataLevel2_1, dDataLevelSelect;
    DataTable dDataGameSub, dDataLanguage, dDataGameObj, dDataAudio, dDataGameTop;
    DataTable dDataGameBarrier, dDataGamePush, dDataGameActivity, dDataGameTransfer, dDataIce;
    DataTable dDataSkill, dDataMapBtnConf, dDataZhuanpan, dDataWinStartReward;
    DataTable dDataZhuanpanMoney, dDataChallenge, dDataSign, dDataSignchina, dDataGameGuide;
    DataTable dDataTreasureBox, dDataAwardCatalogue;

    std::map<std::string, dDataType, std::less<>> htDataCache;  // item key -> its table
    MoveToConfig MoveConfig;
    bool isLoad = true;          // true until the tables have been loaded once
    int RunSystem = 0;           // run mode, 1 once loaded
    bool isLocalPackage = true;  // false once loaded

    // Loads the configuration and all tables in their fixed order, then builds the key index and
    // checks consistency. Runs once; later calls do nothing.
    void LocalStaticLoadData(const engine::Resources& resources);

    // Builds htDataCache from GameObj, GameBarrier, Ice and GameTop, in that order; an empty key
    // or one already indexed is logged and skipped (the first occurrence wins). Also reads the
    // piece records of GameObj: whoever replaces that table calls this again.
    void initKeyCache();

    // The piece record of a GameObj key (all flags off for a key without a row).
    const PieceRecord& Piece(std::string_view key) const {
        if (key.size() == 1 && static_cast<unsigned char>(key[0]) < letterRecords_.size()) {
            return letterRecords_[static_cast<unsigned char>(key[0])];
        }
        auto it = pieceRecords_.find(key);
        return it == pieceRecords_.end() ? kNoPiece : it->second;
    }

    // True when the program names this code but the data set lacks it.
    bool IsMissingCode(std::string_view code) const { return missingCodes_.count(code) > 0; }

    // The `nextlevel` of a row: the key it turns into, or "" when it has none or names no row of
    // its own table (reported at load; such a piece is then removed like any other).
    std::string NextLevel(const DataTable& table, std::string_view key) const {
        std::string next = table.Text(key, "nextlevel");
        return table.Has(next) ? next : std::string();
    }

  private:
    void LoadConfig(const engine::Resources& resources);
    void CheckConsistency();

    std::set<std::string, std::less<>> missingCodes_;
    std::unordered_map<std::string, PieceRecord, TextHash, std::equal_to<>> pieceRecords_;
    // The records of the one-letter keys again, by their letter (all flags off where no such
    // key has a row): the plain colours fill most of a board, and the move searches and the
    // matcher ask for a record on every cell they read.
    std::array<PieceRecord, 128> letterRecords_{};
    static inline const PieceRecord kNoPiece{};
};

}  // namespace bonbon
