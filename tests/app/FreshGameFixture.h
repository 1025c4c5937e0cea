// The real game booted headless on a fresh profile in a folder of its own, its first-start terms
// accepted: a new player's first moments, ready for a test to play on. The folder goes with the
// test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/GameApp.h"
#include "shell/ServicesState.h"
#include "shell/TermsPromptPanel.h"
#include "shell/UI.h"

namespace bonbon {

class FreshGame : public ::testing::Test {
  protected:
    // `folder`: a name of the test's own under the build folder.
    explicit FreshGame(const char* folder)
        : folder_(std::filesystem::path(BONBON_BINARY_DIR) / folder) {}

    void SetUp() override {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        options_.headless = true;
        options_.frames = 0;
        options_.profilePath = (folder_ / "profile.db").string();
        options_.dataDir = BONBON_DATA_DIR;
        app_ = std::make_unique<GameApp>(options_);
        app_->Boot();
        app_->Step(300);
        ASSERT_NE(TermsPromptPanel::panel, nullptr);
        TermsPromptPanel::panel->OnS_AcceptButton();
    }
    void TearDown() override {
        app_.reset();
        UI::Reset();
        ResetServices();
        std::filesystem::remove_all(folder_);
    }

    std::filesystem::path folder_;
    AppOptions options_;
    std::unique_ptr<GameApp> app_;
};

}  // namespace bonbon
