/*
 * Loads a level in two stages: the text is fetched and parsed into local values first, and the
 * commit then writes them to the LevelManager instance, the DataManager board state and the
 * profile keys. ResetAttempt opens the commit, because later lines fill several fields it clears.
 * The tutorial reader returns its lists instead of storing them, so it serves both the load and
 * duquLevel. The cell accessors share no state.
 */
#include "board/LevelManager.h"

#include "board/LevelDocument.h"
#include "core/DataManager.h"
#include "core/TextSplit.h"
#include "engine/Log.h"

namespace bonbon {
namespace {

const engine::Clock& DeviceClock() {
    static const engine::SystemClock clock;
    return clock;
}

}  // namespace

const engine::Clock& LevelManager::GetClock() const {
    return clock_ != nullptr ? *clock_ : DeviceClock();
}

// Replacing the pointer destroys the old instance, so references kept from Get() dangle
// afterwards. A clock set with SetClock is lost, while OnDelPower and isLocalDataLeve are static
// and survive.
void LevelManager::Reset() {
    instance_ = std::make_unique<LevelManager>();
}

void LevelManager::ResetAttempt() {
    LevelScore = 0;
    iStarResult = 0;
    isPlayTipWinUI = false;
    bBuySetup = true;
    bBuySetupOne = 0;
    videoSetup = 0;
    bPowerFlag = true;
    bPower = true;
    bLose = true;
    ifiveadd = addnum = AllTargetNum = RemoveTargetNum = 0;
    LoseTargetNum1 = LoseTargetNum2 = LoseTargetNum3 = LoseTargetNum4 = 0;
    iAllTarget = 0;
    isSingleRoom = false;
    // The load appends six entries, so without this clear a second load would leave twelve.
    gemSpawnChanceAll.clear();
    BoardRunState& board = DataManager::Get().board;
    board.bRateUsUIOpen = false;
    board.NowPanda = false;
    board.isPanda = false;
    board.iPandaCount = 0;
    board.isGuideOpen = false;
    board.isWinFlag = false;
    board.isLevelStart = false;
}

LevelManager::TutorialLists LevelManager::ReadTutorialColumns(std::string_view strLevel) {
    TutorialLists lists;
    const GameTables& tables = DataManager::Get().tables;
    const DataTable* table = nullptr;
    if (strLevel == "1") table = &tables.dDataLevel1;
    if (strLevel == "1_1") table = &tables.dDataLevel1_1;
    if (strLevel == "2") table = &tables.dDataLevel2;
    if (strLevel == "2_1") table = &tables.dDataLevel2_1;
    if (table == nullptr) return lists;
    // Rows "1" to "9" give the colours of columns 0 to 8; a missing row is a column without
    // a script.
    for (size_t k = 1; k <= lists.size(); ++k) {
        const TableRow* row = table->Row(std::to_string(k));
        if (row == nullptr) continue;
        auto col = row->find("col");
        if (col == row->end()) continue;
        for (std::string_view colour : SplitView(col->second, '|')) {
            if (colour.empty()) continue;
            if (!tables.dDataGameObj.Has(colour)) {
                // The key holds the file name and the colour but not the row, so the same bad
                // colour in two rows of a file shares one key.
                engine::LogOnce(table->FileName() + "\x1f" + std::string(colour),
                                "DATA ERROR " + table->FileName() + " row " + std::to_string(k) +
                                    ": colour '" + engine::QuoteInput(colour) +
                                    "' is not a GameObj key; dropped");
                continue;
            }
            lists[k - 1].emplace_back(colour);
        }
    }
    return lists;
}

void LevelManager::duquLevel(std::string_view strLevel) {
    DataManager::Get().board.tutorialLevel = ReadTutorialColumns(strLevel);
}

// The test is needed because calling an empty std::function throws std::bad_function_call.
void LevelManager::delPower(int count) {
    if (OnDelPower) OnDelPower(count);
}

bool LevelManager::LoadLevelData(bool bwww, std::string_view swwwstr) {
    DataManager& dm = DataManager::Get();
    const int level = dm.board.iSelectNowLv;
    const std::string levelText = std::to_string(level);
    auto fail = [&](const std::string& message) {
        lastError_ = message;
        engine::Log("level file error lv" + levelText + ": " + message);
        return false;
    };

    // The loose text goes through the same function again with bwww true, which skips this branch
    // and the resource read, so the recursion is one step deep and both sources share the checks
    // and the commit.
    if (isLocalDataLeve && !bwww) {
        const std::string loose = "Data/level/lv" + levelText + ".txt";
        std::string problem;
        auto text = dm.resources->LoadText(loose, &problem);
        if (!text) return fail(loose + ": " + problem);
        engine::LogDebug(*text);
        return LoadLevelData(true, *text);
    }

    // The variant choice. Its profile writes wait until the document has proved sound.
    std::string name = "lv" + levelText;
    int levelType = dm.GetDBKey("DB_Level_Type", 0);
    const bool drawLevelType = levelType == 0;
    if (drawLevelType) levelType = dm.random.Range(1, 3);
    // Level 10 gives "lv10_1" for every type, level 50 gives "lv50_1" only for type 2, and level
    // 101 gives "lv101". The two ranges do not overlap, so the suffix is added at most once.
    if (level >= 26 && level <= 100 && levelType == 2) name += "_1";
    if (level < 26) name += "_1";
    TutorialLists tutorial;
    // "DB_Level_10_Type" is always 2, which selects the "_1" tutorial tables.
    if (level < 3) tutorial = ReadTutorialColumns(levelText + "_1");

    std::string text(swwwstr);
    if (!bwww) {
        const std::string resource = "Data/level/" + name;
        std::string problem;
        auto loaded = dm.resources->LoadText(resource, &problem);
        if (!loaded) return fail(resource + ": " + problem);
        text = std::move(*loaded);
    }
    auto read = ReadLevelDocument(text, dm.tables);
    if (auto* error = std::get_if<LevelDocumentError>(&read)) return fail(error->message);
    lastError_.clear();

    // Commit.
    ResetAttempt();
    const engine::Clock& clock = GetClock();
    const std::string dayKey = "FB_levelnum" + engine::FormatCivil(clock.LocalNow(), "yyyyMMdd");
    dm.SaveDBKey(dayKey, dm.GetDBKey(dayKey, 0) + 1);
    if (dm.GetDBKey("DB_Level_10_Type", 0) != 2) dm.SaveDBKey("DB_Level_10_Type", 2);
    if (drawLevelType) dm.SaveDBKey("DB_Level_Type", levelType);
    dm.board.tutorialLevel = std::move(tutorial);

    // The cast assigns only the LevelData part, leaving LevelManager's own fields such as
    // lastError_ and clock_ alone. It must precede the lines that read iConfigMove and ObjTarget,
    // which belong to the new level data.
    static_cast<LevelData&>(*this) = std::move(std::get<LevelData>(read));
    iNowMove = iConfigMove;
    ilevelMove = iConfigMove;
    dm.board.SkillRow = -1;
    dm.board.SkillCol = -1;
    dm.board.bRetryAdd2Skill = false;
    // With the flag at 1 and level 12 passed, loading 12 sets isreplay to false and loading 13
    // sets it to true. With any other flag value the earlier isreplay stays.
    if (dm.GetDBKey("FB_isreplay", 0) == 1) {
        dm.board.isreplay = true;
        if (level <= dm.GetDBKey("DB_iNowPassLevelID", 0)) dm.board.isreplay = false;
    }
    iAllTarget = static_cast<int>(ObjTarget.size());
    isSingleRoom = iAllTarget == 1;
    for (const char* colour : {"A", "B", "C", "D", "E", "F"})
        gemSpawnChanceAll.push_back({colour, 1});
    iLevelIndex = level;
    isNetLoadOver = true;
    dm.board.bLoseTip = false;
    delPower(1);
    return true;
}

// The key accessors for obj, sub, top and ice all read field 0, and nothing here checks the layer,
// so the caller must pass a cell from the matching layer.
std::string LevelManager::GetObjKeyByID(std::string_view cell) {
    return CellField(cell, 0);
}
std::string LevelManager::GetObjCreateSkillByID(std::string_view cell) {
    return CellField(cell, 1);
}
std::string LevelManager::GetObjPicByID(std::string_view cell) {
    return CellField(cell, 2);
}
std::string LevelManager::GetObjCreateCandy(std::string_view cell) {
    return CellField(cell, 3);
}
std::string LevelManager::GetSubKeyByID(std::string_view cell) {
    return CellField(cell, 0);
}
std::string LevelManager::GetTopKeyByID(std::string_view cell) {
    return CellField(cell, 0);
}
std::string LevelManager::GetTopIndexByID(std::string_view cell) {
    return CellField(cell, 1);
}
std::string LevelManager::GetTopTransferByID(std::string_view cell) {
    return CellField(cell, 2);
}
std::string LevelManager::GetIceKeyByID(std::string_view cell) {
    return CellField(cell, 0);
}
std::string LevelManager::GetIceTpyeByID(std::string_view cell) {
    return CellField(cell, 1);
}

}  // namespace bonbon
