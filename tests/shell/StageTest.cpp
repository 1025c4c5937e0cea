// The stage around an attempt as the player meets it: a closed curtain over the board (never
// over the HUD) that the level intro opens and that then stops, and, once the level is won, the
// game screen sliding off the bottom while the girl pops up and dances, never seen in her rest
// pose; leaving the win screen in the middle of it all is safe.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "AttemptPanelFixture.h"
#include "board/LevelManager.h"
#include "engine/Runtime.h"
#include "play/PassLevel.h"
#include "shell/GameCurtain.h"
#include "shell/ReadyGoPanel.h"
#include "shell/RoleGirl.h"
#include "shell/SceneManager.h"
#include "shell/ShellState.h"
#include "shell/WinPanel.h"
#include "shell/WinStage.h"

namespace bonbon::testing {
namespace {

struct ScreenRect {
    float left, top, right, bottom;  // logical pixels
    bool Overlaps(const ScreenRect& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
};

// Where a node's picture is drawn on the screen (rotation ignored: none of these turn).
std::optional<ScreenRect> DrawnRect(const engine::Runtime& runtime, const engine::Node& node) {
    const auto& picture = node.GetPicture();
    const engine::WorldTransform t = node.Transform();
    if (!picture || picture->resource.empty() || !t.visible || t.alpha <= 0.0f) return {};
    engine::Vec2 centre = t.position;
    engine::Vec2 half{picture->size.x * t.scale.x / 2, picture->size.y * t.scale.y / 2};
    if (node.GetSpace() == engine::Space::World) {
        const engine::Camera& camera = runtime.GetCamera();
        centre = camera.WorldToScreen(centre);
        half = half * camera.pixelsPerUnit;
    }
    return ScreenRect{centre.x - half.x, centre.y - half.y, centre.x + half.x, centre.y + half.y};
}

void ForEachPicture(const engine::Node& node, const std::function<void(const engine::Node&)>& f) {
    if (node.GetPicture()) f(node);
    for (const engine::Node* child : node.Children())
        ForEachPicture(*child, f);
}

class StageTest : public AttemptPanelTest {
  protected:
    void Play(int level) {
        auto& dm = DataManager::Get();
        dm.tables.LocalStaticLoadData(*dm.resources);
        dm.board.iSelectNowLv = level;
        SceneManager::Instance().LoadScene("GameScene");
    }
    // Wins the level started by Play once its intro has gone, with no moves left to turn into
    // specials, and steps until the win screen opens.
    WinPanel* WinNow() {
        Seconds(3.0);
        LevelManager::Get().iNowMove = 0;
        PassLevel::action->Win();
        for (int i = 0; i < 600 && WinPanel::panel == nullptr; ++i)
            Steps(1);
        return WinPanel::panel;
    }
    // Every picture of the game screen that slides away, with its node.
    std::vector<std::pair<const engine::Node*, ScreenRect>> ScreenPictures() {
        std::vector<std::pair<const engine::Node*, ScreenRect>> out;
        for (const auto& handle : WinStage::action->Screen()) {
            if (const engine::Node* root = handle.Get()) {
                ForEachPicture(*root, [&](const engine::Node& n) {
                    if (auto rect = DrawnRect(*runtime, n)) out.emplace_back(&n, *rect);
                });
            }
        }
        return out;
    }
};

TEST_F(StageTest, TheCurtainCoversTheBoardUntilTheIntroHasGoneThenOpensAndStops) {
    Play(12);
    // The first frame: both halves closed over the board, and every picture of the header and
    // the HUD that shares its place is drawn above it.
    GameCurtain* curtain = GameCurtain::action;
    ASSERT_NE(curtain, nullptr);
    ASSERT_NE(curtain->Left(), nullptr);
    ASSERT_NE(curtain->Right(), nullptr);
    const engine::Node& cloth = *curtain->Left()->Children().front();
    const std::optional<ScreenRect> left = DrawnRect(*runtime, cloth);
    const std::optional<ScreenRect> right =
        DrawnRect(*runtime, *curtain->Right()->Children().front());
    ASSERT_TRUE(left && right);
    EXPECT_LE(left->left, 0.0f);
    EXPECT_GE(right->right, 720.0f);
    EXPECT_GE(left->right, right->left);  // closed: the halves meet
    const engine::Node* board = nullptr;
    for (const engine::Node* root : runtime->Nodes().Roots())
        if (root->name == "Board") board = root;
    ASSERT_NE(board, nullptr);
    int covered = 0;
    ForEachPicture(*board, [&](const engine::Node& n) {
        if (auto rect = DrawnRect(*runtime, n); rect && rect->Overlaps(*left)) ++covered;
    });
    EXPECT_GT(covered, 10);
    ASSERT_NE(WinStage::action, nullptr);
    for (const auto& [node, rect] : ScreenPictures()) {
        const bool under = rect.Overlaps(*left) || rect.Overlaps(*right);
        if (node->GetSpace() == engine::Space::Ui && under) {
            EXPECT_GT(node->Layer(), cloth.Layer()) << node->GetPicture()->resource;
        }
    }

    // Still closed while the intro shows; it opens as the intro goes.
    Steps(1);
    ASSERT_NE(ReadyGoPanel::panel, nullptr);
    int steps = 0;
    for (; ReadyGoPanel::panel != nullptr && !ReadyGoPanel::panel->Exiting(); ++steps) {
        ASSERT_LT(steps, 600);
        EXPECT_TRUE(curtain->Shown());
        EXPECT_FLOAT_EQ(curtain->Left()->Scale().x, 1.0f);
        Steps(1);
    }
    EXPECT_GT(steps, 30);  // the intro stayed a while
    EXPECT_TRUE(DataManager::Get().board.isLevelStart);
    Seconds(0.45);
    EXPECT_TRUE(curtain->Shown());
    EXPECT_LT(curtain->Left()->Scale().x, 0.8f);  // gathering towards the sides
    EXPECT_LT(curtain->Right()->Scale().x, 0.8f);
    Seconds(0.5);
    EXPECT_FALSE(curtain->Shown());
    // Open, it adds nothing to the idle game screen: once the board is at rest and the start of
    // the level has played, the window may rest.
    Seconds(6.0);
    EXPECT_TRUE(runtime->IsQuiet());
}

TEST_F(StageTest, AfterTheWinTheScreenSlidesOffAndTheGirlPopsUpThenDancesOnAndOn) {
    Play(12);
    WinPanel* screen = WinNow();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(WinStage::action, nullptr);
    EXPECT_FALSE(GameCurtain::action->Shown());
    const WinStage& stage = *WinStage::action;
    ASSERT_GE(stage.Screen().size(), 4u);    // the header, the board, the HUD and the bar at least
    EXPECT_FALSE(ScreenPictures().empty());  // on the screen as the win screen opens

    RoleGirl* girl = screen->Girl();
    ASSERT_NE(girl, nullptr);
    std::vector<std::string> clips;
    bool seen = false;
    for (int step = 1; step <= 60 * 6; ++step) {
        Steps(1);
        if (clips.empty() || clips.back() != girl->CurrentAnimation())
            clips.push_back(girl->CurrentAnimation());
        const engine::WorldTransform figure = girl->Figure()->Transform();
        if (figure.visible && !seen) {
            seen = true;
            // The first frame she is drawn in is the pop-up's first pose, not her rest pose.
            EXPECT_EQ(girl->CurrentAnimation(), RoleGirl::kGenerate);
            EXPECT_LT(girl->Figure()->Scale().x, 0.2f);
            EXPECT_LT(girl->Figure()->Alpha(), 0.1f);
        }
        if (step == 36) {
            // 0.6 s: every part of the game screen stands at world y -16, off the bottom.
            for (const auto& handle : stage.Screen()) {
                const engine::Node* node = handle.Get();
                ASSERT_NE(node, nullptr);
                EXPECT_FLOAT_EQ(node->Position().y, stage.SlideTarget(*node)) << node->name;
            }
            for (const auto& [node, rect] : ScreenPictures())
                EXPECT_GT(rect.top, 1280.0f) << node->GetPicture()->resource;
            EXPECT_FALSE(seen);  // she comes once the screen has gone
        }
    }
    EXPECT_EQ(clips, (std::vector<std::string>{"", RoleGirl::kGenerate, RoleGirl::kDance}));
    // Six seconds on she is still dancing, throwing her sparkles.
    const float tilt = girl->Figure()->Rotation();
    Seconds(0.3);
    EXPECT_NE(girl->Figure()->Rotation(), tilt);
    EXPECT_GT(runtime->Particles().Count(), 0u);
}

// Next or Exit while the screen slides or the girl pops up leaves the scene at once; the slide,
// the dance and the sparkles go with it.
TEST_F(StageTest, LeavingDuringTheSlideOrThePopUpIsSafe) {
    struct Case {
        const char* name;
        double after;  // seconds into the win screen
        bool next;
        const char* scene;
    };
    for (const Case c : {Case{"next mid-slide", 0.3, true, "LevelScene"},
                         Case{"exit mid-pop-up", 0.9, false, "LevelScene"}}) {
        SCOPED_TRACE(c.name);
        Play(12);
        WinPanel* screen = WinNow();
        ASSERT_NE(screen, nullptr);
        Seconds(c.after);
        if (c.next) {
            screen->NextBtnCallBack();
        } else {
            screen->OnWinUIClose();
        }
        Seconds(2.0);
        EXPECT_EQ(SceneManager::Instance().CurrentSceneName(), c.scene);
        EXPECT_EQ(WinStage::action, nullptr);
        EXPECT_EQ(WinPanel::panel, nullptr);
        EXPECT_EQ(GameCurtain::action, nullptr);
        EXPECT_EQ(runtime->Particles().Count(), 0u);
    }
}

}  // namespace
}  // namespace bonbon::testing
