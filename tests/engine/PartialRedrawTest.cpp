// Redrawing only the changed part of the screen must leave exactly the pixels a full redraw
// gives. Runs under the offscreen driver with the software renderer, in a 405 x 720 window (the
// desktop size, so every picture is scaled and a clipped copy would show any sampling shift).
// Many changed rectangles are not merged: the whole window is drawn instead. A change that leaves
// every window pixel as it was draws nothing.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "OffscreenRenderer.h"

namespace bonbon::engine {
namespace {

using Redrawn = SdlRenderer::Redrawn;

class PartialRedrawTest : public OffscreenRendererTest {
  protected:
    // The striped background every case draws over.
    static void AddBackground(NodeTree& nodes) {
        Node& back = nodes.Create();
        back.SetPicture("Pictures/back", {9.0f, 16.0f});
        back.SetSorting(-2, 0);
    }
    // How many pixels the last partial redraw left otherwise than a full redraw draws them.
    size_t DifferingFromFullRedraw(SdlRenderer& renderer, const Runtime& runtime) {
        const auto partial = Pixels();
        renderer.Draw(runtime);
        return Differing(partial, Pixels());
    }
};

struct Change {
    const char* what;
    std::function<void(NodeTree&, Node& dot, Node& label, Node& child)> apply;
    Redrawn drawn;
};

TEST_F(PartialRedrawTest, ChangedPartsRedrawnGiveTheFullRedrawPixels) {
    const std::vector<Change> changes = {
        {"a dot moves",
         [](NodeTree&, Node& dot, Node&, Node&) {
             dot.SetPosition({1.37f, -2.2f});
         },
         Redrawn::Some},
        {"a dot moves by a fraction of a window pixel",
         [](NodeTree&, Node& dot, Node&, Node&) {
             dot.SetPosition({0.5005f, 0.3005f});
         },
         Redrawn::Nothing},
        {"a dot is set to the alpha it has",
         [](NodeTree&, Node& dot, Node&, Node&) {
             dot.SetAlpha(0.0f);
             dot.SetAlpha(1.0f);
         },
         Redrawn::Nothing},
        {"a dot turns and fades",
         [](NodeTree&, Node& dot, Node&, Node&) {
             dot.SetRotation(33.0f);
             dot.SetAlpha(0.4f);
         },
         Redrawn::Some},
        {"a parent moves its child",
         [](NodeTree&, Node&, Node& label, Node&) {
             label.SetPosition({300.5f, 900.25f});
         },
         Redrawn::Some},
        {"a text changes",
         [](NodeTree&, Node&, Node& label, Node&) { label.SetTextString("Bonbon!!"); },
         Redrawn::Some},
        {"a node is hidden", [](NodeTree&, Node&, Node&, Node& child) { child.SetVisible(false); },
         Redrawn::Some},
        {"a node is destroyed",
         [](NodeTree& nodes, Node& dot, Node&, Node&) { nodes.Destroy(&dot); },
         Redrawn::Some},
        {"a node is created under others",
         [](NodeTree& nodes, Node&, Node&, Node&) {
             Node& n = nodes.Create();
             n.SetPicture("Pictures/dot", {1.5f, 1.5f});
             n.SetSorting(-1, 0);
         },
         Redrawn::Some},
        {"a dot moves below the background",
         [](NodeTree&, Node& dot, Node&, Node&) { dot.SetSorting(-3, 0); }, Redrawn::Some},
        {"a node grows over the screen",
         [](NodeTree&, Node& dot, Node&, Node&) { dot.SetScale(12.0f); },
         Redrawn::Whole},
        {"many small nodes appear in a narrow band",
         [](NodeTree& nodes, Node&, Node&, Node&) {
             for (int i = 0; i < 9; ++i) {
                 Node& n = nodes.Create();
                 n.SetPicture("Pictures/dot", {0.4f, 0.4f});
                 n.SetPosition({-3.6f + 0.9f * static_cast<float>(i), 5.0f});
             }
         },
         Redrawn::Whole},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        Resources resources(dir_);
        Runtime runtime;
        NodeTree& nodes = runtime.Nodes();
        AddBackground(nodes);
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
        EXPECT_EQ(renderer.DrawChanged(runtime), Redrawn::Nothing)
            << "nothing changed, nothing to draw";
        change.apply(nodes, dot, label, child);
        EXPECT_EQ(renderer.DrawChanged(runtime), change.drawn);
        EXPECT_EQ(DifferingFromFullRedraw(renderer, runtime), 0u);
    }
}

TEST_F(PartialRedrawTest, ACameraMoveRedrawsEverything) {
    Resources resources(dir_);
    Runtime runtime;
    runtime.Nodes().Create().SetPicture("Pictures/dot", {1.0f, 1.0f});
    SdlRenderer renderer(sdl_, resources);
    EXPECT_EQ(renderer.DrawChanged(runtime), Redrawn::Whole) << "the first draw is whole";
    runtime.GetCamera().center = {0.25f, 0.0f};
    EXPECT_EQ(renderer.DrawChanged(runtime), Redrawn::Whole);
}

// A board: cells whose drawn rectangles overlap their neighbours' by a few pixels, covering more
// than a third of the screen. One cell blinking must not grow its rectangle from neighbour to
// neighbour over the whole board.
TEST_F(PartialRedrawTest, AFadingCellAmongOverlappingCellsRedrawsAroundItselfOnly) {
    Resources resources(dir_);
    Runtime runtime;
    NodeTree& nodes = runtime.Nodes();
    AddBackground(nodes);
    std::vector<Node*> cells;
    for (int row = 0; row < 8; ++row) {
        for (int col = 0; col < 8; ++col) {
            Node& cell = nodes.Create();
            cell.SetPicture("Pictures/dot", {1.0f, 1.0f});
            cell.SetPosition({-3.5f + static_cast<float>(col), -3.5f + static_cast<float>(row)});
            cells.push_back(&cell);
        }
    }
    SdlRenderer renderer(sdl_, resources);
    renderer.Draw(runtime);
    for (float alpha : {0.5f, 0.0f, 1.0f}) {
        SCOPED_TRACE(alpha);
        cells[3 * 8 + 4]->SetAlpha(alpha);
        EXPECT_EQ(renderer.DrawChanged(runtime), Redrawn::Some);
        EXPECT_EQ(DifferingFromFullRedraw(renderer, runtime), 0u);
    }
}

}  // namespace
}  // namespace bonbon::engine
