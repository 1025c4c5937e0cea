// The desktop analytics service: each event is appended as one JSON line
// ({"event":"level_up","level":12}) to a local file beside the profile. Always available; a file
// that cannot be written is reported once and the game runs on.
#pragma once

#include <filesystem>

#include "shell/OnlineServices.h"

namespace bonbon {

class LocalAnalytics final : public AnalyticsService {
  public:
    explicit LocalAnalytics(std::filesystem::path file) : file_(std::move(file)) {}

    void CheckDependencies(StatusCallback done) override { done(0); }
    void EnableCollection() override { enabled_ = true; }
    void LogEvent(std::string_view name, int level) override;

  private:
    std::filesystem::path file_;
    bool enabled_ = false;
};

}  // namespace bonbon
