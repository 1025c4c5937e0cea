// Start-up of the real program in a window: spawns `bonbon --timing` (needs DISPLAY, e.g. under
// Xvfb), reads its timing lines and reports, per start, the wall time from the spawn to the
// window being shown, to the first frame and to the first interactive frame (the map for a
// returning player), and the resident memory then: means of the starts, and the fastest and
// slowest start to the interactive frame. Run by hand:
//   Xvfb :99 & DISPLAY=:99 SDL_AUDIODRIVER=dummy build/bench/bonbon_bench
//   --benchmark_filter=Startup
#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

extern char** environ;

namespace {

struct StartTimes {
    double shownMs = 0;
    double firstFrameMs = 0;
    double interactiveMs = 0;
    double rssKb = 0;
};

// One start on `profile`; false when the program could not be run or said nothing usable.
bool StartOnce(const std::string& profile, StartTimes& times) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    const std::string program = std::string(BONBON_BINARY_DIR) + "/bonbon";
    const char* argv[] = {program.c_str(), "--timing", "--profile", profile.c_str(), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned =
        posix_spawn(&pid, program.c_str(), &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        return false;
    }
    auto since = [&] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count();
    };
    FILE* err = fdopen(pipeFds[0], "r");
    char line[512];
    bool done = false;
    while (!done && fgets(line, sizeof line, err)) {
        const std::string text = line;
        if (text.find("timing: window shown") != std::string::npos) times.shownMs = since();
        if (text.find("timing: first frame") != std::string::npos) times.firstFrameMs = since();
        if (text.find("timing: first interactive frame") != std::string::npos) {
            times.interactiveMs = since();
            const auto at = text.find("VmRSS ");
            if (at != std::string::npos) times.rssKb = std::atof(text.c_str() + at + 6);
            done = true;
        }
    }
    kill(pid, SIGTERM);
    fclose(err);
    int status = 0;
    waitpid(pid, &status, 0);
    return done;
}

void BM_StartupToInteractiveMap(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("needs DISPLAY (run under Xvfb)");
        return;
    }
    const std::string profile = std::string(BONBON_BINARY_DIR) + "/startup-bench-profile.db";
    std::filesystem::remove(profile);
    StartTimes times;
    StartOnce(profile, times);  // the first start makes the profile and goes to play
    StartTimes sum;
    double fastest = 0;
    double slowest = 0;
    int runs = 0;
    for (auto _ : state) {
        if (!StartOnce(profile, times)) {
            state.SkipWithError("bonbon did not report its start-up");
            return;
        }
        sum.shownMs += times.shownMs;
        sum.firstFrameMs += times.firstFrameMs;
        sum.interactiveMs += times.interactiveMs;
        sum.rssKb += times.rssKb;
        fastest = runs == 0 ? times.interactiveMs : std::min(fastest, times.interactiveMs);
        slowest = std::max(slowest, times.interactiveMs);
        ++runs;
    }
    if (runs == 0) return;
    state.counters["window_shown_ms"] = sum.shownMs / runs;
    state.counters["first_frame_ms"] = sum.firstFrameMs / runs;
    state.counters["interactive_ms"] = sum.interactiveMs / runs;
    // The spread of the starts: a loaded machine shows in it before it shows in the mean.
    state.counters["interactive_min_ms"] = fastest;
    state.counters["interactive_max_ms"] = slowest;
    state.counters["rss_MB"] = sum.rssKb / runs / 1024.0;
    std::filesystem::remove(profile);
}
BENCHMARK(BM_StartupToInteractiveMap)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
