/*
 * Drives the window manager and the animated buttons with simulated frames and pointer input. The
 * fixture starts a shell, registers one stub window and lends the manager its own map flag. The
 * window tests then follow that flag and the shell's bGameingOpenUI through opening, closing,
 * failed and refused requests. The button tests step time between input and check, because clicks
 * and scaling play out over frames.
 */
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "shell/BaseUI.h"
#include "shell/BtnAnimationBase.h"
#include "shell/ShellState.h"

namespace bonbon::testing {
namespace {

class TestWindow : public BaseUI {
  public:
    EnumUIType GetUIType() const override { return EnumUIType::BeiBaoUI; }
    int loaded = 0;

  protected:
    void OnLoadData() override { ++loaded; }
};

class WindowTest : public ShellTest {
  protected:
    void SetUp() override {
        StartShell();
        LayoutRegistry<BaseUI>::Register<TestWindow>("Prefabs/UI/BeiBaoUI");
        // The manager writes through this pointer, so a test reads the effect in mapOpenUI, which
        // starts true in each new fixture.
        UIManager::MapOpenUIFlag = [this] { return &mapOpenUI; };
    }
    void TearDown() override {
        // The callback is static and captures this fixture; left set, it would outlive the flag it
        // points to.
        UIManager::MapOpenUIFlag = nullptr;
        ShellTest::TearDown();
    }
    ShellFlags& flags() { return Shell().flags; }
    bool mapOpenUI = true;
};

TEST_F(WindowTest, AWindowIsReadyOneFrameAfterOpeningAndReleasedOnClose) {
    auto& windows = UIManager::Instance();
    windows.OpenUI(EnumUIType::BeiBaoUI);
    EXPECT_TRUE(flags().bGameingOpenUI);
    EXPECT_FALSE(mapOpenUI);
    auto* window = static_cast<TestWindow*>(windows.GetUIObject(EnumUIType::BeiBaoUI));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->State(), EnumObjectState::Loading);
    Steps(1);
    EXPECT_EQ(window->State(), EnumObjectState::Ready);
    EXPECT_EQ(window->loaded, 1);

    windows.OpenUI(EnumUIType::BeiBaoUI);  // one window at a time
    // The map flag is back as soon as this returns, while the window's removal and bGameingOpenUI
    // are checked only after a second of frames.
    window->CloseUI(false);
    EXPECT_TRUE(mapOpenUI);
    Seconds(1.0);
    EXPECT_FALSE(windows.IsOpen(EnumUIType::BeiBaoUI));
    EXPECT_FALSE(flags().bGameingOpenUI);
}

TEST_F(WindowTest, AWindowThatCannotLoadRestoresTheFlags) {
    auto& windows = UIManager::Instance();
    windows.OpenUI(EnumUIType::FaceBookJoinUI);  // no layout registered
    EXPECT_FALSE(flags().bGameingOpenUI);
    EXPECT_TRUE(mapOpenUI);
    // The purchase confirmation may open over another window; failing, it leaves the flag set.
    flags().bGameingOpenUI = true;
    // With the flag above, this imitates a window already open, a state the failed call must leave
    // as it is.
    mapOpenUI = false;
    windows.OpenUI(EnumUIType::ReadBuy);
    EXPECT_TRUE(flags().bGameingOpenUI);
    EXPECT_FALSE(mapOpenUI);
}

TEST_F(WindowTest, ClosedWindowsAreReportedNotReturned) {
    engine::LogCapture log;
    auto& windows = UIManager::Instance();
    EXPECT_EQ(windows.GetUIObject(EnumUIType::BeiBaoUI), nullptr);
    windows.CloseUI(EnumUIType::GamePanelUI);
    EXPECT_EQ(log.Count("dicOpenUIs TryGetValue Failure! _uiType :BeiBaoUI"), 1);
    EXPECT_EQ(log.Count("dicOpenUIs TryGetValue Failure! _uiType :GamePanelUI"), 1);
}

TEST_F(WindowTest, WindowsAreIgnoredWhileTheMapScrolls) {
    // The stub has a layout, so the refusal comes from this flag and not from a failed load.
    flags().bLevelMoveing = true;
    UIManager::Instance().OpenUI(EnumUIType::BeiBaoUI);
    EXPECT_FALSE(UIManager::Instance().IsOpen(EnumUIType::BeiBaoUI));
    EXPECT_FALSE(flags().bGameingOpenUI);
}

TEST_F(WindowTest, ClickButtonLatchesForHalfASecond) {
    engine::Node& node = runtime->Nodes().Create(nullptr, engine::Space::Ui);
    BaseUIAnimation::ClickButton(node);
    EXPECT_FALSE(flags().bClick);
    // A step is 1/60 s: 29 steps stay just short of half a second, and the 30th reaches it.
    Steps(29);
    EXPECT_FALSE(flags().bClick);
    Steps(1);  // 0.5 s
    EXPECT_TRUE(flags().bClick);
}

TEST_F(WindowTest, AButtonActsAfterItsReleaseAndNotWhenItIsNotInteractable) {
    int clicks = 0;
    auto& button = SpawnAnimatedButton(nullptr, "PlayButton", "", {200, 100}, {360, 640},
                                       [&clicks] { ++clicks; });
    auto& input = runtime->GetInput();
    input.Press({360, 640});
    Steps(1);
    EXPECT_TRUE(button.IsPointDown());
    input.Release({360, 640});
    Steps(1);
    EXPECT_EQ(clicks, 0);  // after the 0.2 s scale back
    Seconds(0.2);
    EXPECT_EQ(clicks, 1);

    // Dragged off before the release: no click.
    input.Press({360, 640});
    // This is 340 sideways from the press, more than the button's whole width of 200.
    input.Move({700, 100});
    input.Release({700, 100});
    Seconds(0.5);
    EXPECT_EQ(clicks, 1);

    button.SetInteractable(false);
    // Lets running scale animations end, so the scale sampled next is a resting one and can be
    // compared exactly.
    Seconds(3.0);
    const engine::Vec2 still = button.GetNode().Scale();
    input.Press({360, 640});
    input.Release({360, 640});
    Seconds(3.0);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.GetNode().Scale(), still);  // neither breathes nor squashes
}

TEST_F(WindowTest, ANoneButtonBreathesAndAStaticOneStaysStill) {
    auto& breathing = SpawnAnimatedButton(nullptr, "PlayButton", "", {100, 100}, {100, 100}, {});
    // Same size and arguments as the other button; only name and place differ, yet the type
    // becomes STATIC.
    auto& still = SpawnAnimatedButton(nullptr, "S_Close", "", {100, 100}, {300, 100}, {});
    EXPECT_EQ(breathing.GetBtnType(), BtnType::NONE);
    EXPECT_EQ(still.GetBtnType(), BtnType::STATIC);
    // At this moment the breathing button is wider and flatter than at rest, 1.04 by 0.95.
    Seconds(1.05);
    EXPECT_NEAR(breathing.GetNode().Scale().x, 1.04f, 1e-3f);
    EXPECT_NEAR(breathing.GetNode().Scale().y, 0.95f, 1e-3f);
    EXPECT_EQ(still.GetNode().Scale(), (engine::Vec2{1.0f, 1.0f}));
}

}  // namespace
}  // namespace bonbon::testing
