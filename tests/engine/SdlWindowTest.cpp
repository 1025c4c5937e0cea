// Needs no display: the test program runs with SDL_VIDEODRIVER=offscreen (set here too, for runs
// outside CTest) and the software renderer.
#include "engine/sdl/SdlWindow.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/Log.h"

namespace bonbon::engine {
namespace {

namespace fs = std::filesystem;

// Gives each test a folder of its own holding one picture, and measures drawn output as a share of
// changed pixels, so results do not hang on exact rasterisation.
class SdlWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The final 0 keeps a value that is already set, so a driver chosen by the caller wins.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        dir_ = fs::temp_directory_path() /
               ("bonbon-sdl-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "-" + std::to_string(getpid()));
        fs::create_directories(dir_ / "Pictures");
        std::ofstream(dir_ / "Pictures" / "dot.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10">)"
            << R"(<circle cx="5" cy="5" r="5" fill="#ff2020"/></svg>)";
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Share of pixels in a region that differ from `background` in the PNG at `file`.
    static double ChangedShare(const fs::path& file, SDL_Rect region, Color background) {
        SDL_Surface* loaded = IMG_Load(file.c_str());
        EXPECT_NE(loaded, nullptr) << IMG_GetError();
        // A failed load has already failed the test above; returning here only avoids using a null
        // surface.
        if (!loaded) return 0.0;
        // RGBA32 puts the bytes in the order red, green, blue, alpha on any machine, which the
        // indexes p[0] to p[2] below rely on.
        SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        int changed = 0;
        int total = 0;
        for (int y = region.y; y < region.y + region.h && y < s->h; ++y) {
            for (int x = region.x; x < region.x + region.w && x < s->w; ++x) {
                // Rows are stepped by pitch, since a surface may pad them beyond 4 bytes per
                // pixel.
                const auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
                ++total;
                // Sums the differences of the three channels and lets up to 30 pass as background.
                // The dot's red (255, 32, 32) against (24, 20, 40) gives 231 + 12 + 8 = 251 and
                // counts as changed.
                if (std::abs(p[0] - background.r) + std::abs(p[1] - background.g) +
                        std::abs(p[2] - background.b) >
                    30) {
                    ++changed;
                }
            }
        }
        SDL_FreeSurface(s);
        // A region wholly outside the picture has no pixels and gives 0 rather than a division by
        // zero.
        return total ? static_cast<double>(changed) / total : 0.0;
    }

    fs::path dir_;
};

TEST_F(SdlWindowTest, DrawsAnSvgPictureAndATextIntoAScreenshot) {
    Resources resources(dir_);
    Runtime runtime;
    SdlWindow window;
    WindowOptions options;
    options.width = 720;  // one window pixel per logical pixel, so regions are easy to name
    options.height = 1280;
    ASSERT_TRUE(window.Open(options, resources));

    Node& dot = runtime.Nodes().Create();  // a world node: 1 unit = 80 px at the screen centre
    // 2 units are 160 px, so the dot reaches 80 px from the centre (360, 640), and the 40 px
    // square measured below lies well inside it.
    dot.SetPicture("Pictures/dot", {2.0f, 2.0f});
    Node& label = runtime.Nodes().Create(nullptr, Space::Ui);
    label.SetPosition({360, 1100});
    label.SetText({"Bonbon Привет 你好", 64.0f, kWhite, TextAlign::Center});
    window.Draw(runtime);
    const fs::path shot = dir_ / "shot.png";
    ASSERT_TRUE(window.Screenshot(shot));

    const Color background{24, 20, 40, 255};
    EXPECT_GT(ChangedShare(shot, {340, 620, 40, 40}, background), 0.9);     // inside the dot
    EXPECT_LT(ChangedShare(shot, {0, 0, 100, 100}, background), 0.01);      // a bare corner
    EXPECT_GT(ChangedShare(shot, {100, 1060, 520, 80}, background), 0.02);  // glyphs drawn
    // One Draw, one frame: taking the screenshot must not count as another.
    EXPECT_EQ(window.FramesDrawn(), 1u);
}

TEST_F(SdlWindowTest, AMissingPictureLogsOnceAndDrawsNothing) {
    Resources resources(dir_);
    Runtime runtime;
    SdlWindow window;
    ASSERT_TRUE(window.Open({}, resources));
    Node& node = runtime.Nodes().Create();
    node.SetPicture("Pictures/absent", {1, 1});
    LogCapture log;
    window.Draw(runtime);
    // A second frame asks for the same absent picture again, which would show a line logged per
    // frame.
    window.Draw(runtime);
    EXPECT_EQ(log.Count("Pictures/absent"), 1);
}

TEST_F(SdlWindowTest, LosingTheFocusOrMinimisingRunsThePausePath) {
    Resources resources(dir_);
    Runtime runtime;
    SdlWindow window;
    WindowOptions options;
    int paused = 0;
    options.onBackground = [&] { ++paused; };
    ASSERT_TRUE(window.Open(options, resources));
    window.PumpEvents(runtime);  // whatever opening the window queued
    paused = 0;
    for (Uint8 event : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED,
                        SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_RESTORED}) {
        // The window id stays 0, so this relies on the handler accepting events that name no
        // window.
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    EXPECT_TRUE(window.PumpEvents(runtime));
    // Losing the focus and minimising each count once; gaining the focus and restoring add
    // nothing.
    EXPECT_EQ(paused, 2);
}

}  // namespace
}  // namespace bonbon::engine
