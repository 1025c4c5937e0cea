#include <gtest/gtest.h>

#include <set>

#include "MapFixture.h"
#include "map/MapLayout.h"
#include "profile/Util.h"

namespace bonbon::testing {
namespace {

using map::kButtonsPerTile;
using map::kLevelMax;

// Every shown button stands where the layout puts its level, carries the level as its name and
// number, and sits on the tile that level belongs to; the tiles around the view are all there.
void ExpectButtonsBound(map::MapController& m) {
    std::set<int> tiles;
    for (int tile = 0; tile < map::kMapSize; ++tile) {
        const map::MapCell* cell = m.CellOf(tile);
        if (cell == nullptr) continue;
        tiles.insert(tile);
        ASSERT_EQ(cell->Tile(), tile);
        if (tile == map::kMapSize - 1) continue;  // the cloud tile has no buttons
        for (int k = 0; k < kButtonsPerTile; ++k) {
            const map::MapBtn& button = cell->Buttons()[static_cast<size_t>(k)];
            const int level = kButtonsPerTile * tile + 1 + k;
            ASSERT_EQ(button.level, level) << "tile " << tile;
            ASSERT_EQ(button.node->name, std::to_string(level));
            const engine::Vec2 p = m.Layout().OnMap(level);
            const engine::Vec2 at = button.node->Transform().position;
            EXPECT_NEAR(at.x, engine::kScreenWidth / 2 + p.x, 0.5f) << level;
            EXPECT_NEAR(at.y, map::ScreenY(p.y, m.ContentY()), 0.5f) << level;
        }
    }
    EXPECT_LE(tiles.size(), 6u);
    // Both tiles the screen can show are built: the ones at its top and bottom edges.
    for (float screenY : {1.0f, engine::kScreenHeight - 1.0f}) {
        const float mapY = map::ScreenY(0.0f, m.ContentY()) - screenY;
        const int tile = static_cast<int>(mapY / map::kTileHeight);
        if (tile >= 0 && tile < map::kMapSize) {
            EXPECT_TRUE(tiles.contains(tile)) << tile;
        }
    }
}

struct PlacementCase {
    int passed;
    int builtAround;  // tile whose neighbours are built
    int current;      // the current level's button
};

class MapPlacementTest : public MapTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(MapPlacementTest, BuildsAroundThePlayersLevelAndMarksTheCurrentOne) {
    const PlacementCase c = GetParam();
    StartMap(c.passed);
    OpenMap();
    Steps(1);
    map::MapController& m = Map();
    EXPECT_NE(m.CellOf(c.builtAround), nullptr);
    EXPECT_EQ(m.Current(), c.current);
    ExpectButtonsBound(m);
    // The avatar stands above the current button and the marker on it.
    const engine::Vec2 button = ButtonOnScreen(c.current);
    EXPECT_NEAR(m.Avatar().Transform().position.x, button.x, 0.5f);
    EXPECT_LT(m.Avatar().Transform().position.y, button.y);
    EXPECT_EQ(m.Marker().Transform().visible, c.passed < kLevelMax);
    // The player's button is on screen.
    EXPECT_GT(button.y, 150.0f);
    EXPECT_LT(button.y, engine::kScreenHeight - 40.0f);
    // Levels up to the next one show their number; beyond it none.
    EXPECT_TRUE(m.LookOf(c.current).showNumber);
    if (c.current < kLevelMax) {
        EXPECT_FALSE(m.LookOf(c.current + 1).showNumber);
    }
}

// The boot asks for the map's opening tiles while its bar fills, before the map exists: exactly
// the tile pictures the map then opens with, each at the tile's size, so none is rasterised in
// the map's first frame and none for nothing.
TEST_P(MapPlacementTest, AnnouncesAheadTheTilesItOpensWith) {
    StartMap(GetParam().passed);
    SceneManager::Instance().Preload("LevelScene");
    std::multiset<std::string> announced;
    for (const engine::Picture& picture : runtime->Nodes().NextSceneRasters()) {
        announced.insert(picture.resource);
        EXPECT_EQ(picture.size, (engine::Vec2{map::kTileWidth, map::kTileHeight}));
    }
    OpenMap();
    std::multiset<std::string> opened;
    for (int tile = 0; tile < map::kMapSize; ++tile) {
        if (Map().CellOf(tile) != nullptr) opened.insert(map::TilePicture(tile));
    }
    EXPECT_EQ(announced, opened);
}

INSTANTIATE_TEST_SUITE_P(Levels, MapPlacementTest,
                         ::testing::Values(PlacementCase{0, 0, 1}, PlacementCase{6, 0, 7},
                                           PlacementCase{7, 0, 8}, PlacementCase{13, 0, 14},
                                           PlacementCase{14, 1, 15}, PlacementCase{663, 50, 663}),
                         [](const auto& info) { return "P" + std::to_string(info.param.passed); });

TEST_F(MapTest, LayoutRepeatsEveryFourTilesAndClampsKinds) {
    StartMap(0);
    const map::MapLayout layout(DataManager::Get().tables.dDataMapBtnConf);
    EXPECT_EQ(map::TileOfLevel(13), 0);
    EXPECT_EQ(map::TileOfLevel(14), 1);
    EXPECT_EQ(layout.InTile(53).x, layout.InTile(1).x);
    EXPECT_EQ(layout.InTile(53).y, layout.InTile(1).y);
    EXPECT_EQ(layout.OnMap(53).y - layout.OnMap(1).y, 4 * map::kTileHeight);
    // Row 1 of the shipped table: x 360, y 1210 (from the top).
    EXPECT_EQ(layout.InTile(1).x, 0.0f);
    EXPECT_EQ(layout.InTile(1).y, 70.0f);
    const DataTable& kinds = DataManager::Get().tables.dDataLevelSelect;
    EXPECT_EQ(map::LevelKind(kinds, 417, false), 1);
    EXPECT_EQ(map::LevelKind(kinds, 471, true), 1);
    EXPECT_EQ(map::LevelKind(kinds, 9999, false), 1);
    EXPECT_EQ(map::ButtonPicture(0, true), map::ButtonPicture(1, true));
    EXPECT_EQ(map::ButtonPicture(12, false), map::ButtonPicture(1, false));
    // A profile value past the last level indexes as the last level.
    EXPECT_EQ(map::ClampPassed(5000), kLevelMax);
    EXPECT_EQ(map::CurrentLevel(5000, true), kLevelMax);
}

TEST_F(MapTest, ScrollingKeepsEveryButtonBoundToItsLevel) {
    StartMap(40);
    OpenMap();
    Seconds(1.0);
    // Drags up the whole map (the finger pulls the content down) and back by wheel, checking the
    // binding on the way.
    float last = Map().ContentY();
    for (int i = 0; i < 60 && Map().ContentY() > map::ContentYTop(); ++i) {
        Drag(700.0f, 6);
        Seconds(0.3);
        ExpectButtonsBound(Map());
        EXPECT_LT(Map().ContentY(), last);
        last = Map().ContentY();
    }
    EXPECT_EQ(Map().ContentY(), map::ContentYTop());
    EXPECT_NE(Map().CellOf(map::kMapSize - 1), nullptr);
    for (int i = 0; i < 400 && Map().ContentY() < map::ContentYBottom(); ++i) {
        runtime->GetInput().Wheel(-3.0f);
        Steps(4);
        if (i % 7 == 0) ExpectButtonsBound(Map());
    }
    Seconds(1.0);
    EXPECT_EQ(Map().ContentY(), map::ContentYBottom());
    ExpectButtonsBound(Map());
    EXPECT_NE(Map().CellOf(0), nullptr);
}

// The window steps only while something asks it to: a freshly opened map must, or it never
// settles and its first tap is refused as if the map were still moving in.
TEST_F(MapTest, AnOpenedMapKeepsTheWindowSteppingUntilItHasSettled) {
    StartMap(0);
    OpenMap();
    EXPECT_FALSE(runtime->IsIdle());
    EXPECT_TRUE(DataManager::Get().map.bLevelMoveing2);
    Seconds(1.0);
    EXPECT_FALSE(DataManager::Get().map.bLevelMoveing2);
    EXPECT_TRUE(runtime->IsIdle());
}

TEST_F(MapTest, AFlingCoastsAndStops) {
    StartMap(100);
    OpenMap();
    Seconds(1.0);
    const float start = Map().ContentY();
    Drag(300.0f, 4);
    const float released = Map().ContentY();
    EXPECT_TRUE(Map().Moving());
    Seconds(3.0);
    EXPECT_FALSE(Map().Moving());
    EXPECT_LT(Map().ContentY(), released - 300.0f);  // it went on after the finger lifted
    EXPECT_GT(start - Map().ContentY(), 600.0f);
    EXPECT_TRUE(runtime->IsIdle());  // a map at rest does not keep the window stepping
}

TEST_F(MapTest, TapsOpenTheNextLevelOrEarlierAndRefuseTheRest) {
    StartMap(20);
    OpenMap();
    EXPECT_FALSE(Map().SelectLevel(21));  // the map has not settled yet
    EXPECT_EQ(ui().GetUICount(), 0);
    Seconds(1.0);
    ui().ClearUI();
    Tap(ButtonOnScreen(22));  // beyond the next level
    EXPECT_EQ(ui().GetUICount(), 0);
    Tap(ButtonOnScreen(21));
    ASSERT_EQ(ui().GetUICount(), 1);
    EXPECT_EQ(TopKind(), UIPanelType::Play);
    EXPECT_EQ(DataManager::Get().board.iSelectNowLv, 21);
    ui().ClosePanel();
    Seconds(1.0);
    Tap(ButtonOnScreen(3));  // a level passed before
    EXPECT_EQ(DataManager::Get().board.iSelectNowLv, 3);
    ui().ClosePanel();
    Seconds(1.0);
    // A press while the map coasts only stops it.
    Drag(200.0f, 3);
    ASSERT_TRUE(Map().Moving());
    Tap(ButtonOnScreen(19));
    EXPECT_EQ(ui().GetUICount(), 0);
}

TEST_F(MapTest, AStartWithoutALifeOpensTheRefillFromLevelThreeOn) {
    StartMap(5);
    auto& dm = DataManager::Get();
    dm.profile.iLoveMaxAll = 5;
    dm.profile.ResTime = 1800;
    dm.SaveDBKey("DB_LoveCount", 0);
    profile::SaveTimestamp("DB_FullLoveTime", profile::Util::GetNowTime() + 5 * 1800);
    OpenMap();
    Seconds(1.0);
    ui().ClearUI();
    Tap(ButtonOnScreen(6));
    ASSERT_EQ(ui().GetUICount(), 1);
    EXPECT_EQ(TopKind(), UIPanelType::BuyLives);
    ui().ClosePanel();
    Seconds(1.0);
    Tap(ButtonOnScreen(2));  // the first two levels cost no life
    ASSERT_EQ(ui().GetUICount(), 1);
    EXPECT_EQ(TopKind(), UIPanelType::Play);
}

TEST_F(MapTest, AFirstWinWalksTheAvatarToTheNextLevelOnItsTile) {
    StartMap(13, true);
    DataManager::Get().SaveDBKey("DB_LevelStar_13", 2);
    OpenMap();
    EXPECT_EQ(Map().Current(), 13);
    EXPECT_EQ(Map().LookOf(13).stars, 0);  // revealed by the walk
    Seconds(0.2);
    EXPECT_TRUE(DataManager::Get().map.bLevelMoveing);
    EXPECT_FALSE(DataManager::Get().profile.OpenNewLevel);
    Tap(ButtonOnScreen(13));  // taps wait for the walk
    EXPECT_EQ(ui().GetUICount(), 0);
    Seconds(map::MapController::kWalkSeconds);
    const engine::Vec2 next = ButtonOnScreen(14);
    EXPECT_NEAR(Map().Avatar().Transform().position.x, next.x, 0.5f);
    EXPECT_EQ(Map().Current(), 14);
    EXPECT_EQ(Map().LookOf(13).stars, 2);
    EXPECT_NE(Map().CellOf(1), nullptr);
    EXPECT_EQ(DataManager::Get().board.iSelectNowLv, 14);
    Seconds(map::MapController::kSettleSeconds + 0.1);
    EXPECT_FALSE(DataManager::Get().map.bLevelMoveing);
    ASSERT_EQ(ui().GetUICount(), 1);
    EXPECT_EQ(TopKind(), UIPanelType::Play);  // the next level's pre-level panel
}

TEST_F(MapTest, AReplayOrTheLastLevelWalksNowhere) {
    for (int passed : {14, kLevelMax}) {
        StartMap(passed, passed == kLevelMax);
        OpenMap();
        Steps(1);
        const engine::Vec2 before = Map().Avatar().Transform().position;
        Seconds(2.0);
        EXPECT_FALSE(DataManager::Get().profile.OpenNewLevel) << passed;
        EXPECT_FALSE(DataManager::Get().map.bLevelMoveing2) << passed;
        EXPECT_EQ(Map().Avatar().Transform().position.x, before.x) << passed;
        EXPECT_EQ(Map().Avatar().Transform().position.y, before.y) << passed;
        EXPECT_EQ(ui().GetUICount(), 0) << passed;  // no unlock: nothing opens by itself
    }
}

TEST_F(MapTest, ButtonsShowTheProfilesStars) {
    StartMap(5);
    auto& dm = DataManager::Get();
    const int stars[] = {3, 0, 1, 2, 7};  // 7: a bad value shows three
    for (int level = 1; level <= 5; ++level)
        dm.SaveDBKey(profile::NumberKey("DB_LevelStar_", level), stars[level - 1]);
    OpenMap();
    Steps(1);
    const map::MapCell* cell = Map().CellOf(0);
    ASSERT_NE(cell, nullptr);
    for (int level = 1; level <= 6; ++level) {
        const map::MapBtn& button = cell->Buttons()[static_cast<size_t>(level - 1)];
        const int want = level <= 5 ? std::min(stars[level - 1], 3) : 0;
        int full = 0;
        int shown = 0;
        for (engine::Node* star : button.stars) {
            shown += star->Visible();
            full += star->Visible() && star->GetPicture()->resource == "Pictures/map/star_full";
        }
        EXPECT_EQ(full, want) << level;
        EXPECT_EQ(shown, want > 0 ? 3 : 0) << level;
        // Reached style for levels with stars and the current one.
        const bool reached =
            button.node->GetPicture()->resource.find("_reached") != std::string::npos;
        EXPECT_EQ(reached, want > 0 || level == 6) << level;
    }
}

}  // namespace
}  // namespace bonbon::testing
