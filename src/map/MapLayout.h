// MapLayout: the fixed geometry of the level map as plain rules: which tile a level stands on,
// where its button sits (from the "MapBtnConf" table), which picture a tile and a button show,
// which level is current, and where the scrolled content stands to show a level. Pure functions
// and one small table a test builds from a few rows; the map's scene objects only ask it.
//
// Map units: a tile is 720 x 1280, tile i starts 1280 x i above tile 0, y grows upwards from the
// bottom of tile 0, x from the tile's centre. Content y is the scroll offset the map keeps:
// 0 and below, more negative the higher the player has scrolled.
#pragma once

#include <array>
#include <string>

#include "core/DataTable.h"
#include "engine/Geometry.h"

namespace bonbon::map {

inline constexpr int kButtonsPerTile = 13;
inline constexpr int kMapSize = 52;    // tiles; 663 levels need 51, the last shows the clouds
inline constexpr int kLevelMax = 663;  // last level
inline constexpr float kTileWidth = 720.0f;
inline constexpr float kTileHeight = 1280.0f;
inline constexpr int kButtonKinds = 9;  // button pictures per style, kinds 1 ... 9

// The player's level P clamped to 0 ... 663 (a profile value outside it must not index past
// the tables).
int ClampPassed(int passed);

// Tile of level L (1-based): (L - 1) / 13.
constexpr int TileOfLevel(int level) {
    return (level - 1) / kButtonsPerTile;
}

// Resource name of tile i's picture: every tile has its own scene of the journey.
std::string TilePicture(int tile);

// Button picture of `kind` in the reached or the not-reached style; a kind outside 1 ... 9
// shows kind 1.
std::string ButtonPicture(int kind, bool reached);

class MapLayout {
  public:
    // Reads rows "1" ... "52" of `buttonTable` (columns "x", "y": picture pixels, y from the
    // top); a missing row places its buttons at the tile's centre, logged once.
    explicit MapLayout(const DataTable& buttonTable);

    // Button position of level L inside its tile: row (L mod 52, 0 read as 52) as
    // (x - 360, 1280 - y).
    engine::Vec2 InTile(int level) const;
    // Button position of level L on the whole map.
    engine::Vec2 OnMap(int level) const;

  private:
    std::array<engine::Vec2, kMapSize + 1> rows_{};  // entry 0 unused
};

// The level whose button is current: P + 1, or P while its unlock walk is still to come; 663
// once everything is passed.
int CurrentLevel(int passed, bool walkPending);

// The kind of level L's button: the "type" of row L (or "L_1" when `variant`) of the level-select
// table, kind 1 for levels 417 and 471 and when the row is missing.
int LevelKind(const DataTable& levelSelect, int level, bool variant);

// Whether level L plays its variant file ("_1"): L <= 25 and "DB_Level_10_Type" = 2, or
// 26 <= L <= 100 and "DB_Level_Type" = 2.
bool UsesVariant(int level, int level10Type, int levelType);

// The content y that shows level P's button a little below the screen's middle.
float ContentYForLevel(const MapLayout& layout, int passed);
// The tile the map opens around for player level P: tile 0 below level 7, else level P's.
int StartTile(int passed);

// Scroll limits of the content y: the bottom of tile 0 at the bottom of the screen, the top of
// the last tile at its top.
float ContentYBottom();
float ContentYTop();

// Screen y (layout pixels, y down) of map height `mapY` at content y `contentY`.
float ScreenY(float mapY, float contentY);

}  // namespace bonbon::map
