/*
 * Feeds small inline tables to ParseTable and checks what the typed accessors, the key index and
 * the piece records make of them. A table's text is a description line, a header line and then
 * rows keyed by their first field. Faults do not stop a load: they are logged and a default is
 * returned, so most tests hold an engine::LogCapture while the fault occurs and count its lines.
 * GameTables needs initKeyCache after its tables are filled, because the index and the piece
 * records are built there.
 */
#include <gtest/gtest.h>

#include "core/DataTable.h"
#include "core/GameTables.h"
#include "core/TextSplit.h"
#include "engine/Log.h"

namespace bonbon {
namespace {

// One table text with a single cell to look up in it, plus the row and error counts that parsing
// must give.
struct ParseCase {
    const char* name;
    const char* text;
    const char* key;
    const char* column;
    const char* value;  // nullptr: the column is absent from the row
    int rows;           // rows in the table, the empty-key row after the last line feed included
    int errors;         // DATA ERROR lines
};

// The last field of a line is dropped, in the header and in rows alike. With the header
// "key,type,shape" and the row "A,1,1", only type is stored, which is why most texts here end in a
// spare field or comma. A row shorter than the header is no error; a longer one is.
TEST(DataTableTest, ParsesLinesAndFields) {
    const ParseCase cases[] = {
        {"fourth fields discarded", "desc\nkey,type,shape,extra\nA,1,1,x\n", "A", "shape", "1", 2,
         0},
        {"header's last field is no column", "desc\nkey,type,shape,extra\nA,1,1,x\n", "A", "extra",
         nullptr, 2, 0},
        {"two fields store no columns", "desc\nkey,type,x\nB,2\n", "B", "type", nullptr, 2, 0},
        {"carriage return never reaches a value", "desc\r\nkey,type,x\r\nA,1,\r\nB\r\n", "A",
         "type", "1", 3, 0},
        {"key of a one-field line", "desc\r\nkey,type,x\r\nB\r\n", "B", "type", nullptr, 2, 0},
        {"last line without line feed", "desc\nkey,type,x\nA,5,", "A", "type", "5", 1, 0},
        {"plain LF loses the last column", "desc\nkey,type,shape\nA,1,1\n", "A", "shape", nullptr,
         2, 0},
        {"first duplicate wins", "desc\nkey,type,x\nA,1,\nA,2,\n", "A", "type", "1", 2, 1},
        {"longer row drops extras", "desc\nkey,type,x\nA,1,2,3,\n", "A", "type", "1", 2, 1},
        {"no header", "desc only", "A", "type", nullptr, 0, 1},
        {"empty value kept", "desc\nkey,type,shape,x\nA,,3,\n", "A", "type", "", 2, 0},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        DataTable table = ParseTable(c.text, "Data/T");
        EXPECT_EQ(static_cast<int>(table.Size()), c.rows);
        EXPECT_EQ(log.Count("DATA ERROR Data/T"), c.errors);
        const TableRow* row = table.Row(c.key);
        // A table without a header has no rows, so there is no cell to look at.
        if (c.rows == 0) continue;
        ASSERT_NE(row, nullptr);
        auto it = row->find(c.column);
        // An absent column has no entry in the row at all, unlike an empty field, which is stored
        // as an empty string.
        if (c.value == nullptr) {
            EXPECT_EQ(it, row->end());
        } else {
            ASSERT_NE(it, row->end());
            EXPECT_EQ(it->second, c.value);
        }
    }
}

TEST(DataTableTest, ErrorLinesNameFileAndLine) {
    engine::LogCapture log;
    DataTable table = ParseTable("d\nkey,type,x\nA,1,\nA,2,\nB,1,2,3,\n", "Data/GameObj");
    EXPECT_TRUE(log.Contains("DATA ERROR Data/GameObj line 4: duplicate key 'A'"));
    EXPECT_TRUE(log.Contains("DATA ERROR Data/GameObj line 5: row 'B' has 5 fields"));
    EXPECT_EQ(table.Text("B", "type"), "1");
    // Outside input is quoted cut short, so one huge key cannot flood the log.
    const std::string longKey(100, 'K');
    // Both rows need the same long key, since it is the duplicate message that quotes it; 80 of
    // its 100 bytes are kept.
    ParseTable("d\nkey,type,x\n" + longKey + ",1,\n" + longKey + ",2,\n", "Data/Q");
    EXPECT_TRUE(log.Contains("duplicate key '" + std::string(80, 'K') + "... (100 bytes)'"));
}

TEST(DataTableTest, MissingColumnReadsEmptyAndLogsOncePerColumn) {
    DataTable table = ParseTable("d\nkey,type,x\nA,7,\nB,x,\nC,+-5,\nD,+5,\n", "Data/T");
    engine::LogCapture log;
    // Three reads, over two rows and three accessors, share one log line for the missing column.
    EXPECT_EQ(table.Text("A", "nextlevel"), "");
    EXPECT_EQ(table.Int("B", "nextlevel"), 0);
    EXPECT_FALSE(table.Flag("A", "nextlevel"));
    EXPECT_EQ(log.Count("column 'nextlevel' missing"), 1);
    EXPECT_EQ(table.Int("A", "type"), 7);
    EXPECT_EQ(table.Int("B", "type"), 0);
    // The repeated read checks that a bad value is logged once. The different bad value '+-5' in
    // the same column still gets its own line below.
    EXPECT_EQ(table.Int("B", "type"), 0);
    EXPECT_EQ(log.Count("DATA ERROR Data/T.type: 'x' is not a number"), 1);
    EXPECT_EQ(table.Int("C", "type"), 0);  // one sign at most
    EXPECT_EQ(log.Count("DATA ERROR Data/T.type: '+-5' is not a number"), 1);
    EXPECT_EQ(table.Int("D", "type"), 5);
    EXPECT_EQ(table.Text("Z", "type"), "");  // a missing row is the caller's question
}

TEST(DataTableTest, KeyIndexLogsDuplicatesAndSkipsTheEmptyKeyQuietly) {
    GameTables tables;
    tables.dDataGameObj = ParseTable("d\nkey,type,x\nA,1,\nPDB,1,\n", "Data/GameObj");
    tables.dDataGameBarrier = ParseTable("d\nkey,type,x\nPDB,1,\n", "Data/GameBarrier");
    tables.dDataIce = ParseTable("d\nkey,type,x\nI4,1,\n", "Data/Ice");
    tables.dDataGameTop = ParseTable("d\nkey,type,x\nT,1,\n", "Data/GameTop");
    engine::LogCapture log;
    tables.initKeyCache();
    // Every table ends in a line feed: its empty last row is no item and no fault.
    EXPECT_EQ(log.Count("key error for"), 1);
    EXPECT_TRUE(log.Contains("ERROR   dDataGameBarrier key error forPDB"));
    // The key stays with the table indexed first, and the later table is the one named in the
    // error.
    EXPECT_EQ(tables.htDataCache.at("PDB"), dDataType::dDataGameObj);
    EXPECT_EQ(tables.htDataCache.count(""), 0u);
}

// Swaps the table twice and rebuilds with initKeyCache each time, so that a record left over from
// the earlier table would show up as a flag that is still on.
TEST(DataTableTest, PieceRecordsFollowTheTableTheKeyIndexWasBuiltFrom) {
    GameTables tables;
    tables.dDataGameObj =
        ParseTable("d\nkey,iscanmovedown,remove,x\nA,Y,N,\nROCK,N,Y,\nB,Y,Y,\n", "Data/GameObj");
    tables.initKeyCache();
    EXPECT_TRUE(tables.Piece("A").iscanmovedown);
    EXPECT_TRUE(tables.Piece("B").remove);
    EXPECT_FALSE(tables.Piece("A").remove);
    EXPECT_FALSE(tables.Piece("ROCK").iscanmovedown);
    EXPECT_TRUE(tables.Piece("ROCK").remove);
    EXPECT_FALSE(tables.Piece("Z").iscanmovedown);  // no row: every flag off
    tables.dDataGameObj = ParseTable("d\nkey,iscanmovedown,remove,x\nA,N,Y,\n", "Data/GameObj");
    tables.initKeyCache();
    EXPECT_FALSE(tables.Piece("A").iscanmovedown);
    EXPECT_FALSE(tables.Piece("ROCK").remove);
    EXPECT_FALSE(tables.Piece("B").remove) << "a one-letter key the new table lacks";
    // The copy is taken before the next rebuild empties the original's records; if the two shared
    // storage, copy.Piece would lose its flag as well.
    const GameTables copy = tables;
    tables.dDataGameObj = ParseTable("d\nkey,iscanmovedown,remove,x\n", "Data/GameObj");
    tables.initKeyCache();
    EXPECT_TRUE(copy.Piece("A").remove) << "a copy keeps the records it was made with";
    EXPECT_FALSE(tables.Piece("A").remove);
}

TEST(DataTableTest, FieldAtCutsLikeSplitView) {
    for (const char* text : {"", "a", "a#b", "#", "a##b#", "##"}) {
        const auto pieces = SplitView(text, '#');
        // Runs one index past the last piece on purpose: "a#b" has pieces 0 and 1, and FieldAt
        // must answer index 2 with an empty string.
        for (size_t index = 0; index <= pieces.size(); ++index) {
            const std::string expected =
                index < pieces.size() ? std::string(pieces[index]) : std::string();
            EXPECT_EQ(FieldAt(text, '#', index), expected) << text << " " << index;
        }
    }
}

TEST(DataTableTest, MissingResourcesAndConfigGiveEmptyTablesAndZeros) {
    engine::Resources nowhere("/nonexistent-bonbon-data");
    GameTables tables;
    engine::LogCapture log;
    tables.LocalStaticLoadData(nowhere);
    // isLoad stays false after a failed load, yet the second call below is silent, so the flag
    // does not tell whether loading was already tried.
    EXPECT_FALSE(tables.isLoad);
    EXPECT_EQ(tables.RunSystem, 1);
    EXPECT_EQ(log.Count("table resource missing"), 26);
    EXPECT_TRUE(log.Contains("DATA ERROR Data/Config: configuration missing"));
    EXPECT_EQ(tables.MoveConfig.fspeed2, 0.0f);
    EXPECT_TRUE(tables.IsMissingCode("PDB"));
    log.Clear();
    tables.LocalStaticLoadData(nowhere);  // loading never runs twice
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace bonbon
