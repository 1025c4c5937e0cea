/*
 * Builds a level's objective line by choosing its table row and filling a language template with
 * the row's number.
 */
#include "shell/ObjectiveText.h"

#include "core/DataManager.h"
#include "engine/Log.h"
#include "shell/ShellState.h"

namespace bonbon {
namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search resumes after the inserted text, so a replacement is not scanned again. An empty
    // from would never end the loop.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

std::string ObjectiveRowKey(int level) {
    DataManager& dm = DataManager::Get();
    // Levels up to 25 follow one profile key and 26 to 100 the other; from 101 on there is no
    // variant. Level 30 with DB_Level_Type 2 gives "30_1".
    const bool variant = (level <= 25 && dm.GetDBKey("DB_Level_10_Type", 0) == 2) ||
                         (level > 25 && level < 101 && dm.GetDBKey("DB_Level_Type", 0) == 2);
    return std::to_string(level) + (variant ? "_1" : "");
}

std::string ObjectiveText(int level) {
    const DataTable& table = DataManager::Get().tables.dDataLevelSelect;
    const std::string key = ObjectiveRowKey(level);
    if (!table.Has(key)) {
        engine::LogOnce("levelSelect " + key,
                        "levelSelect: level " + key + " has no objective row");
        return {};
    }
    const int type = table.Int(key, "type");
    std::string text = Shell().language.Text("Level_Type_" + std::to_string(type));
    ReplaceAll(text, "%s", std::to_string(table.Int(key, "iNumber")));
    ReplaceAll(text, "BR", "\n");
    return text;
}

}  // namespace bonbon
