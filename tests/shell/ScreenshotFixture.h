// Pictures of the shell's scenes and panels for a person to look at: an offscreen window over the
// shipped pictures, and Shot() writing <build>/shots/<name>.png of what the test's runtime shows.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "ShellFixture.h"
#include "engine/Resources.h"
#include "engine/sdl/SdlWindow.h"

namespace bonbon::testing {

class ScreenshotTest : public ShellTest {
  protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        std::filesystem::create_directories(shots);
        ASSERT_TRUE(window.Open({}, pictures));
    }
    // Draws the runtime and writes `name`.png; true when a picture of some size was written.
    bool Shot(const std::string& name) {
        window.Draw(*runtime);
        const std::filesystem::path file = shots / (name + ".png");
        return window.Screenshot(file) && std::filesystem::file_size(file) > 10000;
    }

    engine::Resources pictures{BONBON_DATA_DIR};
    engine::SdlWindow window;
    const std::filesystem::path shots = std::filesystem::path(BONBON_BINARY_DIR) / "shots";
};

}  // namespace bonbon::testing
