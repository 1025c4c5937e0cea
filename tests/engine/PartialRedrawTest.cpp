// Redrawing only the changed part of the screen must leave exactly the pixels a full redraw
// gives. Runs under the offscreen driver with the software renderer, in a 405 x 720 window (the
// desktop size, so every picture is scaled and a clipped copy would show any sampling shift).
// Many changed rectangles are not merged: the whole window is drawn instead.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "OffscreenRenderer.h"

namespace bonbon::engine {
namespace {

using PartialRedrawTest = OffscreenRendererTest;

struct Change {
    const char* what;
    std::function<void(NodeTree&, Node& dot, Node& label, Node& child)> apply;
    bool wholeScreen;  // a change this large is drawn in full
};

TEST_F(PartialRedrawTest, ChangedPartsRedrawnGiveTheFullRedrawPixels) {
    const std::vector<Change> changes = {
        {"a dot moves",
         [](NodeTree&, Node& dot, Node&, Node&) {
             dot.SetPosition({1.37f, -2.2f});
         },
         false},
        {"a dot turns and fades",
         [](NodeTree&, Node& dot, Node&, Node&) {
             dot.SetRotation(33.0f);
             dot.SetAlpha(0.4f);
         },
         false},
        {"a parent moves its child",
         [](NodeTree&, Node&, Node& label, Node&) {
             label.SetPosition({300.5f, 900.25f});
         },
         false},
        {"a text changes",
         [](NodeTree&, Node&, Node& label, Node&) { label.SetTextString("Bonbon!!"); }, false},
        {"a node is hidden", [](NodeTree&, Node&, Node&, Node& child) { child.SetVisible(false); },
         false},
        {"a node is destroyed",
         [](NodeTree& nodes, Node& dot, Node&, Node&) { nodes.Destroy(&dot); }, false},
        {"a node is created under others",
         [](NodeTree& nodes, Node&, Node&, Node&) {
             Node& n = nodes.Create();
             n.SetPicture("Pictures/dot", {1.5f, 1.5f});
             n.SetSorting(-1, 0);
         },
         false},
        {"a node grows over the screen",
         [](NodeTree&, Node& dot, Node&, Node&) { dot.SetScale(12.0f); }, true},
        {"many small nodes appear in a narrow band",
         [](NodeTree& nodes, Node&, Node&, Node&) {
             for (int i = 0; i < 9; ++i) {
                 Node& n = nodes.Create();
                 n.SetPicture("Pictures/dot", {0.4f, 0.4f});
                 n.SetPosition({-3.6f + 0.9f * static_cast<float>(i), 5.0f});
             }
         },
         true},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        Resources resources(dir_);
        Runtime runtime;
        NodeTree& nodes = runtime.Nodes();
        Node& back = nodes.Create();
        back.SetPicture("Pictures/back", {9.0f, 16.0f});
        back.SetSorting(-2, 0);
        Node& dot = nodes.Create();
        dot.SetPicture("Pictures/dot", {1.0f, 1.0f});
        dot.SetPosition({0.5f, 0.3f});
        Node& label = nodes.Create(nullptr, Space::Ui);
        label.SetPosition({360, 1100});
        label.SetText({"Bonbon", 48.0f, kWhite, TextAlign::Center});
        Node& child = nodes.Create(&label);
        child.SetPicture("Pictures/dot", {60.0f, 60.0f});
        child.SetPosition({-150, 0});

        SdlRenderer renderer(sdl_, resources);
        renderer.Draw(runtime);
        EXPECT_FALSE(renderer.DrawChanged(runtime)) << "nothing changed, nothing to draw";
        change.apply(nodes, dot, label, child);
        EXPECT_EQ(renderer.DrawChanged(runtime), change.wholeScreen);
        const auto partial = Pixels();
        renderer.Draw(runtime);
        EXPECT_EQ(Differing(partial, Pixels()), 0u);
    }
}

TEST_F(PartialRedrawTest, ACameraMoveRedrawsEverything) {
    Resources resources(dir_);
    Runtime runtime;
    runtime.Nodes().Create().SetPicture("Pictures/dot", {1.0f, 1.0f});
    SdlRenderer renderer(sdl_, resources);
    EXPECT_TRUE(renderer.DrawChanged(runtime)) << "the first draw is whole";
    runtime.GetCamera().center = {0.25f, 0.0f};
    EXPECT_TRUE(renderer.DrawChanged(runtime));
}

}  // namespace
}  // namespace bonbon::engine
