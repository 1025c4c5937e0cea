#include "engine/Ui.h"

#include <gtest/gtest.h>

#include "engine/Runtime.h"

namespace bonbon::engine {
namespace {

TEST(Camera, WorldAndScreenRoundTrip) {
    Camera camera;
    camera.center = {3.04f, 4.0f};
    EXPECT_EQ(camera.WorldToScreen(camera.center), (Vec2{360, 640}));
    const Vec2 up = camera.WorldToScreen({3.04f, 5.0f});
    EXPECT_FLOAT_EQ(up.y, 560.0f);  // world y up is screen y down, 80 px per unit
    for (Vec2 p : {Vec2{0, 0}, Vec2{6.08f, 6.08f}, Vec2{-1.5f, 12.25f}}) {
        const Vec2 back = camera.ScreenToWorld(camera.WorldToScreen(p));
        EXPECT_NEAR(back.x, p.x, 1e-4f);
        EXPECT_NEAR(back.y, p.y, 1e-4f);
    }
    EXPECT_LT(9 * 0.76f, camera.ViewSize().x);  // a 9-wide board fits with a margin
}

TEST(Input, OnlyTheFirstPressCountsUntilItLifts) {
    Input input;
    input.Press({10, 10}, 1);
    input.Press({500, 500}, 2);
    input.Move({20, 10}, 1);
    input.Move({600, 600}, 2);
    input.Sample();
    EXPECT_TRUE(input.Pressed());
    EXPECT_TRUE(input.Held());
    EXPECT_EQ(input.Position(), (Vec2{20, 10}));
    input.Release({600, 600}, 2);  // the ignored finger lifting changes nothing
    input.Sample();
    EXPECT_FALSE(input.Pressed());
    EXPECT_TRUE(input.Held());
    input.Release({30, 10}, 1);
    input.Press({40, 40}, 2);  // a new first press after the lift counts
    input.Sample();
    EXPECT_TRUE(input.Released());
    EXPECT_TRUE(input.Pressed());
    EXPECT_EQ(input.Position(), (Vec2{40, 40}));
}

// A quick flick queues its press, its moves and its lift between two steps. The press keeps the
// place the finger went down at, and a lift that follows a move waits one step, so the game sees
// the finger held at the end of the drag before it lifts.
TEST(Input, AFlickInsideOneStepKeepsItsPressAndIsSeenHeldBeforeItLifts) {
    Input input;
    input.Press({100, 100});
    input.Move({130, 100});
    input.Move({230, 100});
    input.Release({230, 100});
    input.PressKey("F");
    input.Sample();
    EXPECT_TRUE(input.Pressed());
    EXPECT_EQ(input.PressPosition(), (Vec2{100, 100}));
    EXPECT_EQ(input.Position(), (Vec2{230, 100}));
    EXPECT_TRUE(input.Held());
    EXPECT_FALSE(input.Released());
    EXPECT_TRUE(input.HasPending());
    input.Sample();
    EXPECT_FALSE(input.Pressed());
    EXPECT_TRUE(input.Released());
    EXPECT_FALSE(input.Held());
    EXPECT_TRUE(input.KeyPressed("F"));  // what followed the lift comes with it, in order
    EXPECT_EQ(input.PressPosition(), (Vec2{100, 100}));
    EXPECT_FALSE(input.HasPending());

    // A tap lifts in its own step: press and release of one place are one step, as a button
    // expects.
    input.Press({50, 50});
    input.Release({50, 50});
    input.Sample();
    EXPECT_TRUE(input.Pressed());
    EXPECT_TRUE(input.Released());
    EXPECT_EQ(input.PressPosition(), (Vec2{50, 50}));

    // A button pressed and dragged off inside one step was pressed: it shrinks until the lift.
    Runtime runtime;
    auto& button = runtime.Spawn<Button>(nullptr, Vec2{100, 60});
    button.GetNode().SetPosition({360, 640});
    runtime.GetInput().Press({360, 640});
    runtime.GetInput().Move({600, 100});
    runtime.RunSteps(5);
    EXPECT_TRUE(runtime.Ui().PointerStartedOnUi());
    EXPECT_FLOAT_EQ(button.GetNode().Scale().x, button.pressedScale);
}

TEST(UiHitTest, TheTopmostVisibleTouchableNodeWins) {
    Runtime runtime;
    auto& below = runtime.Spawn<Button>(nullptr, Vec2{200, 200});
    auto& above = runtime.Spawn<Button>(nullptr, Vec2{100, 100});
    below.GetNode().SetPosition({300, 300});
    above.GetNode().SetPosition({300, 300});
    below.GetNode().SetSorting(0, 5);
    above.GetNode().SetSorting(0, 1);
    EXPECT_EQ(runtime.UiHitTest({300, 300}), &below.GetNode());  // higher order on top
    above.GetNode().SetSorting(1, 0);
    EXPECT_EQ(runtime.UiHitTest({300, 300}), &above.GetNode());  // higher layer beats order
    EXPECT_EQ(runtime.UiHitTest({390, 300}), &below.GetNode());  // outside the small one
    Node& parent = runtime.Nodes().Create(nullptr, Space::Ui);
    above.GetNode().SetParent(&parent);
    parent.SetVisible(false);  // a hidden ancestor hides it from touches
    EXPECT_EQ(runtime.UiHitTest({300, 300}), &below.GetNode());
    EXPECT_EQ(runtime.UiHitTest({700, 1200}), nullptr);
}

TEST(UiHitTest, WorldPointTestFindsPiecesThroughTheCamera) {
    Runtime runtime;
    Node& piece = runtime.Nodes().Create();
    piece.SetPosition({0.76f, 0.76f});
    piece.SetTouchArea(Vec2{0.7f, 0.7f});
    EXPECT_EQ(runtime.WorldPointTest({0.9f, 0.6f}), &piece);
    EXPECT_EQ(runtime.WorldPointTestAtScreen(runtime.GetCamera().WorldToScreen({0.76f, 0.76f})),
              &piece);
    piece.SetTouchEnabled(false);
    EXPECT_EQ(runtime.WorldPointTest({0.76f, 0.76f}), nullptr);
}

TEST(Button, ShrinksWhileHeldAndClicksOnlyOnAReleaseInside) {
    Runtime runtime;
    auto& button = runtime.Spawn<Button>(nullptr, Vec2{100, 60});
    button.GetNode().SetPosition({360, 640});
    int clicks = 0;
    button.onClick = [&] { ++clicks; };
    Input& input = runtime.GetInput();

    input.Press({360, 640});
    runtime.RunSteps(5);
    EXPECT_FLOAT_EQ(button.GetNode().Scale().x, button.pressedScale);
    EXPECT_TRUE(runtime.Ui().PointerStartedOnUi());
    input.Release({362, 645});
    runtime.RunSteps(5);
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(button.GetNode().Scale().x, 1.0f);

    input.Press({360, 640});
    input.Move({600, 100});
    runtime.Step();
    input.Release({600, 100});
    runtime.Step();
    EXPECT_EQ(clicks, 1);  // dragged off before lifting

    button.SetInteractable(false);
    input.Press({360, 640});
    runtime.Step();
    input.Release({360, 640});
    runtime.Step();
    EXPECT_EQ(clicks, 1);
}

TEST(Widgets, ToggleFlipsOnClickAndSliderFollowsTheFinger) {
    Runtime runtime;
    auto& toggle = runtime.Spawn<Toggle>(nullptr, Vec2{80, 80});
    toggle.GetNode().SetPosition({100, 100});
    toggle.SetPictures("UI/on", "UI/off", {80, 80});
    std::vector<bool> changes;
    toggle.onChanged = [&](bool on) { changes.push_back(on); };
    auto& slider = runtime.Spawn<Slider>(nullptr, Vec2{400, 40});
    slider.GetNode().SetPosition({360, 800});
    float value = -1;
    slider.onChanged = [&](float v) { value = v; };
    Input& input = runtime.GetInput();

    input.Press({100, 100});
    input.Release({100, 100});
    runtime.Step();
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_EQ(toggle.GetNode().GetPicture()->resource, "UI/on");
    EXPECT_EQ(changes, (std::vector<bool>{true}));

    input.Press({260, 800});
    runtime.Step();
    EXPECT_FLOAT_EQ(value, 0.25f);
    input.Move({460, 810});
    runtime.Step();
    EXPECT_FLOAT_EQ(value, 0.75f);
    input.Move({900, 810});  // past the end: clamped
    runtime.Step();
    EXPECT_FLOAT_EQ(slider.Value(), 1.0f);
    EXPECT_FLOAT_EQ(slider.HandleNode().Position().x, 200.0f);
}

TEST(Nodes, TransformsComposeThroughParentsAndRevisionMarksChanges) {
    Runtime runtime;
    Node& parent = runtime.Nodes().Create();
    parent.SetPosition({1, 1});
    parent.SetScale(2.0f);
    parent.SetRotation(90.0f);
    parent.SetAlpha(0.5f);
    Node& child = runtime.Nodes().Create(&parent);
    child.SetPosition({1, 0});
    child.SetAlpha(0.5f);
    const WorldTransform t = child.Transform();
    EXPECT_NEAR(t.position.x, 1.0f, 1e-5f);
    EXPECT_NEAR(t.position.y, 3.0f, 1e-5f);
    EXPECT_FLOAT_EQ(t.alpha, 0.25f);
    const Vec2 local = child.ToLocal({1, 3});
    EXPECT_NEAR(local.x, 0.0f, 1e-5f);
    EXPECT_NEAR(local.y, 0.0f, 1e-5f);
    const uint64_t revision = runtime.Nodes().Revision();
    child.SetPosition({1, 0});  // no change, no new revision
    EXPECT_EQ(runtime.Nodes().Revision(), revision);
    child.SetTint({255, 0, 0, 255});
    EXPECT_GT(runtime.Nodes().Revision(), revision);
}

}  // namespace
}  // namespace bonbon::engine
