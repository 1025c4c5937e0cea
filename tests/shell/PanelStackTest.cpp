/*
 * Runs the panel stack on simulated time and checks which panel is on top, where it stands and
 * which events it recorded. Opening a panel pauses the one below, and closing it resumes that one;
 * kinds passed as a list wait in a queue until the stack has emptied. Entries, exits and the
 * mask's fade take time, so the tests step the clock between calls to reach a chosen moment of an
 * animation. Stack changes show at once, while position, alpha and the end of a leaving panel need
 * that stepping. The last test covers the table that maps panel kinds to layout paths.
 */
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "engine/Log.h"
#include "shell/PanelPathTable.h"

namespace bonbon::testing {
namespace {

using Events = std::vector<std::string>;

class PanelStackTest : public ShellTest {
  protected:
    void SetUp() override { StartShell(); }
};

TEST_F(PanelStackTest, OpeningOverAPanelPausesItAndClosingResumesIt) {
    ui().OpenPanel(UIPanelType::Play);
    Seconds(1.0);
    BasePanel* play = Top();
    EXPECT_FLOAT_EQ(play->PanelY(), 0.0f);  // dropped in and settled
    ui().OpenPanel(UIPanelType::Pause);
    EXPECT_EQ(ui().GetUICount(), 2);
    EXPECT_EQ(TopKind(), UIPanelType::Pause);
    // Input goes off within the opening call, before the slide-out has moved anything, so the
    // covered panel cannot react during its animation.
    EXPECT_FALSE(play->InputOn());
    Seconds(1.0);
    EXPECT_FLOAT_EQ(play->Root().Alpha(), 0.0f);  // slid out and transparent, still stacked

    ui().ClosePanel();
    EXPECT_EQ(TopKind(), UIPanelType::Play);
    EXPECT_TRUE(play->InputOn());
    // The drop-in starts 0.46 s after the close and takes 0.46 s; OnResume comes after it.
    Seconds(0.46);
    EXPECT_EQ(PanelEvents(), (Events{"Play:pause", "Pause:exit"}));
    EXPECT_FLOAT_EQ(play->PanelY(), engine::kScreenHeight);  // still waiting above
    // This makes 0.96 s since the close, just past the 0.92 s at which the drop-in ends and the
    // resume event is recorded.
    Seconds(0.5);
    EXPECT_EQ(PanelEvents(), (Events{"Play:pause", "Pause:exit", "Play:resume"}));
    EXPECT_FLOAT_EQ(play->PanelY(), 0.0f);
    EXPECT_TRUE(ui().MaskTransform().Visible());
}

TEST_F(PanelStackTest, QueuedPanelsOpenInOrderAndTheMaskFadesOnlyAfterTheLast) {
    // The list holds the kinds to show later: each close that empties the stack takes the next one
    // from the front.
    ui().OpenPanel(UIPanelType::Play, {UIPanelType::Pause, UIPanelType::Sign});
    Seconds(1.0);
    ui().ClosePanel();
    EXPECT_EQ(TopKind(), UIPanelType::Pause);  // at once, mask kept
    EXPECT_EQ(ui().GetListUIType(), std::vector<UIPanelType>{UIPanelType::Sign});
    Seconds(1.0);
    EXPECT_TRUE(ui().MaskTransform().Visible());
    ui().ClosePanel();
    EXPECT_EQ(TopKind(), UIPanelType::Sign);
    Seconds(1.0);
    EXPECT_TRUE(ui().MaskTransform().Visible());
    ui().ClosePanel();
    Seconds(1.0);
    EXPECT_EQ(ui().GetUICount(), 0);
    EXPECT_FALSE(ui().MaskTransform().Visible());
    // No pause or resume appears, because each queued panel opens only after the one before it has
    // left the stack.
    EXPECT_EQ(PanelEvents(), (Events{"Play:exit", "Pause:exit", "Sign:exit"}));
}

TEST_F(PanelStackTest, OpeningTheKindOnTopDoesNothingAndDropsTheWaitingList) {
    ui().OpenPanel(UIPanelType::Play);
    BasePanel* first = Top();
    // The call is refused as a whole, so the list that comes with it is not queued either.
    ui().OpenPanel(UIPanelType::Play, {UIPanelType::Sign});
    EXPECT_EQ(ui().GetUICount(), 1);
    EXPECT_EQ(Top(), first);
    EXPECT_TRUE(ui().GetListUIType().empty());
}

TEST_F(PanelStackTest, ClosingWithoutExitAnimationStillFadesTheMask) {
    ui().OpenPanel(UIPanelType::Play);
    Seconds(1.0);
    BasePanel* play = Top();
    // The handle turns false when the panel is destroyed, which a raw pointer could not tell. The
    // panel outlives the close until the fade ends, so reading its position right after the close
    // is still valid.
    auto handle = play->GetHandle<BasePanel>();
    ui().ClosePanel(false);
    EXPECT_FLOAT_EQ(play->PanelY(), 0.0f);  // no slide-out
    Seconds(0.15);
    EXPECT_FALSE(handle);  // gone once the 0.15 s mask fade ended
    EXPECT_FALSE(ui().MaskTransform().Visible());
}

TEST_F(PanelStackTest, ClearAllOnTheLastPanelKeepsTheQueueAndTheMask) {
    ui().OpenPanel(UIPanelType::Play, {UIPanelType::Sign});
    Seconds(1.0);
    // The second argument stops the close from advancing the queue: Sign stays listed but does not
    // open, and the mask stays up although the stack is empty.
    ui().ClosePanel(true, true);
    Seconds(1.0);
    EXPECT_EQ(ui().GetUICount(), 0);
    EXPECT_EQ(ui().GetListUIType(), std::vector<UIPanelType>{UIPanelType::Sign});
    EXPECT_TRUE(ui().MaskTransform().Visible());
}

TEST_F(PanelStackTest, StaticPanelIsPlacedWithoutMovement) {
    ui().OpenPanel(UIPanelType::TipWin);
    BasePanel* banner = Top();
    // Five steps of 1/60 s make 0.083 s, still short of the 0.1 s delay; the sixth reaches it.
    Steps(5);
    EXPECT_FLOAT_EQ(banner->PanelY(), engine::kScreenHeight);  // waits above the screen
    Steps(1);                                                  // 0.1 s
    EXPECT_FLOAT_EQ(banner->PanelY(), 0.0f);
    ui().ClosePanel(true);
    EXPECT_FLOAT_EQ(banner->PanelY(), 0.0f);  // the exit does not slide it either
}

TEST_F(PanelStackTest, APanelThatCannotBeCreatedChangesNothing) {
    engine::LogCapture log;
    ui().OpenPanel(UIPanelType::Shop);     // a layout nobody registered
    ui().OpenPanel(UIPanelType::Lottery);  // no path in the table
    EXPECT_EQ(log.Count("panel Shop cannot be created"), 1);
    EXPECT_EQ(log.Count("panel Lottery cannot be created"), 1);
    EXPECT_EQ(ui().GetUICount(), 0);
    EXPECT_FALSE(ui().MaskTransform().Visible());

    ui().OpenPanel(UIPanelType::Play);
    Seconds(1.0);
    BasePanel* play = Top();
    // Creation has to succeed before the stack is touched. If Play were paused first, a failed
    // open would leave it without input and with nothing above it.
    ui().OpenPanel(UIPanelType::Shop, {UIPanelType::Sign});
    EXPECT_EQ(Top(), play);
    EXPECT_TRUE(play->InputOn());  // not paused
    EXPECT_TRUE(ui().GetListUIType().empty());
}

TEST_F(PanelStackTest, AQueuedKindThatCannotBeCreatedIsSkipped) {
    ui().OpenPanel(UIPanelType::Play, {UIPanelType::Shop, UIPanelType::Sign});
    Seconds(1.0);
    // The same close tries Shop, fails and goes on to Sign, so one bad kind does not strand the
    // rest of the queue.
    ui().ClosePanel();
    EXPECT_EQ(TopKind(), UIPanelType::Sign);
    EXPECT_TRUE(ui().GetListUIType().empty());
}

TEST_F(PanelStackTest, ReopeningAKindDuringItsExitGivesAFreshPanel) {
    ui().OpenPanel(UIPanelType::Play);
    Seconds(1.0);
    BasePanel* leaving = Top();
    auto leavingHandle = leaving->GetHandle<BasePanel>();
    ui().ClosePanel();
    // The leaving Play is already off the stack, so the rule against reopening the kind on top
    // does not apply and a second instance is made while the first still slides out.
    ui().OpenPanel(UIPanelType::Play);
    BasePanel* fresh = Top();
    EXPECT_NE(fresh, leaving);
    Seconds(1.0);
    EXPECT_FALSE(leavingHandle);
    ASSERT_EQ(ui().GetUICount(), 1);
    EXPECT_EQ(Top(), fresh);
    EXPECT_TRUE(ui().MaskTransform().Visible());  // the old panel's exit left the mask alone
}

// A panel opened while the last one leaves keeps the mask fully up, and the leaving panel
// still runs its exit, wherever in its slide-out or the mask's fade the new one arrives.
struct OpenDuringExitCase {
    const char* name;
    bool isShowExit;
    // It must be shorter than the whole exit, or the panel is gone before the new one opens.
    // Without a slide only the 0.15 s fade remains, hence 0.05 there.
    double openAfter;  // seconds after the close
};

class OpenDuringExitTest : public PanelStackTest,
                           public ::testing::WithParamInterface<OpenDuringExitCase> {};

TEST_P(OpenDuringExitTest, TheNewPanelHasTheMaskAndTheOldOneFinishesItsExit) {
    const OpenDuringExitCase& c = GetParam();
    ui().OpenPanel(UIPanelType::Play);
    Seconds(1.0);
    auto leaving = Top()->GetHandle<BasePanel>();
    ui().ClosePanel(c.isShowExit);
    Seconds(c.openAfter);
    ASSERT_TRUE(leaving) << "still on its way out";
    ui().OpenPanel(UIPanelType::Pause);
    Seconds(1.0);
    EXPECT_FALSE(leaving);
    // The exit is recorded once, with or without the slide. Play gets no pause event, since it had
    // left the stack before Pause opened.
    EXPECT_EQ(PanelEvents(), (Events{"Play:exit"}));
    ASSERT_EQ(ui().GetUICount(), 1);
    EXPECT_EQ(TopKind(), UIPanelType::Pause);
    EXPECT_TRUE(ui().MaskTransform().Visible());
    // A fade already under way has to be stopped and undone; left running, it would hide the mask
    // beneath the new panel.
    EXPECT_FLOAT_EQ(ui().MaskTransform().Alpha(), 1.0f);

    // The new panel's own close still fades the mask out and hides it.
    ui().ClosePanel();
    Seconds(1.0);
    EXPECT_FALSE(ui().MaskTransform().Visible());
    EXPECT_EQ(PanelEvents(), (Events{"Play:exit", "Pause:exit"}));
}

// The last argument turns each case's name into part of the test's name, so names must be unique
// and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Shell, OpenDuringExitTest,
    ::testing::Values(OpenDuringExitCase{"DuringTheSlideOut", true, 0.1},
                      OpenDuringExitCase{"DuringTheFadeAfterTheSlide", true, 0.4},
                      OpenDuringExitCase{"DuringTheFadeWithoutSlide", false, 0.05}),
    [](const auto& info) { return std::string(info.param.name); });

// A panel paused before its entry or resume delay has run stays slid out, and gets no OnResume
// while another panel is on top.
TEST_F(PanelStackTest, PausingCancelsAPendingEntryOrResume) {
    ui().OpenPanel(UIPanelType::Play);
    BasePanel* play = Top();
    ui().OpenPanel(UIPanelType::Pause);  // inside Play's 0.1 s entry delay
    Seconds(1.0);
    // The entry delay ran out long ago; had it not been cancelled, Play would now stand at 0
    // beneath Pause.
    EXPECT_FLOAT_EQ(play->PanelY(), -engine::kScreenHeight);
    EXPECT_FLOAT_EQ(play->Root().Alpha(), 0.0f);

    ui().ClosePanel();  // Play's drop-in waits 0.46 s
    Seconds(0.2);
    // Only 0.2 s of the 0.46 s wait have passed, so Play is paused a second time before its
    // drop-in begins. That gives two pause events with no resume between them.
    ui().OpenPanel(UIPanelType::Sign);
    Seconds(2.0);
    EXPECT_EQ(PanelEvents(), (Events{"Play:pause", "Play:pause", "Pause:exit"}));
    EXPECT_FLOAT_EQ(play->PanelY(), -engine::kScreenHeight);
    EXPECT_FLOAT_EQ(play->Root().Alpha(), 0.0f);

    ui().ClosePanel();  // resuming after all still runs OnResume once
    Seconds(2.0);
    EXPECT_EQ(PanelEvents(),
              (Events{"Play:pause", "Play:pause", "Pause:exit", "Sign:exit", "Play:resume"}));
    EXPECT_FLOAT_EQ(play->PanelY(), 0.0f);
}

TEST_F(PanelStackTest, CloseButtonClosesOnlyItsOwnPanel) {
    ui().OpenPanel(UIPanelType::Play);
    BasePanel* play = Top();
    ui().OpenPanel(UIPanelType::Pause);
    // The button acts only when its panel is on top; otherwise this press would close Pause
    // instead of Play.
    play->OnS_CloseButton();  // a stray press on the paused panel below
    EXPECT_EQ(ui().GetUICount(), 2);
    Top()->OnS_CloseButton();
    EXPECT_EQ(ui().GetUICount(), 1);
    EXPECT_EQ(Top(), play);
}

TEST_F(PanelStackTest, APayingHandlerRunsOncePerPanelInstance) {
    ui().OpenPanel(UIPanelType::Play);
    auto* first = static_cast<RecordingPanel*>(Top());
    first->OnPay();
    // The guard belongs to the instance and is not reset by time, so a second call is ignored
    // until a new panel is opened.
    first->OnPay();
    EXPECT_EQ(first->pays, 1);
    ui().ClosePanel();
    Seconds(1.0);
    ui().OpenPanel(UIPanelType::Play);
    auto* second = static_cast<RecordingPanel*>(Top());
    second->OnPay();
    EXPECT_EQ(second->pays, 1);  // a new showing is a new panel
}

TEST_F(PanelStackTest, ClearUIEmptiesWithoutCallingPanels) {
    ui().OpenPanel(UIPanelType::Play, {UIPanelType::Sign});
    ui().OpenPanel(UIPanelType::Pause);
    // Drops the pause event that opening Pause has just recorded, so that whatever is found later
    // can only come from ClearUI.
    PanelEvents().clear();
    ui().ClearUI();
    EXPECT_EQ(ui().GetUICount(), 0);
    EXPECT_TRUE(ui().GetListUIType().empty());
    EXPECT_TRUE(PanelEvents().empty());
}

TEST(PanelPathTable, BadEntriesAreSkippedAndTheFirstOfADuplicateWins) {
    engine::LogCapture log;
    auto paths = ParsePanelPathTable(R"({"infoList": [
        {"panelTypeString": "Setting", "path": "first"},
        {"panelTypeString": "Setting", "path": "second"},
        {"panelTypeString": "setting", "path": "wrong case"},
        {"panelTypeString": "Help"},
        {"panelTypeString": "Notice", "path": "notice"}]})",
                                     "UIPanelType");
    // Of five entries two survive: the second Setting is a duplicate, the lower-case name matches
    // no kind, and Help has no path. Each rejected entry leaves its own log line, the last one
    // naming its index, 3.
    EXPECT_EQ(paths, (std::map<UIPanelType, std::string>{{UIPanelType::Setting, "first"},
                                                         {UIPanelType::Notice, "notice"}}));
    EXPECT_EQ(log.Count("listed twice"), 1);
    EXPECT_EQ(log.Count("'setting' is no panel kind"), 1);
    EXPECT_EQ(log.Count("UIPanelType infoList[3]"), 1);

    // Empty text, a wrong root type, a wrong list type and broken JSON each give an empty table
    // and exactly one error.
    for (const char* bad : {"", "[]", "{\"infoList\": 3}", "{not json"}) {
        log.Clear();
        EXPECT_TRUE(ParsePanelPathTable(bad, "UIPanelType").empty()) << bad;
        EXPECT_EQ(log.Count("DATA ERROR UIPanelType"), 1) << bad;
    }
}

}  // namespace
}  // namespace bonbon::testing
