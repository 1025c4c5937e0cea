/*
 * Loads the game's data tables and the movement configuration, then indexes and cross-checks them.
 * LocalStaticLoadData drives it all: the configuration first, then each slot of kLoadOrder through
 * LoadData, then initKeyCache and CheckConsistency, which read the filled tables and so must run
 * last. Faults in the data are logged and loading goes on, with empty tables or zeros standing in.
 * GameTableResources walks the same slot list, so the advertised names and the loaded ones cannot
 * drift apart.
 */
#include "core/GameTables.h"

#include <array>

#include <nlohmann/json.hpp>

#include "core/ItemCodes.h"
#include "engine/Log.h"
#include "engine/TextNumber.h"

namespace bonbon {
namespace {

// The table names in load order, with the member each fills.
struct Slot {
    // Appended verbatim to "Data/", so the spelling here, case included, must match the resource
    // and not the member.
    std::string_view name;
    DataTable GameTables::*table;
};

// A new table needs a row here and a higher count. A count above the number of rows leaves slots
// with a null member pointer, which the load loop would then apply.
constexpr std::array<Slot, 26> kLoadOrder = {{
    {"Level1", &GameTables::dDataLevel1},
    {"Level1_1", &GameTables::dDataLevel1_1},
    {"Level2", &GameTables::dDataLevel2},
    {"Level2_1", &GameTables::dDataLevel2_1},
    {"levelSelect", &GameTables::dDataLevelSelect},
    {"GameSub", &GameTables::dDataGameSub},
    {"Language", &GameTables::dDataLanguage},
    {"GameObj", &GameTables::dDataGameObj},
    {"Audio", &GameTables::dDataAudio},
    {"GameTop", &GameTables::dDataGameTop},
    {"GameBarrier", &GameTables::dDataGameBarrier},
    {"GamePush", &GameTables::dDataGamePush},
    {"GameActivity", &GameTables::dDataGameActivity},
    {"GameTransfer", &GameTables::dDataGameTransfer},
    {"Ice", &GameTables::dDataIce},
    {"skill", &GameTables::dDataSkill},
    {"MapBtnConf", &GameTables::dDataMapBtnConf},
    {"zhuanpan", &GameTables::dDataZhuanpan},
    {"WinStartReward", &GameTables::dDataWinStartReward},
    {"zhuanpanMoney", &GameTables::dDataZhuanpanMoney},
    {"Challenge", &GameTables::dDataChallenge},
    {"Sign", &GameTables::dDataSign},
    {"Signchina", &GameTables::dDataSignchina},
    {"GameGuide", &GameTables::dDataGameGuide},
    {"TreasureBox", &GameTables::dDataTreasureBox},
    {"AwardCatalogue", &GameTables::dDataAwardCatalogue},
}};

}  // namespace

std::vector<std::string> GameTableResources() {
    std::vector<std::string> names = {"Data/Config"};
    for (const Slot& slot : kLoadOrder)
        names.push_back("Data/" + std::string(slot.name));
    return names;
}

DataTable LoadData(const engine::Resources& resources, std::string_view sPath,
                   std::string_view sName, bool bwww, std::string_view wwwStr) {
    (void)sPath;
    std::string resource = "Data/" + std::string(sName);
    // With `bwww` set `resources` is never consulted; the name built from `sName` still goes along
    // to the parser.
    if (bwww) return ParseTable(wwwStr, resource);
    std::string problem;
    auto text = resources.LoadText(resource, &problem);
    if (!text) {
        engine::Log("DATA ERROR " + resource + ": table resource " + problem +
                    "; the table is empty");
        // The empty table has no rows, so a missing GameBarrier, for example, later also gets its
        // codes PDB and CO1 reported by CheckConsistency.
        return DataTable(resource);
    }
    return ParseTable(*text, resource);
}

void GameTables::LocalStaticLoadData(const engine::Resources& resources) {
    if (!isLoad) return;
    // Cleared before the work starts, so a resource that fails to load is not tried again by a
    // later call.
    isLoad = false;
    RunSystem = 1;
    isLocalPackage = false;
    LoadConfig(resources);
    for (const Slot& slot : kLoadOrder)
        this->*slot.table = LoadData(resources, "", slot.name, false, "");
    initKeyCache();
    CheckConsistency();
}

void GameTables::LoadConfig(const engine::Resources& resources) {
    // Reset first, because the early returns and any missing member rely on the zeros already
    // being there.
    MoveConfig = MoveToConfig{};
    const std::string resource = "Data/Config";
    auto text = resources.LoadText(resource);
    if (!text) {
        engine::Log("DATA ERROR " + resource + ": configuration missing; MoveToConfig is 0 0 0 0");
        return;
    }
    // The `false` turns parse exceptions off: malformed text gives a discarded value, which the
    // next condition tests first. That condition also asks contains() before indexing, since
    // operator[] on a mutable object would insert the absent member.
    auto document = nlohmann::json::parse(*text, nullptr, false);
    if (document.is_discarded() || !document.is_object() || !document.contains("MoveToConfig") ||
        !document["MoveToConfig"].is_object()) {
        engine::Log("DATA ERROR " + resource + ": no object MoveToConfig; MoveToConfig is 0 0 0 0");
        return;
    }
    const auto& move = document["MoveToConfig"];
    auto read = [&](const char* member, float& into) {
        if (!move.contains(member)) {
            engine::Log("DATA ERROR " + resource + ": MoveToConfig." + member + " missing");
            return;
        }
        const auto& value = move[member];
        // Each value is taken as text, whether the file wrote it quoted or not.
        std::string text = value.is_string() ? value.get<std::string>() : value.dump();
        // dump() would keep a string's quotes, hence the two ways above: "0.5" and 0.5 both arrive
        // here as 0.5.
        into = engine::ParseFloatOr(text, 0, resource + " MoveToConfig." + member);
    };
    read("fdelay1", MoveConfig.fdelay1);
    read("fdelay2", MoveConfig.fdelay2);
    read("fspeed1", MoveConfig.fspeed1);
    read("fspeed2", MoveConfig.fspeed2);
}

void GameTables::initKeyCache() {
    // Without this a second call would find its own earlier entries and report every key as a
    // duplicate.
    htDataCache.clear();
    struct Source {
        const DataTable* table;
        dDataType type;
        std::string_view name;
    };
    // A key in both GameBarrier and GameTop is indexed as dDataGameBarrier, and the log line names
    // dDataGameTop, the later table. GameSub stays out of the index; its floor code "E" is also a
    // piece code.
    const std::array<Source, 4> order = {{
        {&dDataGameObj, dDataType::dDataGameObj, "dDataGameObj"},
        {&dDataGameBarrier, dDataType::dDataGameBarrier, "dDataGameBarrier"},
        {&dDataIce, dDataType::dDataIce, "dDataIce"},
        {&dDataGameTop, dDataType::dDataGameTop, "dDataGameTop"},
    }};
    for (const Source& source : order) {
        for (const std::string& key : source.table->Keys()) {
            // The empty row after a table's final line feed is no item and no fault.
            if (key.empty()) continue;
            if (htDataCache.count(key) > 0) {
                // The first table's message has a space before the key, the others none.
                std::string line = "ERROR   " + std::string(source.name) + " key error for";
                // Comparing addresses works because `source` is a reference into `order`; a copy
                // would never match.
                if (&source == &order.front()) line += ' ';
                engine::Log(line + engine::QuoteInput(key));
                continue;
            }
            htDataCache.emplace(key, source.type);
        }
    }
    pieceRecords_.clear();
    for (const std::string& key : dDataGameObj.Keys()) {
        if (key.empty()) continue;
        // The values fill PieceRecord by position, so they must follow its field order; two
        // swapped flags would still compile.
        pieceRecords_.emplace(
            key,
            PieceRecord{dDataGameObj.Flag(key, "iscanmovedown"), dDataGameObj.Flag(key, "remove"),
                        dDataGameObj.Flag(key, "effectsub"), dDataGameObj.Flag(key, "effectround"),
                        dDataGameObj.Flag(key, "removebyeffect"), dDataGameObj.Int(key, "type"),
                        dDataGameObj.Flag(key, "move"), dDataGameObj.Flag(key, "shuffle"),
                        dDataGameObj.Flag(key, "hintRemove")});
    }
    // Emptied first so that a letter absent from a replaced GameObj table reads as no piece again.
    letterRecords_.fill(PieceRecord{});
    for (const auto& [key, record] : pieceRecords_) {
        // The same test as in Piece(), and the two must stay alike. "A" goes to slot 65; a lone
        // byte of 128 or more stays in the map only, and the unsigned cast keeps it from becoming
        // a negative index.
        if (key.size() == 1 && static_cast<unsigned char>(key[0]) < letterRecords_.size()) {
            letterRecords_[static_cast<unsigned char>(key[0])] = record;
        }
    }
}

void GameTables::CheckConsistency() {
    missingCodes_.clear();
    for (const DataTable* table : {&dDataGameObj, &dDataGameBarrier, &dDataGameSub}) {
        for (const std::string& key : table->Keys()) {
            const TableRow* row = table->Row(key);
            auto next = row->find("nextlevel");
            // A row passes when the column is absent, the value is empty or the target exists in
            // the same table.
            if (next == row->end() || next->second.empty() || table->Has(next->second)) continue;
            engine::Log("DATA ERROR " + table->FileName() + " row '" + engine::QuoteInput(key) +
                        "': nextlevel '" + engine::QuoteInput(next->second) +
                        "' is not a row of the table");
        }
    }
    for (const NamedItemCode& named : kNamedItemCodes) {
        const DataTable* table = nullptr;
        // There is no default case: a new ItemTable value needs its own case, or `table` is still
        // null at the Has call below.
        switch (named.table) {
            case ItemTable::GameObj:
                table = &dDataGameObj;
                break;
            case ItemTable::GameTop:
                table = &dDataGameTop;
                break;
            case ItemTable::GameBarrier:
                table = &dDataGameBarrier;
                break;
            case ItemTable::GameSub:
                table = &dDataGameSub;
                break;
        }
        if (table->Has(named.code)) continue;
        missingCodes_.emplace(named.code);
        engine::Log("DATA ERROR " + table->FileName() + ": item code '" + std::string(named.code) +
                    "' is missing; nothing creates it");
    }
}

}  // namespace bonbon
