/*
 * Checks what surrounds the scrolling map: which panels open by themselves, the header's counters,
 * the challenge dot, button clicks, the side menu, the back key and the clouds over a jump. A test
 * calls StartMap, writes profile values through DataManager, then calls OpenMap, so the screen is
 * built from those values. The tests of the panel order call AutoPanelSequence directly and never
 * open the map. Two times are in play: Steps and Seconds run the game's frames, while the
 * fixture's clock moves the wall time that countdowns read.
 */
#include <gtest/gtest.h>

#include "../shell/FakeAudio.h"
#include "MapFixture.h"
#include "map/AutoPanelSequence.h"
#include "profile/Util.h"
#include "shell/SoundController.h"

namespace bonbon::testing {
namespace {

// Depth first, a node before its children, so of several nodes with the same name the first on
// that path wins. Null when the subtree has none.
const engine::Node* FindNamed(const engine::Node& node, std::string_view name) {
    if (node.name == name) return &node;
    for (const engine::Node* child : node.Children())
        if (const engine::Node* found = FindNamed(*child, name)) return found;
    return nullptr;
}

// Searches the roots in their order; a null result means no node of the loaded scenes has the
// name, which callers must check before use.
const engine::Node* FindNamed(engine::Runtime& runtime, std::string_view name) {
    for (const engine::Node* root : runtime.Nodes().Roots())
        if (const engine::Node* found = FindNamed(*root, name)) return found;
    return nullptr;
}

// Seconds from a jump until its clouds have gone; the extra 0.05 carries the stepping just past
// the end of the clearing.
double MapHoldAndClear() {
    return map::MapController::kCloudHoldSeconds + map::MapController::kCloudClearSeconds + 0.05;
}

// One row of inputs and the expected list: `rate` and `signOpen` are written into DataManager,
// `unlock` is the argument of AutoPanelSequence.
struct SequenceCase {
    const char* name;
    int passed;
    bool unlock;
    bool rate;
    bool signOpen;                  // the sign-in may still open by itself this run
    std::vector<UIPanelType> want;  // in the order added: the last opens first
};

class AutoPanelSequenceTest : public MapTest, public ::testing::WithParamInterface<SequenceCase> {};

TEST_P(AutoPanelSequenceTest, ListsThePanelsInTheirOrder) {
    const SequenceCase c = GetParam();
    StartMap(c.passed);
    auto& dm = DataManager::Get();
    dm.map.rate = c.rate;
    dm.profile.IsSignTan = c.signOpen;
    dm.SaveDBKey("DB_SkillOpen_9", 1);  // the extra-moves booster of level 7 is still locked
    EXPECT_EQ(map::AutoPanelSequence(c.unlock), c.want);
    // Listing the booster's panel has side effects: it stores the booster's id for the panel and
    // clears the pending key. That is why a second call with the same arguments gives Play alone.
    if (c.passed == 7 && c.unlock) {
        EXPECT_EQ(dm.profile.FreeDropsID, 9);
        // The fallback is 1, so this holds only if a 0 was really stored; a missing key would
        // fail.
        EXPECT_EQ(dm.GetDBKey("DB_SkillOpen_9", 1), 0);
        EXPECT_EQ(map::AutoPanelSequence(true), std::vector{UIPanelType::Play});  // once only
    }
}

using P = UIPanelType;
// The rows sit on both sides of each condition: sign-in open at level 9 gives nothing but at 10
// gives Sign; at level 20 the rate flag removes RateUs, yet at 80 it is listed in spite of the
// flag. The names become test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, AutoPanelSequenceTest,
    ::testing::Values(SequenceCase{"Level9NoSign", 9, false, false, true, {}},
                      SequenceCase{"Level10FirstWin", 10, true, false, true, {P::Play, P::Sign}},
                      SequenceCase{"Level7Booster", 7, true, false, false, {P::Play, P::FreeDrops}},
                      SequenceCase{"Level20Rate", 20, true, false, false, {P::Play, P::RateUs}},
                      SequenceCase{"Level20Rated", 20, true, true, false, {P::Play}},
                      SequenceCase{"Level80Rated", 80, true, true, false, {P::Play, P::RateUs}},
                      SequenceCase{"Level30Visit", 30, false, false, true, {P::Sign}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MapTest, AReplayOpensItsLevelAloneAndTheSignInOnlyOncePerRun) {
    StartMap(30);
    auto& dm = DataManager::Get();
    dm.profile.IsSignTan = true;
    dm.map.bReplay = true;
    dm.map.iReplay = 12;
    // The replay call returns Play alone and uses up bReplay, but leaves the sign-in pending. So
    // the second call gives Sign, and the third, with both spent, gives nothing.
    EXPECT_EQ(map::AutoPanelSequence(false), std::vector{UIPanelType::Play});
    EXPECT_EQ(dm.board.iSelectNowLv, 12);
    EXPECT_FALSE(dm.map.bReplay);
    EXPECT_EQ(map::AutoPanelSequence(false), std::vector{UIPanelType::Sign});
    EXPECT_TRUE(map::AutoPanelSequence(false).empty());
    // Taken today: never by itself.
    dm.profile.IsSignTan = true;
    // IsSignTan was set again just above, so only this key, named after today's date, can keep the
    // sign-in out of the list.
    dm.SaveDBKey("DB_Sgin_" + profile::Util::GetNowTime_Day(), 1);
    EXPECT_TRUE(map::AutoPanelSequence(false).empty());
}

TEST_F(MapTest, TheSequenceOpensTheLastAddedFirst) {
    StartMap(10, true);
    DataManager::Get().profile.IsSignTan = true;
    OpenMap();
    // Long enough for the first win's walk to level 11 and the settling after it, since the panels
    // wait for both.
    Seconds(2.0);
    ASSERT_EQ(ui().GetUICount(), 1);
    EXPECT_EQ(TopKind(), UIPanelType::Sign);
    // The list for this profile is Play, Sign: Sign is on the stack and Play still waits its turn
    // behind it.
    EXPECT_EQ(ui().GetListUIType(), std::vector{UIPanelType::Play});
}

TEST_F(MapTest, HeaderShowsGoldLivesAndStarsAndCountsDown) {
    StartMap(3);
    auto& dm = DataManager::Get();
    dm.SaveDBKey("db_gold", 250);
    dm.SaveDBKey("DB_LevelStar_1", 3);
    dm.SaveDBKey("DB_LevelStar_2", 2);
    dm.profile.iLoveMaxAll = 5;
    dm.profile.ResTime = 1800;
    dm.SaveDBKey("DB_LoveCount", 3);
    // Taken after StartMap, which installs the test clock, so the timestamps below and the screen
    // count from the same time.
    const int64_t now = profile::Util::GetNowTime();
    // One life takes 1800 s, so a full time 1800 s ahead means one of five is missing: 4 lives,
    // overriding the stored 3.
    profile::SaveTimestamp("DB_FullLoveTime", now + 1800);
    // The wheel's lock far in the future (a clock set back): capped at 300 s.
    profile::SaveTimestamp("DB_Lottey_NextTime", now + 90 * 60);
    OpenMap();
    Steps(1);
    EXPECT_EQ(Screen().GoldText().GetText()->text, "250");
    EXPECT_EQ(Screen().StarText().GetText()->text, "5");   // rebuilt from the levels' stars
    EXPECT_EQ(Screen().LivesText().GetText()->text, "4");  // one missing, as the full time says
    EXPECT_EQ(Screen().LivesTimer().GetText()->text, "30:00");
    EXPECT_EQ(Screen().LotteryTimer().GetText()->text, "05:00");
    EXPECT_FALSE(Screen().LotteryButton().Interactable());
    // 301 s is one more than the capped lock, so the wheel opens although its stored time was 5400
    // s ahead. The life timer drops from 1800 to 1499 s, which is 24:59.
    clock->AdvanceMillis(301 * 1000);
    Steps(1);
    EXPECT_TRUE(Screen().LotteryButton().Interactable());
    EXPECT_FALSE(Screen().LotteryTimer().Visible());
    EXPECT_EQ(Screen().LivesTimer().GetText()->text, "24:59");
}

TEST_F(MapTest, ChallengeDotFollowsTheCounters) {
    StartMap(30);
    auto& dm = DataManager::Get();
    const DataTable& table = dm.tables.dDataChallenge;
    ASSERT_GT(table.Size(), 0u);
    const std::string id = table.Keys().front();
    dm.SaveDBKey("DB_ChallengeOpen", 1);
    dm.SaveDBKey("DB_ChallengeID2", std::stoi(id));
    dm.SaveDBKey("DB_ChallengeID1", 9999);  // no such row: not complete, no crash
    // The counter's key is built from the row's id and title key; it must match the key the screen
    // reads, or the dot would stay off in both halves of the test.
    const std::string counter = id + "Challenge" + table.Text(id, "titlekey");
    // One short of the goal, so the dot stays off; the write below reaches the goal exactly, and
    // ResChallenge then works the dot out again.
    dm.SaveDBKey(counter, table.Int(id, "number") - 1);
    OpenMap();
    Steps(1);
    EXPECT_TRUE(Screen().ChallengeButton().GetNode().Visible());
    EXPECT_FALSE(Screen().ChallengeDot().Visible());
    dm.SaveDBKey(counter, table.Int(id, "number"));
    Screen().ResChallenge();
    EXPECT_TRUE(Screen().ChallengeDot().Visible());
}

// A tap on one of the map's feature buttons is heard once: the button plays its click, the
// handler only opens its panel.
TEST_F(MapTest, AFeatureButtonClicksOnce) {
    StartMap(30);
    auto& dm = DataManager::Get();
    dm.tables.dDataAudio = ParseTable("sounds,\nkey,name,\nbutton,button.mp3,\n", "Data/Audio");
    dm.SaveDBKey("DB_ChallengeOpen", 1);
    auto device = std::make_unique<FakeAudio>();
    // Taken before the move: the runtime then owns the device, and the reference stays good
    // because moving a unique_ptr does not move its object.
    FakeAudio& audio = *device;
    runtime->SetAudio(std::move(device));
    runtime->Spawn<SoundController>();
    OpenMap();
    Seconds(1.0);
    ui().ClearUI();
    // The sign-in last: its panel opens over the buttons.
    for (const char* name : {"S_ShopBtn", "S_ChallengeBtn", "S_SignBtn"}) {
        SCOPED_TRACE(name);
        Seconds(0.6);  // the shared click latch reopens
        const engine::Node* button = FindNamed(*runtime, name);
        ASSERT_NE(button, nullptr);
        // Forgets the sounds of the earlier buttons, so the count below belongs to this tap alone.
        audio.sounds.clear();
        Tap(button->Transform().position);
        Seconds(0.5);
        EXPECT_EQ(audio.Played("button"), 1);
    }
}

TEST_F(MapTest, SideMenuIgnoresASecondToggleWithinHalfASecond) {
    StartMap(30);
    OpenMap();
    Seconds(1.0);
    ui().ClearUI();
    Screen().OpenBtn();
    EXPECT_TRUE(map::LevelSceneUI::bLevelOpenBtn);
    EXPECT_TRUE(Screen().MenuBody().Visible());
    Seconds(0.3);
    Screen().OpenBtn();
    EXPECT_TRUE(map::LevelSceneUI::bLevelOpenBtn);
    // The wall clock moving back does not matter: the debounce runs on game time.
    clock->AdvanceMillis(-60 * 1000);
    Seconds(0.3);
    // 0.6 s after the accepted toggle but only 0.3 s after the ignored one: it works because an
    // ignored toggle does not start the wait again.
    Screen().OpenBtn();
    EXPECT_FALSE(map::LevelSceneUI::bLevelOpenBtn);
    // With -1 as the fallback, this shows that using the menu has stored some value under the key.
    EXPECT_NE(DataManager::Get().GetDBKey("DB_OpenBtn1", -1), -1);
}

TEST_F(MapTest, BackKeyClosesTheTopPanelOrAsksToQuit) {
    StartMap(30);
    OpenMap();
    Seconds(1.0);
    ui().ClearUI();
    runtime->GetInput().PressKey("Escape");
    Steps(1);
    ASSERT_EQ(ui().GetUICount(), 1);
    EXPECT_EQ(TopKind(), UIPanelType::GameQuit);
    ui().ClearUI();
    ui().OpenPanel(UIPanelType::Setting);
    Seconds(0.5);
    runtime->GetInput().PressKey("Escape");
    Seconds(1.0);
    EXPECT_EQ(ui().GetUICount(), 0);
    ui().OpenPanel(UIPanelType::Message);  // mail: the quit question opens on top of it
    Seconds(0.5);
    runtime->GetInput().PressKey("Escape");
    Steps(1);
    EXPECT_EQ(TopKind(), UIPanelType::GameQuit);
}

TEST_F(MapTest, MyLevelButtonShowsWhenFarAndScrollsBack) {
    StartMap(100);
    OpenMap();
    Seconds(1.0);
    EXPECT_FALSE(Screen().MyLevelButton().GetNode().Visible());
    // Read once the map has settled; the jump back must land on exactly this value, so it is
    // compared without a tolerance.
    const float home = Map().ContentY();
    Drag(900.0f, 8);
    // Lets the fling run out first, so that no coasting is left to move the map after the jump.
    Seconds(2.0);
    EXPECT_TRUE(Screen().MyLevelButton().GetNode().Visible());
    Screen().SETMAP();
    Steps(1);
    EXPECT_EQ(Map().ContentY(), home);
    EXPECT_FALSE(Screen().MyLevelButton().GetNode().Visible());
}

// Leaving the map after a long scroll or the back-to-my-level jump: clouds cover the rebuilt
// tiles, hold the scrolling while they stay and clear by themselves.
TEST_F(MapTest, AJumpOfTilesIsCoveredByCloudsThatHoldTheScrollingUntilTheyClear) {
    StartMap(300);
    OpenMap();
    Seconds(1.0);
    ui().ClearUI();
    EXPECT_FALSE(Map().CloudUp().Visible());
    const float home = Map().ContentY();
    // With 13 buttons a tile, level 300 is the first of tile 23, so this jumps 23 tiles. Going
    // down shows only the lower cloud, going up only the upper one.
    Map().SetMapAt(0, map::ContentYBottom());  // down to level 1
    EXPECT_TRUE(Map().CloudDown().Visible());
    EXPECT_FALSE(Map().CloudUp().Visible());
    EXPECT_TRUE(Map().ScrollHeld());
    Drag(-300.0f, 4);  // held: the map does not move
    EXPECT_EQ(Map().ContentY(), map::ContentYBottom());
    // The hold stops drags, not jumps: this one works while the first clouds are still up, and
    // swaps them for the other cloud.
    Screen().SETMAP();  // back up to level 300
    Steps(1);
    EXPECT_EQ(Map().ContentY(), home);
    EXPECT_TRUE(Map().CloudUp().Visible());
    EXPECT_FALSE(Map().CloudDown().Visible());
    Seconds(MapHoldAndClear());
    EXPECT_FALSE(Map().CloudUp().Visible());
    EXPECT_FALSE(Map().ScrollHeld());
    // The hold ended with the clouds, so a drag moves the map away from home again.
    Drag(-300.0f, 4);
    EXPECT_NE(Map().ContentY(), home);
}

}  // namespace
}  // namespace bonbon::testing
