// Redrawing only the changed part of the screen must leave exactly the pixels a full redraw
// gives. Runs under the offscreen driver with the software renderer, in a 405 x 720 window (the
// desktop size, so every picture is scaled and a clipped copy would show any sampling shift).
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <vector>

#include "engine/sdl/SdlRenderer.h"

namespace bonbon::engine {
namespace {

namespace fs = std::filesystem;

class PartialRedrawTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        dir_ = fs::temp_directory_path() / ("bonbon-partial-" + std::to_string(getpid()));
        fs::create_directories(dir_ / "Pictures");
        // A gradient with fine stripes: any shift of the texture sampling changes pixels.
        std::ofstream(dir_ / "Pictures" / "back.svg")
            << R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="90" height="160">)svg"
            << R"svg(<defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="1">)svg"
            << R"svg(<stop offset="0" stop-color="#3050f0"/><stop offset="1" stop-color="#f0a020"/>)svg"
            << R"svg(</linearGradient><pattern id="p" width="3" height="3" patternUnits="userSpaceOnUse">)svg"
            << R"svg(<rect width="1" height="3" fill="#ffffff" fill-opacity="0.4"/></pattern></defs>)svg"
            << R"svg(<rect width="90" height="160" fill="url(#g)"/><rect width="90" height="160" )svg"
            << R"svg(fill="url(#p)"/></svg>)svg";
        std::ofstream(dir_ / "Pictures" / "dot.svg")
            << R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)svg"
            << R"svg(<circle cx="5" cy="5" r="4.5" fill="#ff2020" fill-opacity="0.8"/></svg>)svg";
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");  // as the window does: no GL
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window_ = SDL_CreateWindow("partial", 0, 0, 405, 720, 0);
        ASSERT_NE(window_, nullptr) << SDL_GetError();
        sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        ASSERT_NE(sdl_, nullptr) << SDL_GetError();
        SDL_RenderSetLogicalSize(sdl_, static_cast<int>(kScreenWidth),
                                 static_cast<int>(kScreenHeight));
        SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    }
    void TearDown() override {
        if (sdl_) SDL_DestroyRenderer(sdl_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        fs::remove_all(dir_);
    }

    std::vector<uint32_t> Pixels() {
        int w = 0;
        int h = 0;
        SDL_GetRendererOutputSize(sdl_, &w, &h);
        std::vector<uint32_t> pixels(static_cast<size_t>(w) * h);
        SDL_Rect viewport;
        SDL_RenderGetViewport(sdl_, &viewport);
        SDL_RenderSetViewport(sdl_, nullptr);
        SDL_RenderSetScale(sdl_, 1.0f, 1.0f);
        EXPECT_EQ(
            SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4), 0);
        SDL_RenderSetLogicalSize(sdl_, static_cast<int>(kScreenWidth),
                                 static_cast<int>(kScreenHeight));
        return pixels;
    }

    static size_t Differing(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
        size_t n = 0;
        for (size_t i = 0; i < a.size() && i < b.size(); ++i)
            n += a[i] != b[i];
        return n;
    }

    fs::path dir_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
};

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
