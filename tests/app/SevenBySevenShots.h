// Pictures of a 7 x 7 board in play, for a person to look at: centres the camera on the board at
// the window's candy size, opens an offscreen window and writes <build>/shots/<name>.png.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/BoardRunState.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/sdl/SdlWindow.h"

namespace bonbon::testing {

class SevenBySevenShots {
  public:
    explicit SevenBySevenShots(engine::Runtime& runtime) : runtime_(runtime) {
        auto& camera = runtime.GetCamera();
        camera.pixelsPerUnit = 88.0f / kCandySzie;
        camera.center = {kCandySzie * 3, kCandySzie * 3};
        std::filesystem::create_directories(shots_);
        opened_ = window_.Open({}, pictures_);
    }
    bool Opened() const { return opened_; }
    bool Shot(const char* name) {
        window_.Draw(runtime_);
        return window_.Screenshot(shots_ / (std::string(name) + ".png"));
    }

  private:
    engine::Runtime& runtime_;
    const std::filesystem::path shots_ = std::filesystem::path(BONBON_BINARY_DIR) / "shots";
    engine::Resources pictures_{BONBON_DATA_DIR};
    engine::SdlWindow window_;
    bool opened_ = false;
};

}  // namespace bonbon::testing
