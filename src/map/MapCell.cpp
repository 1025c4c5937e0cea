/*
 * Draws one tile of the level map with nodes that are made once and then refilled for whatever
 * tile the slot is given. Fill takes a tile index and thirteen button looks and hands them to
 * ShowButton one by one; a null list gives the cloud-covered end tile instead. Map heights count
 * upward while node y counts downward, so positions are flipped on the way. Hide sets the tile
 * index to -1, which marks the slot as empty until the next Fill.
 */
#include "map/MapCell.h"

#include "engine/Ui.h"
#include "map/MapLayout.h"

namespace bonbon::map {
namespace {

constexpr float kStarSize = 34.0f;
constexpr engine::Color kNumberColor{255, 255, 255, 255};

}  // namespace

engine::Vec2 ContentPoint(float x, float mapY) {
    return {x, -mapY};
}

MapCell::MapCell(engine::SceneObject& owner, engine::Node& content) {
    tileNode_ = &owner.CreateNode(&content);
    tileNode_->SetVisible(false);
    tileNode_->name = "MapCell";
    lastCloud_ = &engine::CreateImage(&owner, tileNode_, "Pictures/map/sky_cloud",
                                      {kTileWidth, kTileHeight / 2});
    // Half a tile high and centred a quarter tile below the middle, the cloud covers the tile's
    // lower half.
    lastCloud_->SetPosition({0, kTileHeight / 4});
    lastCloud_->SetSorting(0, 3);
    lastCloud_->SetVisible(false);
    for (MapBtn& button : buttons_) {
        button.node = &engine::CreateImage(&owner, tileNode_, "", {kButtonSize, kButtonSize});
        button.node->SetSorting(0, 2);
        button.number = &engine::CreateLabel(&owner, button.node, {"", 34.0f, kNumberColor});
        button.number->SetPosition({0, -4});
        button.number->SetSorting(0, 4);
        for (size_t s = 0; s < button.stars.size(); ++s) {
            button.stars[s] = &engine::CreateImage(&owner, button.node, "Pictures/map/star_empty",
                                                   {kStarSize, kStarSize});
            const float dx = (static_cast<float>(s) - 1.0f) * kStarSize * 0.95f;
            // The stars sit at x -32.3, 0 and 32.3; the middle one is at y 50 and its neighbours
            // at 42, so the row hangs in a shallow arc.
            button.stars[s]->SetPosition({dx, kButtonSize / 2 + (s == 1 ? 2.0f : -6.0f)});
            button.stars[s]->SetSorting(0, 4);
        }
    }
}

void MapCell::Fill(int tile, const std::array<MapBtnLook, 13>* buttons) {
    tile_ = tile;
    tileNode_->SetPicture(TilePicture(tile), {kTileWidth, kTileHeight});
    tileNode_->SetPosition(
        ContentPoint(0, kTileHeight * static_cast<float>(tile) + kTileHeight / 2));
    tileNode_->SetVisible(true);
    lastCloud_->SetVisible(buttons == nullptr);
    for (size_t k = 0; k < buttons_.size(); ++k) {
        if (buttons == nullptr) {
            buttons_[k].node->SetVisible(false);
            // Level 0 keeps a button filled for an earlier tile from still counting as a level in
            // hit tests.
            buttons_[k].level = 0;
        } else {
            ShowButton(static_cast<int>(k), (*buttons)[k]);
        }
    }
}

void MapCell::ShowButton(int k, const MapBtnLook& look) {
    MapBtn& button = buttons_[static_cast<size_t>(k)];
    button.level = look.level;
    button.node->name = std::to_string(look.level);
    button.node->SetPicture(look.picture, {kButtonSize, kButtonSize});
    button.node->SetPosition({look.inTile.x, kTileHeight / 2 - look.inTile.y});
    button.node->SetVisible(true);
    button.number->SetTextString(look.showNumber ? std::to_string(look.level) : "");
    for (size_t s = 0; s < button.stars.size(); ++s) {
        button.stars[s]->SetVisible(look.stars > 0);
        button.stars[s]->SetPicture(
            static_cast<int>(s) < look.stars ? "Pictures/map/star_full" : "Pictures/map/star_empty",
            {kStarSize, kStarSize});
    }
}

void MapCell::Hide() {
    // The buttons keep their old levels here, so a reader must check Tile() first.
    tile_ = -1;
    tileNode_->SetVisible(false);
}

}  // namespace bonbon::map
