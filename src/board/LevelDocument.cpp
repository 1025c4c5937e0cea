/*
 * Turns level JSON into a LevelData, stopping at the first problem. Small typed readers fetch
 * members and build the path used in messages; they throw a Failure, which the public entry point
 * turns into an error value. Read goes through the objectives, scores and spawn colours first and
 * the board last. The board pass is driven by a table of layer rules, and belt lines are checked
 * once all layers are stored.
 */
#include "board/LevelDocument.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "board/BeltLine.h"
#include "core/ItemCodes.h"
#include "core/TextSplit.h"
#include "engine/Log.h"
#include "engine/TextNumber.h"

namespace bonbon {
namespace {

using Json = nlohmann::ordered_json;  // members keep the order the file gives them

// The size messages in ReadBoard spell out "1 to 64", so a change here must be made there too.
constexpr int kMaxBoardSide = 64;

// Carries the finished message from any depth up to ReadLevelDocument, the one place that catches
// it.
struct Failure {
    std::string message;
};

// Being noreturn lets the value-returning readers end in a call to it without a return statement
// after it.
[[noreturn]] void Fail(const std::string& where, const std::string& problem) {
    throw Failure{where + ": " + problem};
}

// The reference points into the parsed document, so it is valid only while `root` in Read lives.
// `path` is empty for members of the root, which keeps a leading dot out of the message.
const Json& Member(const Json& object, const std::string& path, const char* name) {
    auto it = object.find(name);
    if (it == object.end()) Fail(path.empty() ? name : path + "." + name, "missing");
    return *it;
}

// The JSON library stores parsed non-negative integers as unsigned and negative ones as signed, so
// each branch needs its own bounds: 2147483647 passes, 2147483648 is out of range. A number
// written as 3.0 is a float and is refused as not an integer.
int AsInt(const Json& value, const std::string& where) {
    if (value.is_number_integer()) {
        // Unsigned and signed JSON integers both land here; anything outside 32 bits is refused.
        if (value.is_number_unsigned()) {
            auto u = value.get<unsigned long long>();
            if (u <= static_cast<unsigned long long>(std::numeric_limits<int>::max())) {
                return static_cast<int>(u);
            }
        } else {
            auto s = value.get<long long>();
            if (s >= std::numeric_limits<int>::min() && s <= std::numeric_limits<int>::max()) {
                return static_cast<int>(s);
            }
        }
        Fail(where, "integer out of range");
    }
    Fail(where, "must be an integer");
}

int IntMember(const Json& object, const std::string& path, const char* name) {
    return AsInt(Member(object, path, name), path.empty() ? name : path + "." + name);
}

// An integer or a string, as text.
std::string TextMember(const Json& object, const char* name) {
    // Either spelling gives the same text, so 1 and "1" both switch on `isOpenGuide`, while true
    // is refused.
    const Json& value = Member(object, "", name);
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_integer()) return value.dump();
    Fail(name, "must be an integer or a string");
}

const Json& ObjectMember(const Json& object, const std::string& path, const char* name) {
    const Json& value = Member(object, path, name);
    if (!value.is_object()) Fail(path.empty() ? name : path + "." + name, "must be an object");
    return value;
}

// Every member of an object of integers, in file order.
std::vector<LevelObject> IntObject(const Json& object, const std::string& where) {
    // An empty object gives an empty list and values may be zero or negative; callers that need
    // more check it themselves.
    std::vector<LevelObject> out;
    for (const auto& [key, value] : object.items()) {
        out.push_back({key, AsInt(value, where + "." + engine::QuoteInput(key))});
    }
    return out;
}

// A target names an item of the catalogue (a piece, blocker, multi-cell piece or cover) and
// asks for at least one of it.
void CheckTarget(const LevelObject& target, const std::string& where, const GameTables& tables) {
    const std::string member = where + "." + engine::QuoteInput(target.key);
    if (target.key.empty()) Fail(member, "empty key");
    // The catalogue lookup spans the item kinds together, unlike CheckCell, which looks only in
    // the table of one layer.
    if (!tables.htDataCache.contains(target.key)) Fail(member, "not an item key");
    if (target.value < 1) Fail(member, std::to_string(target.value) + " is below 1");
}

// Any name other than the two listed becomes C_5_SKILL, so an unknown name raises no error.
SkillType RemainSkillOf(std::string_view name) {
    if (name == "V_SKILL") return SkillType::V_SKILL;
    if (name == "H_SKILL") return SkillType::H_SKILL;
    return SkillType::C_5_SKILL;
}

// What a layer's cells must hold: how many fields are read, which table names field 0 and the
// marker that means "nothing here".
struct LayerRule {
    const char* name;
    Grid<std::string> LevelData::*grid;
    size_t fieldsRead;
    const DataTable GameTables::*table;
    const char* tableName;
    const char* noneMarker;  // nullptr: every cell names a row
};

// The pointers to members let one loop in ReadBoard fill and check each layer. The order here
// decides which layer's problem is reported first when several are bad.
const std::array<LayerRule, 6> kLayers = {{
    {"ice", &LevelData::ice, 2, &GameTables::dDataIce, "Ice", "X"},
    {"transfer", &LevelData::transfer, 2, &GameTables::dDataGameTransfer, "GameTransfer", "N"},
    {"sub", &LevelData::sub, 1, &GameTables::dDataGameSub, "GameSub", nullptr},
    {"barrier", &LevelData::barrier, 1, &GameTables::dDataGameBarrier, "GameBarrier", "N"},
    {"obj", &LevelData::obj, 4, &GameTables::dDataGameObj, "GameObj", "@"},
    {"top", &LevelData::top, 3, &GameTables::dDataGameTop, "GameTop", "@"},
}};

void CheckCell(const LayerRule& rule, const std::string& cell, const std::string& where,
               const GameTables& tables) {
    // The fields are views into `cell`, so they must not outlive it.
    auto fields = SplitView(cell, '#');
    // "a#b#" splits into a, b and an empty tail; the tail is not a field.
    size_t count = fields.size();
    // For "@#@#0#@#" the split gives five parts and the count becomes 4, just enough for the obj
    // layer. A lone empty field still counts, so the key check below can report it. Fields beyond
    // `fieldsRead` are accepted unread.
    if (count > 1 && fields.back().empty()) --count;
    if (count < rule.fieldsRead) {
        Fail(where, "'" + engine::QuoteInput(cell) + "' has " + std::to_string(count) +
                        " fields, " + std::to_string(rule.fieldsRead) + " are read");
    }
    const DataTable& table = tables.*rule.table;
    // The empty test comes first so that an empty key gets its own message. With a null marker, as
    // for sub, only a table row will do.
    auto checkKey = [&](std::string_view key, const char* fieldName, const char* marker) {
        if (key.empty()) Fail(where + " " + fieldName, "empty key");
        if ((marker != nullptr && key == marker) || table.Has(key)) return;
        Fail(where + " " + fieldName,
             "'" + engine::QuoteInput(key) + "' is not a " + rule.tableName + " key");
    };
    checkKey(fields[0], "field 0", rule.noneMarker);
    // Comparing the member pointer singles out the obj layer, the only one with rules for later
    // fields. The count check above guarantees that fields 1 and 3 exist.
    if (rule.grid == &LevelData::obj) {
        if (fields[1] != "@" && !engine::TryParseInt(fields[1])) {
            Fail(where + " field 1",
                 "'" + engine::QuoteInput(fields[1]) + "' is neither @ nor a number");
        }
        // Field 3 is looked up in the same table as field 0.
        checkKey(fields[3], "field 3", "@");
    }
}

// Size comes first, because each layer is measured against it. Bounding both sides before any grid
// is made also keeps the allocation small.
void ReadBoard(const Json& root, const GameTables& tables, LevelData& level) {
    const Json& board = ObjectMember(root, "", "board");
    const Json& size = ObjectMember(board, "board", "visibleSize");
    int width = IntMember(size, "board.visibleSize", "width");
    int height = IntMember(size, "board.visibleSize", "height");
    if (width < 1 || width > kMaxBoardSide) {
        Fail("board.visibleSize.width", std::to_string(width) + " is outside 1 to 64");
    }
    if (height < 1 || height > kMaxBoardSide) {
        Fail("board.visibleSize.height", std::to_string(height) + " is outside 1 to 64");
    }
    level.GribVisibleSize = {width, height};
    for (const LayerRule& rule : kLayers) {
        const std::string path = std::string("board.") + rule.name;
        const Json& rows = Member(board, "board", rule.name);
        if (!rows.is_array()) Fail(path, "must be an array of rows");
        // An exact match is required, since the loops below index rows and cells by the declared
        // size without further checks.
        if (rows.size() != static_cast<size_t>(height)) {
            throw Failure{path + " has " + std::to_string(rows.size()) +
                          " rows, visibleSize.height is " + std::to_string(height)};
        }
        Grid<std::string> grid(height, width);
        // `i` and `j` are file positions, and messages use them unchanged. Only the store flips
        // the row: with height 9, file row 0 becomes board row 8 and file row 8 becomes board row
        // 0.
        for (int i = 0; i < height; ++i) {
            const Json& row = rows[static_cast<size_t>(i)];
            const std::string rowPath = path + " row " + std::to_string(i);
            if (!row.is_array()) Fail(rowPath, "must be an array of cells");
            if (row.size() != static_cast<size_t>(width)) {
                throw Failure{rowPath + " has " + std::to_string(row.size()) +
                              " cells, visibleSize.width is " + std::to_string(width)};
            }
            for (int j = 0; j < width; ++j) {
                const Json& cell = row[static_cast<size_t>(j)];
                const std::string where = rowPath + " column " + std::to_string(j);
                if (!cell.is_string()) Fail(where, "must be a string");
                CheckCell(rule, cell.get<std::string>(), where, tables);
                // The file lists the top row first; row 0 of the board is the bottom.
                grid.Set(height - 1 - i, j, cell.get<std::string>());
            }
        }
        level.*rule.grid = std::move(grid);
    }
    // A belt line that never reaches its last cell could not be shifted.
    const DataTable& belts = tables.dDataGameTransfer;
    // Must follow the loop, because it needs the complete transfer layer in board coordinates. An
    // empty result from BuildBeltLine marks a line that does not reach its end.
    for (const BoardCell& first : BeltLineStarts(level.transfer, belts)) {
        if (BuildBeltLine(level.transfer, belts, first).empty()) {
            // Flips the board row back to the file's count: with height 9, board row 8 is reported
            // as row 0.
            Fail("board.transfer row " + std::to_string(height - 1 - first.row) + " column " +
                     std::to_string(first.col),
                 "belt line without end");
        }
    }
}

LevelData Read(std::string_view text, const GameTables& tables) {
    // The false argument turns parse exceptions off; bad text comes back as a discarded value,
    // which the next line reports as a Failure.
    Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) Fail("document", "not JSON");
    if (!root.is_object()) Fail("document", "must be a JSON object");

