// How the renderer turns pictures into textures: a picture at rest is copied at exactly the window
// pixels it covers, one whose size animates shares a few stepped rasters and comes back sharp when
// it stops, textures have the window's channel layout, a scene change drops what only the left
// scene drew, and a scene drops what it has not drawn for a while, or at once when the screen
// rests; pictures announced for the next scene are made ahead and handed over at their first draw.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "OffscreenRenderer.h"
#include "engine/FrameTime.h"

namespace bonbon::engine {
namespace {

using RasterTest = OffscreenRendererTest;

// In the 405 x 720 window a logical pixel is 0.5625 window pixels: a Ui picture of 160 x 160
// centred at (400, 400) covers exactly window pixels 180..269 on both axes.
constexpr Vec2 kCentre{400.0f, 400.0f};
constexpr float kSide = 160.0f;
constexpr int kFirst = 180;
constexpr int kPixels = 90;

class StripesTest : public OffscreenRendererTest {
  protected:
    // The stripes picture rasterised straight at 90 x 90 pixels, ARGB.
    std::vector<uint32_t> Expected() {
        SDL_RWops* rw = SDL_RWFromFile((dir_ / "Pictures" / "stripes.svg").c_str(), "rb");
        SDL_Surface* svg = IMG_LoadSizedSVG_RW(rw, kPixels, kPixels);
        SDL_RWclose(rw);
        EXPECT_NE(svg, nullptr);
        std::vector<uint32_t> out;
        if (!svg) return out;
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(svg, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(svg);
        for (int y = 0; y < argb->h; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(
                static_cast<uint8_t*>(argb->pixels) + y * argb->pitch);
            out.insert(out.end(), row, row + argb->w);
        }
        SDL_FreeSurface(argb);
        return out;
    }
    // The window's pixels where the stripes picture is drawn at rest.
    std::vector<uint32_t> Drawn() {
        const std::vector<uint32_t> all = Pixels();
        std::vector<uint32_t> out;
        for (int y = kFirst; y < kFirst + kPixels; ++y) {
            const auto row = all.begin() + static_cast<std::ptrdiff_t>(y) * Width() + kFirst;
            out.insert(out.end(), row, row + kPixels);
        }
        return out;
    }
    Node& Stripes(Runtime& runtime) {
        Node& node = runtime.Nodes().Create(nullptr, Space::Ui);
        node.SetPicture("Pictures/stripes", {kSide, kSide});
        node.SetPosition(kCentre);
        return node;
    }
};

TEST_F(StripesTest, APictureAtRestIsCopiedAtItsExactPixels) {
    Resources resources(dir_);
    Runtime runtime;
    Stripes(runtime);
    SdlRenderer renderer(sdl_, resources);
    renderer.Draw(runtime);
    EXPECT_EQ(Differing(Drawn(), Expected()), 0u);
    EXPECT_FALSE(renderer.Settling());
}

TEST_F(StripesTest, AnAnimatedSizeSharesStepsAndComesBackSharpWhenItStops) {
    Resources resources(dir_);
    Runtime runtime;
    Node& node = Stripes(runtime);
    node.SetScale(0.9f);
    // A longer fade elsewhere keeps the runtime awake after the growth ends.
    Node& other = runtime.Nodes().Create(nullptr, Space::Ui);
    other.SetPicture("Pictures/dot", {20.0f, 20.0f});
    runtime.Tweens().FadeTo(other, 0.0f, 1.0);
    runtime.Tweens().ScaleTo(node, {1.0f, 1.0f}, 0.2);
    SdlRenderer renderer(sdl_, resources);
    renderer.Draw(runtime);
    const size_t before = renderer.CachedTextures();
    bool stretched = false;
    for (int step = 0; step < StepsForSeconds(0.2); ++step) {
        runtime.Step();
        renderer.DrawChanged(runtime);
        stretched = stretched || renderer.Settling();
    }
    EXPECT_TRUE(stretched) << "a growing picture is drawn from its raster steps";
    // 81 to 90 pixels over 12 frames: two or three steps of about 6 %, not a raster a frame.
    EXPECT_LE(renderer.CachedTextures() - before, 3u);
    runtime.Step();
    renderer.DrawChanged(runtime);
    EXPECT_FALSE(renderer.Settling());
    EXPECT_EQ(Differing(Drawn(), Expected()), 0u) << "the partial redraw brings back the raster";
}

// A picture announced for the next scene is rasterised ahead and drawn after the scene change
// exactly as if rasterised in that frame; one the next scene never drew is let go once its
// screen rests.
TEST_F(StripesTest, ARasterMadeAheadIsDrawnInTheNextSceneAndLetGoWhenUnused) {
    Resources resources(dir_);
    Runtime runtime;
    runtime.Nodes().RequestNextSceneRaster(Picture{"Pictures/stripes", {kSide, kSide}});
    runtime.Nodes().RequestNextSceneRaster(Picture{"Pictures/dot", {300.0f, 300.0f}});
    SdlRenderer renderer(sdl_, resources);
    renderer.Draw(runtime);
    runtime.ClearScene();
    Stripes(runtime);
    renderer.Draw(runtime);
    EXPECT_EQ(Differing(Drawn(), Expected()), 0u);
    EXPECT_LE(renderer.RastersMadeAhead(), 1u) << "the stripes were taken";
    ASSERT_TRUE(runtime.IsIdle());
    renderer.Rest(runtime);
    EXPECT_EQ(renderer.RastersMadeAhead(), 0u) << "the dot was for a scene that did not come";
}

TEST_F(StripesTest, ThePrefetcherHandsEachAskedPictureOnceAtItsSizeAndFormat) {
    RasterPrefetch prefetch(SDL_PIXELFORMAT_ARGB8888);
    const RasterPrefetch::Key stripes{"Pictures/stripes", kPixels, kPixels};
    const RasterPrefetch::Key missing{"Pictures/none", 10, 10};
    prefetch.Ask(stripes, dir_ / "Pictures" / "stripes.svg");
    prefetch.Ask(stripes, dir_ / "Pictures" / "stripes.svg");  // asked twice, made once
    prefetch.Ask(missing, dir_ / "Pictures" / "none.svg");
    SDL_Surface* surface = prefetch.Take(stripes);
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->w, kPixels);
    EXPECT_EQ(surface->h, kPixels);
    EXPECT_EQ(surface->format->format, SDL_PIXELFORMAT_ARGB8888);
    SDL_FreeSurface(surface);
    EXPECT_EQ(prefetch.Take(stripes), nullptr) << "taken already";
    EXPECT_EQ(prefetch.Take(missing), nullptr) << "a file that cannot be read gives nothing";
    EXPECT_EQ(prefetch.Take({"Pictures/dot", 5, 5}), nullptr) << "never asked for";
    prefetch.Ask({"Pictures/dot", 5, 5}, dir_ / "Pictures" / "dot.svg");
    prefetch.Drop();
    EXPECT_EQ(prefetch.Held(), 0u);
    EXPECT_EQ(prefetch.Take({"Pictures/dot", 5, 5}), nullptr) << "dropped";
}

TEST_F(RasterTest, TexturesHaveTheWindowsChannelLayout) {
    Resources resources(dir_);
    Runtime runtime;
    runtime.Nodes().Create().SetPicture("Pictures/dot", {1.0f, 1.0f});
    Node& label = runtime.Nodes().Create(nullptr, Space::Ui);
    label.SetPosition({360, 200});
    label.SetText({"Bonbon", 48.0f, kWhite, TextAlign::Center});
    SdlRenderer renderer(sdl_, resources);
    renderer.Draw(runtime);
    int bpp = 0;
    Uint32 r = 0, g = 0, b = 0, a = 0;
    ASSERT_TRUE(
        SDL_PixelFormatEnumToMasks(SDL_GetWindowPixelFormat(window_), &bpp, &r, &g, &b, &a));
    const std::set<uint32_t> formats = renderer.HeldFormats();
    ASSERT_FALSE(formats.empty());
    for (uint32_t format : formats) {
        SCOPED_TRACE(SDL_GetPixelFormatName(format));
        int fbpp = 0;
        Uint32 fr = 0, fg = 0, fb = 0, fa = 0;
        ASSERT_TRUE(SDL_PixelFormatEnumToMasks(format, &fbpp, &fr, &fg, &fb, &fa));
        EXPECT_EQ(std::make_tuple(fr, fg, fb), std::make_tuple(r, g, b));
        EXPECT_NE(fa, 0u);
    }
}

TEST_F(RasterTest, ASceneChangeDropsTexturesOnlyTheLeftSceneDrew) {
    Resources resources(dir_);
    Runtime runtime;
    auto scene = [&runtime](const char* text) {
        runtime.Nodes().Create().SetPicture("Pictures/dot", {1.0f, 1.0f});
        Node& label = runtime.Nodes().Create(nullptr, Space::Ui);
        label.SetText({text, 48.0f, kWhite, TextAlign::Center});
    };
    scene("Map");
    runtime.Nodes().Create().SetPicture("Pictures/back", {9.0f, 16.0f});
    SdlRenderer renderer(sdl_, resources);
    renderer.Draw(runtime);
    EXPECT_EQ(renderer.CachedTextures(), 3u);
    runtime.ClearScene();
    scene("Level 1");
    renderer.DrawChanged(runtime);
    EXPECT_EQ(renderer.CachedTextures(), 2u) << "the dot stays, the back and \"Map\" go";
}

// A background, a panel with its caption over it, and a raster asked for ahead: four textures
// once drawn.
struct PanelScreen {
    Node& panel;
    Node& caption;
};
PanelScreen AddPanelScreen(Runtime& runtime) {
    runtime.Nodes().Create().SetPicture("Pictures/back", {9.0f, 16.0f});
    Node& panel = runtime.Nodes().Create(nullptr, Space::Ui);
    panel.SetPicture("Pictures/dot", {300.0f, 300.0f});
    panel.SetPosition({360, 640});
    Node& caption = runtime.Nodes().Create(nullptr, Space::Ui);
    caption.SetText({"Your privacy", 48.0f, kWhite, TextAlign::Center});
    runtime.Nodes().RequestRaster(Picture{"Pictures/stripes", {2.0f, 2.0f}});
    return {panel, caption};
}

TEST_F(RasterTest, TexturesNotDrawnLatelyAreDroppedButRastersAskedAheadWait) {
    Resources resources(dir_);
    Runtime runtime;
    auto [panel, caption] = AddPanelScreen(runtime);
    SdlRenderer renderer(sdl_, resources);
    renderer.Draw(runtime);
    ASSERT_EQ(renderer.CachedTextures(), 4u);
    // Draws `seconds` of game time, a frame a step.
    auto play = [&](double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * kStepsPerSecond); ++i) {
            runtime.Step();
            renderer.DrawChanged(runtime);
        }
    };

