// The first thing a new player sees: `bonbon --frames N --screenshot` under the offscreen driver
// must show level 1's dealt board, i.e. candies of several colours in the board area.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <sstream>

#include "app/GameApp.h"
#include "profile/ProfileFile.h"
#include "shell/UI.h"

namespace bonbon {
namespace {

namespace fs = std::filesystem;

// Which of the four dominant candy hues of level 1 (red drop, yellow star, green hexagon, blue
// diamond) a pixel shows, or -1. Saturated, bright pixels only, so panels and the floor do not
// count.
int CandyHue(uint8_t r, uint8_t g, uint8_t b) {
    const int hi = std::max({r, g, b}), lo = std::min({r, g, b});
    if (hi < 120 || hi - lo < 110) return -1;
    if (r == hi && g < 90 && b < 110) return 0;
    if (r > 200 && g > 170 && b < 90) return 1;
    if (g == hi && r < 140 && b < 140) return 2;
    if (b == hi && r < 120) return 3;
    return -1;
}

TEST(BoardScreenshot, NewPlayerSeesLevelOneDealtOnTheBoard) {
    const fs::path dir = fs::path(BONBON_BINARY_DIR) / "shots";
    fs::create_directories(dir);
    const fs::path profile = dir / "board-shot-profile.db";
    const fs::path shot = dir / "board_level1.png";
    for (const char* suffix : {"", "-wal", "-shm"})
        fs::remove(profile.string() + suffix);
    fs::remove(shot);
    // A profile that has accepted the terms, so no prompt covers the board.
    profile::OpenProfile(profile.string())->SetInt("DB_Anewuser", 1);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);

    std::ostringstream out, err;
    ASSERT_EQ(RunMain({"--frames", "400", "--screenshot", shot.string(), "--profile",
                       profile.string(), "--data", BONBON_DATA_DIR},
                      out, err),
              0)
        << err.str();
    UI::Reset();

    SDL_Surface* loaded = IMG_Load(shot.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgba, nullptr);

    // The board sits in the middle of the portrait screen, below the HUD.
    std::array<int, 4> hueCount{};
    const int x0 = rgba->w / 6, x1 = rgba->w * 5 / 6;
    const int y0 = rgba->h * 3 / 10, y1 = rgba->h * 3 / 4;
    for (int y = y0; y < y1; ++y) {
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = x0; x < x1; ++x) {
            const uint8_t* p = row + x * 4;
            if (int hue = CandyHue(p[0], p[1], p[2]); hue >= 0) ++hueCount[hue];
        }
    }
    SDL_FreeSurface(rgba);
    const int area = (x1 - x0) * (y1 - y0);
    for (int hue = 0; hue < 4; ++hue) {
        EXPECT_GT(hueCount[hue], area / 400) << "candy colour " << hue << " missing from the board";
    }
}

}  // namespace
}  // namespace bonbon
