// Test fixture for the node renderer: an offscreen 405 x 720 window (the desktop size, so every
// logical pixel is scaled and any stretch or sampling shift shows) with the software renderer and
// the window's 720 x 1280 logical layout, a data folder of small pictures, and the window's pixels
// read back. Used by the partial-redraw and raster tests.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/sdl/SdlRenderer.h"

namespace bonbon::engine {

class OffscreenRendererTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        dir_ =
            std::filesystem::temp_directory_path() / ("bonbon-render-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir_ / "Pictures");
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
        // Opaque, with stripes a pixel or so wide: a stretched copy blurs them.
        std::ofstream(dir_ / "Pictures" / "stripes.svg")
            << R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16">)svg"
            << R"svg(<rect width="16" height="16" fill="#101010"/>)svg"
            << R"svg(<rect x="3" width="3" height="16" fill="#f0f0f0"/>)svg"
            << R"svg(<rect x="9" y="2" width="2" height="12" fill="#20c040"/></svg>)svg";
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");  // as the window does: no GL
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window_ = SDL_CreateWindow("render", 0, 0, 405, 720, 0);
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
        std::filesystem::remove_all(dir_);
    }

    // The window's pixels (ARGB), row by row, `Width()` to a row.
    std::vector<uint32_t> Pixels() {
        const int w = Width();
        int h = 0;
        SDL_GetRendererOutputSize(sdl_, nullptr, &h);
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
    int Width() const {
        int w = 0;
        SDL_GetRendererOutputSize(sdl_, &w, nullptr);
        return w;
    }

    static size_t Differing(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
        size_t n = 0;
        for (size_t i = 0; i < a.size() && i < b.size(); ++i)
            n += a[i] != b[i];
        return n;
    }

    std::filesystem::path dir_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
};

}  // namespace bonbon::engine
