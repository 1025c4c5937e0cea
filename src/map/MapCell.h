// MapCell: one of the six tile slots of the map, and MapBtn, one of its thirteen level buttons.
// A slot is made once and refilled whenever the list gives it another tile: its picture, and
// per button the level number, the picture of its kind, the stars and whether it is the current
// one. Shows only; the map controller decides what each button shows (MapBtnLook) and handles
// the taps.
#pragma once

#include <array>
#include <string>

#include "engine/Node.h"
#include "engine/SceneObject.h"

namespace bonbon::map {

// What one level button shows.
struct MapBtnLook {
    int level = 0;
    engine::Vec2 inTile;      // button position in the tile (map units, y up from its bottom)
    std::string picture;      // resource of the button's picture
    bool showNumber = false;  // levels beyond the next one show no number
    int stars = 0;            // 0 ... 3; 0 shows no star row
};

struct MapBtn {
    engine::Node* node = nullptr;  // named by its level number
    engine::Node* number = nullptr;
    std::array<engine::Node*, 3> stars{};
    int level = 0;
};

class MapCell {
  public:
    static constexpr float kButtonSize = 96.0f;

    // Creates the slot's nodes under `content` (hidden until filled).
    MapCell(engine::SceneObject& owner, engine::Node& content);

    // Shows tile `tile` with its buttons (none on the last tile, which shows the cloud cover).
    void Fill(int tile, const std::array<MapBtnLook, 13>* buttons);
    void Hide();
    void ShowButton(int k, const MapBtnLook& look);

    int Tile() const { return tile_; }
    const std::array<MapBtn, 13>& Buttons() const { return buttons_; }
    engine::Node& Node() const { return *tileNode_; }

  private:
    engine::Node* tileNode_;
    engine::Node* lastCloud_;
    std::array<MapBtn, 13> buttons_{};
    int tile_ = -1;
};

// Local position in the content node of map height `mapY` at x `x` (tile-centred).
engine::Vec2 ContentPoint(float x, float mapY);

}  // namespace bonbon::map