    LevelData level;
    level.LevelName = TextMember(root, "name");
    level.isOpenGuide = TextMember(root, "isOpenGuide") == "1";

    const Json& objective = ObjectMember(root, "", "Objective");
    level.iConfigMove = IntMember(objective, "Objective", "imove");
    if (level.iConfigMove < 1) Fail("Objective.imove", "must be at least 1");
    int kind = IntMember(objective, "Objective", "levelTpye");
    // Kinds 1 and 4 share the type COMMON and differ only in `bDIBAN`, so later tests for COMMON
    // hold for both.
    switch (kind) {
        case 1:
            level.levelTpye = LevelsType::COMMON;
            break;
        case 2:
            level.levelTpye = LevelsType::TIGER;
            break;
        case 3:
            level.levelTpye = LevelsType::WOLF;
            break;
        case 4:
            level.levelTpye = LevelsType::COMMON;
            level.bDIBAN = true;
            break;
        default:
            Fail("Objective.levelTpye", std::to_string(kind) + " is not a level kind (1 to 4)");
    }
    // A WOLF level never reads `target`, so its ObjTarget stays empty and the rule of at least one
    // target does not apply.
    if (level.levelTpye == LevelsType::WOLF) {
        level.wolfHp = IntMember(objective, "Objective", "wolfHp");
        level.wolfbout = IntMember(objective, "Objective", "wolfbout");
        level.ObjWolfSkill =
            IntObject(ObjectMember(objective, "Objective", "wolfskill"), "Objective.wolfskill");
        level.ObjWolfTarget =
            IntObject(ObjectMember(objective, "Objective", "wolftarget"), "Objective.wolftarget");
    } else {
        const Json& targets = Member(objective, "Objective", "target");
        if (!targets.is_array()) Fail("Objective.target", "must be an array of objects");
        for (size_t i = 0; i < targets.size(); ++i) {
            const std::string where = "Objective.target[" + std::to_string(i) + "]";
            if (!targets[i].is_object()) Fail(where, "must be an object");
            // One array element may hold several targets: [{"A": 10}, {"B": 5, "C": 3}] adds three
            // entries in that order. An empty element adds none, so [{}] ends in the "names no
            // target" failure below.
            for (auto& entry : IntObject(targets[i], where)) {
                CheckTarget(entry, where, tables);
                level.ObjTarget.push_back(entry);
            }
        }
        // A level with nothing to collect could never be won.
        if (level.ObjTarget.empty()) Fail("Objective.target", "names no target");
        // `targetPeople` is required for kinds 1 and 4, though it may be an empty object. TIGER
        // levels skip it.
        if (level.levelTpye == LevelsType::COMMON) {
            const Json& people = ObjectMember(objective, "Objective", "targetPeople");
            for (const auto& [key, value] : people.items()) {
                if (!value.is_string()) {
                    Fail("Objective.targetPeople." + engine::QuoteInput(key), "must be a string");
                }
                level.ObjTargetPeople.push_back({key, GetPeopleType(value.get<std::string>())});
            }
        }
    }
    // Required for each level kind, boss levels included; an empty object leaves the list empty.
    const Json& remain = ObjectMember(objective, "Objective", "RemainMoveChangeSkill");
    for (const auto& [key, value] : remain.items()) {
        level.RemainMoveChangeSkill.push_back(
            {RemainSkillOf(key), AsInt(value, "Objective.RemainMoveChangeSkill." + key)});
    }

