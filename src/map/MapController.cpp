/*
 * Runs the level map: input becomes a scroll position, the tile list and the content node follow
 * it, and taps become level selections. The constructor places the map at the player's progress
 * with taps locked; the first Update settles it, either walking the avatar to a newly opened level
 * or going on to the automatic panels. Each Update applies wheel, pointer and coasting to
 * contentY_, clamps it and then moves the content. Big jumps are covered by clouds, which hold
 * scrolling for a moment. The passed level is read in the constructor and not changed afterwards
 * by the code here.
 */
#include "map/MapController.h"

#include <algorithm>
#include <cmath>

#include "board/LevelManager.h"
#include "core/DataManager.h"
#include "engine/Runtime.h"
#include "engine/Ui.h"
#include "map/AutoPanelSequence.h"
#include "profile/ProfileAccess.h"
#include "profile/UserManager.h"
#include "shell/BtnAnimationBase.h"
#include "shell/LoadingSceneUI.h"
#include "shell/SceneManager.h"
#include "shell/SoundController.h"
#include "shell/UI.h"

namespace bonbon::map {
namespace {

constexpr float kAvatarLift = 95.0f;  // the avatar stands above its button
constexpr engine::Vec2 kAvatarSize{86, 103};
constexpr float kMarkerSize = 136.0f;
constexpr float kWheelStep = 180.0f;  // content y per wheel notch
// Applied per step, not per second: one notch of 180 moves 54, then 37.8 of the remaining 126, and
// so on.
constexpr float kWheelShare = 0.3f;   // share of a wheel turn still to go moved per step
constexpr float kCoastDecay = 3.0f;   // a fling loses e^-3 of its speed each second
constexpr float kStillSpeed = 30.0f;  // below this a fling has stopped (content y per s)
constexpr float kMaxFlingSpeed = 9000.0f;
constexpr int kVisibleRows = 2;  // a screen shows parts of at most two tiles
// Sorting inside the content: tiles 0, buttons 2, marker 1 (under its button), avatar 6.
constexpr int kMarkerOrder = 1;
// Above the end tile's cloud (3) and the numbers and stars (4), so the avatar is not hidden by a
// button it stands on.
constexpr int kAvatarOrder = 6;
// Above the map's content, under the map screen's header and buttons.
constexpr int kCloudLayer = 30;

float Dt() {
    return static_cast<float>(engine::Runtime::DeltaTime());
}

}  // namespace

// Works on board.iSelectNowLv, so the level must be selected before the call. Level 3 is the first
// to be checked for a life.
void OpenPreLevel() {
    UI& ui = UI::Instance();
    // The first two levels cost no life; the others need one, else the refill panel opens.
    if (DataManager::Get().board.iSelectNowLv > 2 && !profile::UserManager::CanStartLevel()) {
        ui.OpenPanel(UIPanelType::BuyLives);
        return;
    }
    if (ui.GetPanel(UIPanelType::Play) != nullptr) {
        ui.OpenPanel(UIPanelType::Play);
        return;
    }
    // Where no pre-level panel is registered (the map's own tests), the level starts at once.
    SceneManager::Instance().ChangeScene(EnumSceneType::GameScene);
}

// Works out which tiles the map will open with, before the map exists, and asks for their pictures
// ahead of the scene change. The start tile and scroll position must be computed as in the
// MapController constructor, or the wrong tiles would be prepared.
void RequestOpeningTiles(engine::NodeTree& nodes) {
    auto& dm = DataManager::Get();
    const int passed = ClampPassed(dm.GetDBKey("DB_iNowPassLevelID", 0));
    // The same list the map fills as it opens, playing its first moves without a tile to fill.
    ScrollLoopController tiles(
        kMapSize, kTileHeight, kVisibleRows, [](int, int) {}, [](int, int) {});
    tiles.SetMap(StartTile(passed));
    tiles.Update(ContentYForLevel(MapLayout(dm.tables.dDataMapBtnConf), passed));
    for (int slot = 0; slot < ScrollLoopController::kPoolSize; ++slot) {
        // A negative tile means that the slot is empty.
        if (tiles.TileIn(slot) >= 0)
            nodes.RequestNextSceneRaster(
                {TilePicture(tiles.TileIn(slot)), {kTileWidth, kTileHeight}});
    }
}

// Order matters here: the fill callback uses layout_, passed_, walkPending_ and the cells, so
// these must be ready before scroll_ gets its first SetMap and Update.
MapController::MapController() : layout_(DataManager::Get().tables.dDataMapBtnConf) {
    controller = this;
    auto& dm = DataManager::Get();
    passed_ = ClampPassed(dm.GetDBKey("DB_iNowPassLevelID", 0));
    walkPending_ = dm.profile.OpenNewLevel && passed_ > 0;

    engine::Node& root = CreateNode(nullptr, engine::Space::Ui);
    // Half the screen width becomes x 0, which matches the tile-centred x of the map layout.
    root.SetPosition({engine::kScreenWidth / 2, 0});
    MapScrollView = &CreateNode(&root);
    MapScrollView->name = "MapScrollView";
    for (auto& cell : cells_)
        cell = std::make_unique<MapCell>(*this, *MapScrollView);
    marker_ = &engine::CreateImage(this, MapScrollView, "Pictures/map/marker",
                                   {kMarkerSize, kMarkerSize});
    marker_->SetSorting(0, kMarkerOrder);
    PeopleObjIcon = &engine::CreateImage(this, MapScrollView, "Pictures/map/avatar", kAvatarSize);
    PeopleObjIcon->SetSorting(0, kAvatarOrder);
    PeopleObjIcon->name = "PeopleObjIcon";

    engine::Node& sky = CreateNode(nullptr, engine::Space::Ui);
    for (engine::Node** cloud : {&loadCloudUP, &loadCloudDown}) {
        *cloud = &engine::CreateImage(this, &sky, "Pictures/map/cloud_cover",
                                      {engine::kScreenWidth, engine::kScreenHeight});
        (*cloud)->SetPosition({engine::kScreenWidth / 2, engine::kScreenHeight / 2});
        (*cloud)->SetSorting(kCloudLayer, 0);
        (*cloud)->SetVisible(false);
    }

    scroll_ = std::make_unique<ScrollLoopController>(
        kMapSize, kTileHeight, kVisibleRows, [this](int tile, int slot) { FillTile(tile, slot); },
        [this](int, int slot) { cells_[static_cast<size_t>(slot)]->Hide(); });
    contentY_ = ContentYForLevel(layout_, passed_);
    scroll_->SetMap(StartTile(passed_));
    scroll_->Update(contentY_);
    PlaceContent();
    PlaceOnButton(*PeopleObjIcon, Current(), kAvatarLift);
    PlaceOnButton(*marker_, Current(), 0.0f);
    // During a pending walk the marker stays hidden until the avatar arrives; with the last level
    // passed there is no next level to mark.
    marker_->SetVisible(!walkPending_ && passed_ < kLevelMax);

    // Refuses level taps until FinishSettling clears the flag.
    dm.map.bLevelMoveing2 = true;
    // Settling runs in the first step; a window with nothing animating would not step at all
    // until the first input, and that tap would meet a map still locked.
    SetKeepAwake(true);
}

MapController::~MapController() {
    // A newer controller may already have registered itself; its pointer must survive the end of
    // this one.
    if (controller == this) controller = nullptr;
}

int MapController::Current() const {
    return CurrentLevel(passed_, walkPending_);
}

// A held pointer counts as moving even when it is still. The thresholds match those in Coast, so
// leftovers too small to scroll do not block taps.
bool MapController::Moving() const {
    return held_ || std::abs(velocity_) > kStillSpeed || std::abs(wheelPending_) > 0.5f;
}

const MapCell* MapController::CellOf(int tile) const {
    return ShownCell(tile);
}

MapCell* MapController::ShownCell(int tile) const {
    const int slot = scroll_->SlotOf(tile);
    return slot < 0 ? nullptr : cells_[static_cast<size_t>(slot)].get();
}

MapBtnLook MapController::LookOf(int level) const {
    auto& dm = DataManager::Get();
    MapBtnLook look;
    look.level = level;
    look.inTile = layout_.InTile(level);
    look.stars = std::clamp(dm.GetDBKey(profile::NumberKey("DB_LevelStar_", level), 0), 0, 3);
    const bool variant =
        UsesVariant(level, dm.GetDBKey("DB_Level_10_Type", 0), dm.GetDBKey("DB_Level_Type", 0));
    const int kind = LevelKind(dm.tables.dDataLevelSelect, level, variant);
    look.picture = ButtonPicture(kind, look.stars >= 1 || level == Current());
    // With 7 levels passed, level 8 still shows its number and level 9 does not.
    look.showNumber = level <= passed_ + 1;
    // Comes after the picture is chosen, so the real star count still decides the picture while
    // the star row stays hidden.
    if (walkPending_ && level == passed_) look.stars = 0;  // revealed when the walk starts
    return look;
}

// Called by the tile list whenever a slot gets a tile. The last tile has no levels; any other tile
// t holds levels 13t + 1 to 13t + 13, so tile 2 holds 27 to 39.
void MapController::FillTile(int tile, int slot) {
    MapCell& cell = *cells_[static_cast<size_t>(slot)];
    if (tile == kMapSize - 1) {
        cell.Fill(tile, nullptr);
        return;
    }
    std::array<MapBtnLook, kButtonsPerTile> looks;
    for (int k = 0; k < kButtonsPerTile; ++k)
        looks[static_cast<size_t>(k)] = LookOf(kButtonsPerTile * tile + 1 + k);
    cell.Fill(tile, &looks);
}

void MapController::PlaceContent() {
    MapScrollView->SetPosition({0, ScreenY(0.0f, contentY_)});
}

void MapController::PlaceOnButton(engine::Node& node, int level, float lift) const {
    const engine::Vec2 p = layout_.OnMap(level);
    node.SetPosition(ContentPoint(p.x, p.y + lift));
}

void MapController::SetMapAt(int tile, float contentY) {
    // Read before the list is moved, since the cloud test below compares the old first tile with
    // the new one.
    const int before = scroll_->FirstVisibleIndex();
    velocity_ = wheelPending_ = 0.0f;
    contentY_ = std::clamp(contentY, ContentYTop(), ContentYBottom());
    scroll_->SetMap(tile);
    scroll_->Update(contentY_);
    PlaceContent();
    // A jump over two tiles or more rebuilds every tile: the clouds cover it.
    if (std::abs(scroll_->FirstVisibleIndex() - before) >= 2)
        CoverWithClouds(scroll_->FirstVisibleIndex() > before);
}

void MapController::Settle() {
    auto& dm = DataManager::Get();
    if (LoadingSceneUI::Instance) LoadingSceneUI::Instance->HideLoadingSceneUI();
    if (!dm.profile.OpenNewLevel) {
        FinishSettling(false);
        return;
    }
    // Cleared before the walk, so the next visit to the map does not repeat it.
    dm.profile.OpenNewLevel = false;
    if (walkPending_ && passed_ < kLevelMax) {
        WalkToNextLevel();
    } else {
        // Past the last level there is nowhere to walk: the visit goes on as any other.
        walkPending_ = false;
        FinishSettling(false);
    }
}

// Ends the settling. Without an unlock bLevelMoveing2 is released at once and the panels follow
// after the delay; after an unlock the map stays locked until the delay is over, so a tap cannot
// get in ahead of the panels.
void MapController::FinishSettling(bool isUnlockLevel) {
    auto& run = DataManager::Get().map;
    if (!isUnlockLevel) run.bLevelMoveing2 = false;
    After(kSettleSeconds, [isUnlockLevel] {
        auto& flags = DataManager::Get().map;
        flags.bLevelMoveing = flags.bLevelMoveing2 = false;
        OpenAutoPanels(AutoPanelSequence(isUnlockLevel));
    });
}

void MapController::WalkToNextLevel() {
    DataManager::Get().map.bLevelMoveing = true;
    const int from = passed_;
    const int to = passed_ + 1;
    // The star reveal on the level just won.
    const int stars =
        std::clamp(DataManager::Get().GetDBKey(profile::NumberKey("DB_LevelStar_", from), 0), 0, 3);
    // Must be cleared before LookOf(from) below, which would otherwise still report zero stars.
    walkPending_ = false;
    // The player can scroll during the walk, so the tile may not be in a slot; the reveal is then
    // skipped and a later fill shows the stars.
    if (MapCell* cell = ShownCell(TileOfLevel(from))) {
        const MapBtn& button = cell->Buttons()[static_cast<size_t>((from - 1) % kButtonsPerTile)];
        cell->ShowButton((from - 1) % kButtonsPerTile, LookOf(from));
        for (int s = 0; s < stars; ++s) {
            engine::Node& star = *button.stars[static_cast<size_t>(s)];
            star.SetScale(0.0f);
            // The stars start at 0, 0.2 and 0.4 seconds, so a row of three is complete after 0.7
            // seconds.
            GetRuntime().Tweens().ScaleTo(star, 1.0f, 0.3).SetDelay(0.2 * s).SetOwner(this);
        }
    }
    const engine::Vec2 a = layout_.OnMap(from);
    const engine::Vec2 b = layout_.OnMap(to);
    const engine::Vec2 end = ContentPoint(b.x, b.y + kAvatarLift);
    // The path bends through a point midway between the buttons and 120 above the higher avatar
    // position, which makes the walk a hop.
    const engine::Vec2 way = ContentPoint((a.x + b.x) / 2, std::max(a.y, b.y) + kAvatarLift + 120);
    GetRuntime()
        .Tweens()
        .PathTo(*PeopleObjIcon, {way}, end, kWalkSeconds)
        .SetOwner(this)
        .OnComplete([this] { OpenNextLevel(); });
}

// Runs when the avatar arrives: redraws the new level's button if its tile is shown, selects that
// level for the panels that follow, and pops the marker in beneath the avatar.
void MapController::OpenNextLevel() {
    const int next = passed_ + 1;
    if (MapCell* cell = ShownCell(TileOfLevel(next)))
        cell->ShowButton((next - 1) % kButtonsPerTile, LookOf(next));
    DataManager::Get().board.iSelectNowLv = next;
    LevelManager::Get().iLevelIndex = next;
    if (SoundController::Sound) SoundController::Sound->playNow("ui_level_unlock");
    PlaceOnButton(*marker_, next, 0.0f);
    marker_->SetVisible(true);
    marker_->SetScale(0.3f);
    GetRuntime().Tweens().ScaleTo(*marker_, 1.0f, 0.3).SetOwner(this);
    FinishSettling(true);
}

// The click sounds even when the tap is refused. A level is taken only on a settled, resting map
// and up to the one after the last passed: with 7 passed, 1 to 8. Both level fields are set before
// OpenPreLevel, which reads the selection.
bool MapController::SelectLevel(int level) {
    PlayButtonSound();
    auto& dm = DataManager::Get();
    if (dm.map.bLevelMoveing || dm.map.bLevelMoveing2 || Moving()) return false;
    if (level < 1 || level > std::min(passed_ + 1, kLevelMax)) return false;
    dm.board.iSelectNowLv = level;
    LevelManager::Get().iLevelIndex = level;
    OpenPreLevel();
    return true;
}

// Finds the button under a screen point from the layout and contentY_, not from node positions.
// The hit area is a square reaching 48 units to each side of the centre, edges included; 0 means
// no button.
int MapController::LevelAt(engine::Vec2 screen) const {
    const float half = MapCell::kButtonSize / 2;
    for (const auto& cell : cells_) {
        if (cell->Tile() < 0) continue;
        for (const MapBtn& button : cell->Buttons()) {
            if (button.level <= 0 || !button.node->Visible()) continue;
            const engine::Vec2 p = layout_.OnMap(button.level);
            const float x = engine::kScreenWidth / 2 + p.x;
            const float y = ScreenY(p.y, contentY_);
            if (std::abs(screen.x - x) <= half && std::abs(screen.y - y) <= half)
                return button.level;
        }
    }
    return 0;
}

// Follows one press from start to release. It begins only off the UI and with no panel open; once
// begun, it is followed until the pointer is let go.
void MapController::HandlePointer() {
    auto& rt = GetRuntime();
    const engine::Input& input = rt.GetInput();
    // The tap test must come first: setting held_ or clearing the speeds would change what
    // Moving() returns.
    if (input.Pressed() && !rt.Ui().PointerStartedOnUi() && UI::Instance().GetUICount() == 0) {
        // A press on a map that is still moving only stops it: it is never a tap.
        tapAllowed_ = !Moving();
        held_ = true;
        dragging_ = false;
        velocity_ = wheelPending_ = 0.0f;
        lastPointerY_ = input.Position().y;
    }
    if (!held_) return;
    const float dy = input.Position().y - lastPointerY_;
    lastPointerY_ = input.Position().y;
    // Measured from the press point, and never reset during the press: dragging back to the start
    // does not turn it into a tap again.
    if (std::abs(input.Position().y - input.PressPosition().y) > kTapSlop ||
        std::abs(input.Position().x - input.PressPosition().x) > kTapSlop)
        dragging_ = true;
    if (dragging_ && !scrollHeld_) {
        contentY_ -= dy;
        // Blends speeds so one uneven step does not decide the fling. At a steady 600 per second
        // it reads 240, then 384; holding still before release takes off 40 percent per step, so a
        // paused drag barely coasts.
        velocity_ = 0.6f * velocity_ + 0.4f * (-dy / Dt());
    }
    if (input.Released() || !input.Held()) {
        // Must precede SelectLevel, which refuses while Moving() sees a held pointer.
        held_ = false;
        if (!dragging_ && tapAllowed_) {
            if (const int level = LevelAt(input.PressPosition())) SelectLevel(level);
        }
        velocity_ = std::clamp(velocity_, -kMaxFlingSpeed, kMaxFlingSpeed);
    }
}

// Shows one cloud at full strength, then lets it drift and fade. Dragging and the wheel are
// blocked only for the hold time, so the player can scroll again while it clears.
void MapController::CoverWithClouds(bool up) {
    engine::Node& cloud = up ? *loadCloudUP : *loadCloudDown;
    engine::Node& other = up ? *loadCloudDown : *loadCloudUP;
    auto& tweens = GetRuntime().Tweens();
    // A cover may start while an earlier one is still clearing; its running tweens would go on
    // fading or moving the cloud set up here.
    for (engine::Node* node : {&cloud, &other})
        tweens.KillNode(*node);
    other.SetVisible(false);
    cloud.SetVisible(true);
    cloud.SetAlpha(1.0f);
    // It drifts away the way the map was going, thinning as it goes.
    cloud.SetPosition({engine::kScreenWidth / 2, engine::kScreenHeight / 2});
    const float away = up ? engine::kScreenHeight * 0.25f : -engine::kScreenHeight * 0.25f;
    velocity_ = wheelPending_ = 0.0f;
    scrollHeld_ = true;
    tweens.Sequence(cloud)
        .AppendInterval(kCloudHoldSeconds)
        .AppendCallback([this] { scrollHeld_ = false; })
        .AppendFade(0.0f, kCloudClearSeconds, engine::Ease::InSine)
        .SetOwner(this)
        .OnComplete([&cloud] { cloud.SetVisible(false); });
    tweens
        .MoveTo(cloud, {engine::kScreenWidth / 2, engine::kScreenHeight / 2 + away},
                kCloudHoldSeconds + kCloudClearSeconds)
        .SetEase(engine::Ease::InQuad)
        .SetOwner(this);
}

void MapController::Coast() {
    if (held_) return;
    if (std::abs(wheelPending_) > 0.5f) {
        const float step = wheelPending_ * kWheelShare;
        contentY_ += step;
        wheelPending_ -= step;
    } else {
        wheelPending_ = 0.0f;
    }
    if (std::abs(velocity_) > kStillSpeed) {
        contentY_ += velocity_ * Dt();
        // The exponential of the step time makes the slowdown independent of the step rate: two
        // steps of 1/60 second slow a fling as much as one of 1/30.
        velocity_ *= std::exp(-kCoastDecay * Dt());
    } else {
        velocity_ = 0.0f;
    }
}

// The order counts: input and coasting change contentY_, the clamp bounds it, and only then do the
// list and the content node follow, so tiles are never requested for a position beyond the ends.
void MapController::Update() {
    auto& rt = GetRuntime();
    const float wheel = rt.GetInput().WheelNotches();
    if (wheel != 0.0f && UI::Instance().GetUICount() == 0 && !scrollHeld_) {
        velocity_ = 0.0f;
        wheelPending_ -= wheel * kWheelStep;  // turning away from the user shows higher levels
    }
    HandlePointer();
    Coast();
    const float clamped = std::clamp(contentY_, ContentYTop(), ContentYBottom());
    if (clamped != contentY_) {
        contentY_ = clamped;
        // Reaching an end drops the remaining speed, so Moving() does not keep refusing taps while
        // the map stands still.
        velocity_ = wheelPending_ = 0.0f;
    }
    // The node still holds the last placed position, so a difference means contentY_ has changed
    // since; a resting map skips the list work.
    if (MapScrollView->Position().y != ScreenY(0.0f, contentY_)) {
        const int before = scroll_->FirstVisibleIndex();
        if (scroll_->Update(contentY_)) CoverWithClouds(scroll_->FirstVisibleIndex() > before);
        PlaceContent();
    }
    SetKeepAwake(Moving() || loadCloudUP->Visible() || loadCloudDown->Visible());
    // The pictures are drawn as they come into view, so the map has settled once its first
    // step ran: no load to wait for before the loading screen goes.
    if (!settled_) {
        settled_ = true;
        Settle();
    }
}

}  // namespace bonbon::map