    auto show = [&](bool shown) {
        panel.SetVisible(shown);
        caption.SetVisible(shown);
    };
    show(false);
    play(SdlRenderer::kUnusedSeconds - 0.5);
    EXPECT_EQ(renderer.CachedTextures(), 4u) << "hidden for a moment: kept";
    show(true);
    play(0.5);
    show(false);
    play(SdlRenderer::kUnusedSeconds - 0.5);
    EXPECT_EQ(renderer.CachedTextures(), 4u) << "drawn again since: kept";
    play(1.0);
    EXPECT_EQ(renderer.CachedTextures(), 2u) << "the panel and its caption go, the back and the "
                                                "raster asked for ahead stay";
}

TEST_F(RasterTest, StepsNotDrawnAgeTexturesAndAnIdleScreenKeepsOnlyWhatItShows) {
    Resources resources(dir_);
    Runtime runtime;
    auto [panel, caption] = AddPanelScreen(runtime);
    // Something that moves off screen for a while: the runtime is not idle, nothing is drawn.
    Node& hidden = runtime.Nodes().Create();
    hidden.SetVisible(false);
    runtime.Tweens().MoveTo(hidden, {5.0f, 5.0f}, 3.0 * SdlRenderer::kUnusedSeconds);
    SdlRenderer renderer(sdl_, resources);
    renderer.Draw(runtime);
    // Steps `seconds` of game time the way the window does when nothing visible changes.
    auto undrawn = [&](double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * kStepsPerSecond); ++i) {
            runtime.Step();
            renderer.Rest(runtime);
        }
    };

    undrawn(SdlRenderer::kUnusedSeconds + 1.0);
    ASSERT_FALSE(runtime.IsIdle());
    EXPECT_EQ(renderer.CachedTextures(), 4u) << "on screen, however long ago it was drawn";
    runtime.Nodes().Destroy(&panel);
    runtime.Step();
    renderer.DrawChanged(runtime);
    undrawn(SdlRenderer::kUnusedSeconds - 0.5);
    EXPECT_EQ(renderer.CachedTextures(), 4u) << "the closed panel's: kept for a while";
    undrawn(1.0);
    EXPECT_EQ(renderer.CachedTextures(), 3u) << "then dropped, though nothing was drawn";

    runtime.Nodes().Destroy(&caption);
    runtime.Step();
    renderer.DrawChanged(runtime);
    undrawn(2.0 * SdlRenderer::kUnusedSeconds);  // the mover stops: the screen is still
    ASSERT_TRUE(runtime.IsIdle());
    EXPECT_EQ(renderer.CachedTextures(), 2u) << "the back and the raster asked for ahead stay";
}

}  // namespace
}  // namespace bonbon::engine
