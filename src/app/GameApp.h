// GameApp: the program's faces other than `bonbon sim`. Reads the command line, sets the run up
// (data folder, profile, the shell's scenes and panels), boots the game and runs it: in a
// portrait window until it is closed (which saves and quits), for a number of steps with a
// screenshot of what the window shows, or headless with no window and no audio device. Wires
// the desktop services and the audio device into each run. main() hands it the arguments; tests
// drive it in-process. Leaves the game itself to the scenes and the services to the shell.
#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Runtime.h"

namespace bonbon {

struct AppOptions {
    std::string dataDir;      // --data DIR; empty: DefaultDataDir()
    std::string profilePath;  // --profile FILE; empty: the default profile (window) or none
    int frames = -1;          // --frames N: run N steps and stop (seed 1, offline); -1 runs until closed
    std::string screenshot;   // --screenshot FILE.png: what the window shows after the steps
    bool headless = false;    // --headless: no window, no audio device
    bool timing = false;      // --timing: log start-up times (ms since start) and resident memory
    bool verbose = false;     // --verbose: debug lines to stderr instead of the debug log file
    bool help = false;        // --help, -h: print the usage and stop
    bool version = false;     // --version: print the version and stop
};

// The usage of `bonbon` and of `bonbon sim`, several lines.
extern const char* const kUsage;

// Parses the arguments after the program name (not `sim`); none and a line on `err` when they
// are not understood.
std::optional<AppOptions> ParseAppOptions(const std::vector<std::string>& args, std::ostream& err);

// The in-tree data folder when it exists, else "data" beside the running binary.
std::string DefaultDataDir();

// What the game cannot start without that `dataDir` lacks, as one line ("" when nothing).
std::string MissingData(const std::string& dataDir);

class GameApp {
  public:
    explicit GameApp(AppOptions options);
    ~GameApp();

    // Fresh singletons, the shell's layouts, and the boot scene on a new runtime.
    void Boot();
    // Runs `steps` fixed steps (headless).
    void Step(int steps);
    // Records the day of the last play (closing the window, a pause).
    void Save();
    // True once the player asked to quit (the quit question).
    bool QuitRequested() const;

    engine::Runtime& Runtime() { return *runtime_; }

    // The face the options ask for; the process exit status.
    int Run(std::ostream& err);

  private:
    int RunWindow(std::ostream& err);
    // Debug lines to stderr with --verbose, else to "debug.log" beside the profile (a new file
    // each start), else nowhere.
    void OpenDebugLog();
    // The --timing lines after each present: the first frame, then the first one of a playable
    // scene with the resident memory then.
    void LogPresentTiming();

    AppOptions options_;
    std::unique_ptr<engine::Runtime> runtime_;
    int presentsLogged_ = 0;  // 0: none yet, 1: the first frame, 2: also the interactive one
};

// Milliseconds since the program started (RunMain), for the --timing lines.
double MillisecondsSinceStart();
// The process's resident memory in kB (VmRSS), 0 when unknown.
long ResidentKilobytes();

// The whole program: `sim ...` goes to RunSim, everything else to GameApp.
int RunMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace bonbon