    level.levelMasteryScore1 = IntMember(root, "", "levelMasteryScore1");
    level.levelMasteryScore2 = IntMember(root, "", "levelMasteryScore2");
    level.levelMasteryScore3 = IntMember(root, "", "levelMasteryScore3");
    level.iPandaScore = IntMember(root, "", "iPandaScore");
    level.gemSpawnChance = IntObject(ObjectMember(root, "", "gemSpawnChance"), "gemSpawnChance");
    if (level.gemSpawnChance.empty()) Fail("gemSpawnChance", "must name at least one colour");
    // Only the key is tested here; IntObject has already made sure that the value is an integer.
    for (const LevelObject& entry : level.gemSpawnChance) {
        // Refills draw candies from this pool: a special kind there would drop in ready-made.
        if (!IsPlainColour(entry.key)) {
            Fail("gemSpawnChance." + engine::QuoteInput(entry.key), "not a plain colour (A to F)");
        }
    }
    ReadBoard(root, tables, level);
    return level;
}

}  // namespace

// A name's place in the list is its enum value, so the list and SpritePeopleType must keep the
// same order: "penguin" is at index 4 and becomes penguin = 4. The match is exact, so "Dog" falls
// through to cow.
SpritePeopleType GetPeopleType(std::string_view sName) {
    static constexpr std::array<std::string_view, 10> kNames = {
        "cow",   "dog",   "elephant",  "leopard", "penguin",
        "hippo", "eagle", "crocodile", "owl",     "sloth"};
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == sName) return static_cast<SpritePeopleType>(i);
    }
    return SpritePeopleType::cow;
}

std::string CellField(std::string_view cell, size_t index) {
    // The empty tail after a closing '#' and a field past the end both read as "", so callers
    // cannot tell them apart.
    return FieldAt(cell, '#', index);
}

std::variant<LevelData, LevelDocumentError> ReadLevelDocument(std::string_view text,
                                                              const GameTables& tables) {
    // The level is built inside Read and returned only at its end, so a failure halfway drops the
    // partial result. Only Failure is caught; any other exception, such as running out of memory,
    // passes through to the caller.
    try {
        return Read(text, tables);
    } catch (const Failure& failure) {
        return LevelDocumentError{failure.message};
    }
}

}  // namespace bonbon
