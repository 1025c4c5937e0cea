/*
 * Turns level numbers and scroll offsets into map geometry. The constructor reads the button table
 * once into rows_, already converted to map units; InTile picks a row, OnMap raises it by the
 * level's tile, and ContentYForLevel derives the scroll offset that shows it. Apart from rows_,
 * nothing is kept between calls.
 */
#include "map/MapLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Ui.h"

namespace bonbon::map {
namespace {

// Screen pixels from the screen's top to the content's origin at content y 0: the map point
// at height h stands at 640 - contentY - h, so content y 0 shows heights -640 ... 640 and the
// player's button, placed 200 above content, shows in the lower middle.
constexpr float kOriginFromTop = engine::kScreenHeight / 2;

}  // namespace

int ClampPassed(int passed) {
    return std::clamp(passed, 0, kLevelMax);
}

std::string TilePicture(int tile) {
    return "Pictures/map/map" + std::to_string(std::clamp(tile, 0, kMapSize - 1) + 1);
}

std::string ButtonPicture(int kind, bool reached) {
    if (kind < 1 || kind > kButtonKinds) kind = 1;
    return "Pictures/map/btn" + std::to_string(kind) + (reached ? "_reached" : "_locked");
}

MapLayout::MapLayout(const DataTable& buttonTable) {
    bool logged = false;
    for (int k = 1; k <= kMapSize; ++k) {
        const std::string key = std::to_string(k);
        if (!buttonTable.Has(key)) {
            if (!logged) {
                engine::Log(buttonTable.FileName() + ": no row " + key +
                            "; its buttons stand at the tile's centre");
            }
            logged = true;
            rows_[k] = {0.0f, kTileHeight / 2};
            continue;
        }
        // Moves the origin from the picture's top left to the tile's bottom centre: a table entry
        // of x 500, y 300 becomes (140, 980).
        rows_[k] = {static_cast<float>(buttonTable.Int(key, "x")) - kTileWidth / 2,
                    kTileHeight - static_cast<float>(buttonTable.Int(key, "y"))};
    }
}

engine::Vec2 MapLayout::InTile(int level) const {
    // The 52 rows cover four tiles of 13 buttons and then repeat, so level 53 on tile 4 reuses row
    // 1. Levels 52 and 104 leave remainder 0 and take row 52.
    const int row = level % kMapSize;
    return rows_[row == 0 ? kMapSize : row];
}

engine::Vec2 MapLayout::OnMap(int level) const {
    const engine::Vec2 p = InTile(level);
    return {p.x, p.y + kTileHeight * static_cast<float>(TileOfLevel(level))};
}

int CurrentLevel(int passed, bool walkPending) {
    passed = ClampPassed(passed);
    if (passed >= kLevelMax) return kLevelMax;
    // With nothing passed there is no button to walk from, so level 1 is current even while a walk
    // is pending.
    return walkPending && passed > 0 ? passed : passed + 1;
}

int LevelKind(const DataTable& levelSelect, int level, bool variant) {
    if (level == 417 || level == 471) return 1;
    std::string key = std::to_string(level);
    if (variant && levelSelect.Has(key + "_1")) key += "_1";
    if (!levelSelect.Has(key)) return 1;
    return std::max(1, levelSelect.Int(key, "type"));
}

bool UsesVariant(int level, int level10Type, int levelType) {
    return (level <= 25 && level10Type == 2) || (level >= 26 && level <= 100 && levelType == 2);
}

float ContentYForLevel(const MapLayout& layout, int passed) {
    passed = ClampPassed(passed);
    if (passed < 7) return ContentYBottom();
    const int tile = TileOfLevel(passed);
    const float y = std::trunc(layout.InTile(passed).y);
    // With passed 20 and its button 500 up tile 1, this gives -1280 - 200 - 500 = -1980, and
    // ScreenY puts the button at 840, 200 below the middle. ContentYTop is the clamp's lower bound
    // because content y falls as the map scrolls up.
    return std::clamp(-kTileHeight * static_cast<float>(tile) - 200.0f - y, ContentYTop(),
                      ContentYBottom());
}

int StartTile(int passed) {
    passed = ClampPassed(passed);
    return passed < 7 ? 0 : TileOfLevel(passed);
}

float ContentYBottom() {
    return -kOriginFromTop;
}

float ContentYTop() {
    return -(kTileHeight * kMapSize - kOriginFromTop);
}

float ScreenY(float mapY, float contentY) {
    return kOriginFromTop - contentY - mapY;
}

}  // namespace bonbon::map
