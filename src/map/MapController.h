// MapController: the level map of one map scene. Builds the position tables and the tile list,
// places the view at the player's level, scrolls by finger or mouse drag with inertia and by
// the mouse wheel, turns a tap on a level button into that level's pre-level panel (refused
// while the map moves or settles, and beyond the next level), walks the avatar to the next
// level after a first win and then runs the automatic panel sequence. Registers in
// `controller` while it lives. Leaves the header, menus and back key to LevelSceneUI, the
// panels it opens to their own code, and the stars and progress to the profile.
#pragma once

#include <array>
#include <memory>
#include <optional>

#include "engine/Node.h"
#include "engine/SceneObject.h"
#include "map/MapCell.h"
#include "map/MapLayout.h"
#include "map/ScrollLoopController.h"

namespace bonbon::map {

class MapController : public engine::SceneObject {
  public:
    static inline MapController* controller = nullptr;

    // Seconds the map waits, once settled, before it unlocks and opens its panels.
    static constexpr double kSettleSeconds = 0.4;
    // Seconds of the avatar's walk to the next level.
    static constexpr double kWalkSeconds = 1.0;
    // A press that moves less than this (layout pixels) before it lifts is a tap.
    static constexpr float kTapSlop = 14.0f;
    // After a rebuild under the clouds, the seconds they stay and then take to clear.
    static constexpr double kCloudHoldSeconds = 0.2;
    static constexpr double kCloudClearSeconds = 0.35;

    MapController();
    ~MapController() override;
    void Update() override;

    // Tap on level `level`'s button (MapBtn.SelectLevel): opens its pre-level panel, or does
    // nothing while the map moves or for a level beyond the next one. True when it opened.
    bool SelectLevel(int level);
    // Rebuilds the tiles around tile `tile` and places the content at `contentY` (the
    // back-to-my-level button).
    void SetMapAt(int tile, float contentY);

    float ContentY() const { return contentY_; }
    // Whether the content is still moving by itself (a fling, a wheel turn) or held.
    bool Moving() const;
    const MapLayout& Layout() const { return layout_; }
    const ScrollLoopController& Scroll() const { return *scroll_; }
    // The tile slot showing `tile`, or nullptr.
    const MapCell* CellOf(int tile) const;
    engine::Node& Avatar() const { return *PeopleObjIcon; }
    engine::Node& Marker() const { return *marker_; }
    // The cloud cover over a rebuild (upper: scrolled up; lower: down) and whether it holds the
    // scrolling.
    engine::Node& CloudUp() const { return *loadCloudUP; }
    engine::Node& CloudDown() const { return *loadCloudDown; }
    bool ScrollHeld() const { return scrollHeld_; }
    int Passed() const { return passed_; }
    // The level whose button is current.
    int Current() const;
    // What level L's button shows now.
    MapBtnLook LookOf(int level) const;

  private:
    // The slot showing `tile`, to refill one of its buttons, or nullptr.
    MapCell* ShownCell(int tile) const;
    void FillTile(int tile, int slot);
    void PlaceContent();
    void Settle();
    void WalkToNextLevel();
    void OpenNextLevel();
    void FinishSettling(bool isUnlockLevel);
    void HandlePointer();
    // A fling or a turn passed two tiles or more: clouds cover the rebuilt tiles and hold the
    // scrolling until they clear.
    void CoverWithClouds(bool up);
    void Coast();
    // The level button under the screen point, or 0.
    int LevelAt(engine::Vec2 screen) const;
    void PlaceOnButton(engine::Node& node, int level, float lift) const;

    MapLayout layout_;
    std::unique_ptr<ScrollLoopController> scroll_;
    std::array<std::unique_ptr<MapCell>, ScrollLoopController::kPoolSize> cells_;
    engine::Node* MapScrollView = nullptr;  // the scrolled content
    engine::Node* PeopleObjIcon = nullptr;  // the avatar
    engine::Node* marker_ = nullptr;        // the current-level marker
    engine::Node* loadCloudUP = nullptr;
    engine::Node* loadCloudDown = nullptr;
    bool scrollHeld_ = false;   // the clouds hold the scrolling
    int passed_ = 0;            // P, clamped
    bool walkPending_ = false;  // the unlock walk is still to come
    bool settled_ = false;      // the first step ran and the map settled
    float contentY_ = 0.0f;
    float velocity_ = 0.0f;      // content y per second while coasting
    float wheelPending_ = 0.0f;  // content y still to move for wheel turns
    bool held_ = false;          // a press that began on the map is down
    bool dragging_ = false;      // ... and has moved beyond the tap slop
    bool tapAllowed_ = false;    // ... and began while the map stood still
    float lastPointerY_ = 0.0f;
};

// Asks the window to rasterise, ahead of the map, the tile pictures the map opens with at the
// player's level (see NodeTree::RequestNextSceneRaster).
void RequestOpeningTiles(engine::NodeTree& nodes);

// Opens the pre-level panel of the selected level: the Play panel when the game has one, else
// the level itself; without a life to spend (from level 3 on) the refill panel instead.
void OpenPreLevel();

}  // namespace bonbon::map
