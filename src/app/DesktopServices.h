// The desktop build's online services, wired into the shell's Services() at each boot: their
// configuration (the resource "Data/Services": store and social addresses), the house banner and
// in-game rewarded videos (HouseAdService), analytics as JSON lines in "analytics.jsonl" beside the
// profile (it only records once the player accepted the terms, which the shell's analytics start-up
// checks), push as a no-op that says so, and, in a window, the system's locale list and URL opener
// through SDL. Called by GameApp; what the services do is the shell's.
#pragma once

#include <filesystem>
#include <memory>

#include "shell/SystemLocale.h"

namespace bonbon {

struct DesktopServiceOptions {
    std::filesystem::path profilePath;  // the analytics log goes beside it; empty: no log
    bool window = false;                // SDL's locale and URL opener (else none)
};

inline constexpr const char* kAnalyticsFileName = "analytics.jsonl";

class HouseAdService;

// Fills Services() for a new run and starts the push handlers; returns the ad service for the
// host that puts it on screen.
HouseAdService& WireDesktopServices(const DesktopServiceOptions& options);

// The device's preferred languages from SDL.
std::shared_ptr<SystemLocale> MakeSdlLocale();

}  // namespace bonbon
