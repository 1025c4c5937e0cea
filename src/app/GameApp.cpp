/*
 * Turns the command line into one run of the game and its exit status. RunMain parses the
 * arguments into AppOptions and hands them to a GameApp, whose Run checks the data folder, opens
 * the debug log and then steps the game either headless or through RunWindow. Both paths call Boot
 * first, because it creates the runtime that the stepping, drawing and audio calls use, and both
 * end by saving before they close the profile store. Boot resets process-wide singletons, so two
 * booted GameApps cannot live side by side in one process.
 */
#include "app/GameApp.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>

#include "app/DesktopServices.h"
#include "app/GameWiring.h"
#include "app/SimCommand.h"
#include "board/LevelManager.h"
#include "core/DataManager.h"
#include "engine/Log.h"
#include "engine/TextNumber.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlWindow.h"
#include "map/MapLayouts.h"
#include "profile/InitGame.h"
#include "profile/ProfileFile.h"
#include "rewards/RewardLayouts.h"
#include "shell/HouseAdHost.h"
#include "shell/SceneManager.h"
#include "shell/ShellLayouts.h"
#include "shell/ShellState.h"
#include "shell/UI.h"
#include "shell/UIManager.h"

namespace bonbon {
namespace {

// Taken during static initialisation, so the --timing figures also cover work done before RunMain.
// The steady clock keeps them right if the system time is changed meanwhile.
const auto kProgramStart = std::chrono::steady_clock::now();

// Asks Linux's /proc for the running binary, so the answer does not depend on the working
// directory. If the link cannot be read, the current folder stands in.
std::string ExecutableFolder() {
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(".") : self.parent_path().string();
}

}  // namespace

double MillisecondsSinceStart() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() -
                                                     kProgramStart)
        .count();
}

// Reads the status file word by word: from "VmRSS:   51200 kB" the word "VmRSS:" matches, colon
// included, and the next read gives 51200. A file that cannot be opened ends the loop at once and
// gives 0.
long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word) {
        if (word == "VmRSS:") {
            long kb = 0;
            status >> kb;
            return kb;
        }
    }
    return 0;
}

std::string DefaultDataDir() {
    std::error_code ec;
    // The path is fixed at compile time, so an installed binary normally falls through to the
    // folder beside it. The error code overload makes an unreadable path count as absent instead
    // of throwing. The fallback is not checked here; MissingData does that in Run.
    if (std::filesystem::is_directory(BONBON_SOURCE_DATA_DIR, ec)) return BONBON_SOURCE_DATA_DIR;
    return ExecutableFolder() + "/data";
}

// Without the extern declaration in the header this const pointer would be private to this source
// file.
const char* const kUsage =
    "usage: bonbon [--data DIR] [--profile FILE] [--frames N [--headless] [--screenshot "
    "FILE.png]]\n"
    "              [--timing] [--verbose]\n"
    "       bonbon sim --level FILE [--number N] [--seed S] [--moves LIST] [--trace] [--data DIR]\n"
    "                  [--profile FILE] [--clock T]\n"
    "       bonbon --help | -h | --version\n"
    "\n"
    "  --data DIR         the game's data folder (default: the installed or in-tree data/)\n"
    "  --profile FILE     the player's profile (default: $XDG_DATA_HOME/bonbon/profile.db)\n"
    "  --frames N         run N steps of 1/60 s and stop\n"
    "  --headless         no window and no sound device (needs --frames)\n"
    "  --screenshot FILE  write what the window shows after the steps as PNG\n"
    "  --timing           log start-up times and resident memory\n"
    "  --verbose          debug lines to stderr (else to debug.log beside the profile)\n"
    "  sim                play one level headless on the virtual clock and print it as JSON:\n"
    "                     --level FILE a level document, --number N the level number it runs\n"
    "                     as (200), --seed S the random seed (1), --moves \"R,C,DIR;...\" the\n"
    "                     drags (DIR Up, Down, Left or Right), --trace one entry per move,\n"
    "                     --profile FILE play against that profile (lives, boosters, progress),\n"
    "                     --clock T the attempt's clock starts at Unix time T\n";

// Tries to load each required resource, so a wrong folder is reported before anything is booted.
// "UIPanelType" is added by hand because it is needed besides the names GameTableResources gives.
std::string MissingData(const std::string& dataDir) {
    std::error_code ec;
    if (!std::filesystem::is_directory(dataDir, ec)) {
        return "data folder '" + dataDir + "' is not a folder";
    }
    const engine::Resources resources(dataDir);
    std::vector<std::string> needed = GameTableResources();
    needed.push_back("UIPanelType");
    std::vector<std::string> missing;
    for (const std::string& name : needed) {
        if (!resources.LoadText(name)) missing.push_back(name);
    }
    if (missing.empty()) return {};
    // A few names say what is wrong; a folder lacking everything is not the game's at all.
    constexpr size_t kNamed = 3;
    // With five names missing, a to e, this builds "a, b, c and 2 more"; with three or fewer, all
    // are named and nothing is appended.
    std::string named;
    for (size_t i = 0; i < std::min(kNamed, missing.size()); ++i)
        named += (i == 0 ? "" : ", ") + missing[i];
    if (missing.size() > kNamed)
        named += " and " + std::to_string(missing.size() - kNamed) + " more";
    return "data folder '" + engine::QuoteInput(dataDir) + "' lacks " + named +
           " (is it the game's data folder?)";
}

// Options are read left to right, and a repeated one keeps its last value. Help and version only
// set a flag here, so a bad argument beside them still fails the parse. The rules between options
// are checked after the loop, which lets them come in any order.
std::optional<AppOptions> ParseAppOptions(const std::vector<std::string>& args, std::ostream& err) {
    AppOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&]() -> const std::string* {
            if (i + 1 >= args.size()) {
                err << "bonbon: " << arg << " needs a value\n";
                return nullptr;
            }
            // Advances the loop's own index, so the value is not read again as an option. The
            // reference arg stays bound to the option's name, which the comparisons after the call
            // rely on.
            return &args[++i];
        };
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--timing") {
            options.timing = true;
        } else if (arg == "--data" || arg == "--profile" || arg == "--screenshot" ||
                   arg == "--frames") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            if (arg == "--data") options.dataDir = *v;
            if (arg == "--profile") options.profilePath = *v;
            if (arg == "--screenshot") options.screenshot = *v;
            if (arg == "--frames") {
                auto n = engine::TryParseInt(*v);
                // Zero is allowed and means boot without stepping. Negative numbers are refused
                // because -1 is the internal mark for running until closed.
                if (!n || *n < 0) {
                    err << "bonbon: --frames needs a whole number of steps, not '" << *v << "'\n";
                    return std::nullopt;
                }
                options.frames = *n;
            }
        } else {
            err << "bonbon: unknown argument '" << engine::QuoteInput(arg)
                << "'; bonbon --help lists the options\n";
            return std::nullopt;
        }
    }
    if (!options.screenshot.empty() && options.headless) {
        err << "bonbon: --screenshot needs a window; leave out --headless\n";
        return std::nullopt;
    }
    // RunWindow takes the screenshot only on its counted path, so asking for one without --frames
    // becomes a one-step run.
    if (!options.screenshot.empty() && options.frames < 0) options.frames = 1;
    // A headless run has no window to close, so it needs a step count to end.
    if (options.headless && options.frames < 0) {
        err << "bonbon: --headless needs --frames N\n";
        return std::nullopt;
    }
    return options;
}

// Settles both paths once, so the later methods can use them as they are. A headless run given no
// profile keeps an empty path, which later also means no debug log file and no analytics log.
GameApp::GameApp(AppOptions options) : options_(std::move(options)) {
    if (options_.dataDir.empty()) options_.dataDir = DefaultDataDir();
    // A window run keeps the player's profile; a headless run only one it is given.
    if (options_.profilePath.empty() && !options_.headless) {
        options_.profilePath = profile::DefaultProfilePath();
    }
}

GameApp::~GameApp() {
    // Done by hand because members are destroyed only after this body, and the runtime has to go
    // before InitGame, the same order as in Boot.
    runtime_.reset();
    profile::InitGame::Destroy();
}

// May be called again on the same app; each call tears the last run down first. The order matters:
// the resets come before the wiring, and the layouts are registered before the first scene is
// loaded.
void GameApp::Boot() {
    // Emptied first because plain assignment would build the new runtime while the old one still
    // existed.
    runtime_.reset();
    runtime_ = std::make_unique<engine::Runtime>();
    profile::InitGame::Destroy();
    // Scripted runs (a step count, headless or in a window) replay exactly and stay offline; a
    // played game draws a new seed each start and asks the time service.
    const bool scripted = options_.headless || options_.frames >= 0;
    DataManager::Reset(options_.dataDir, scripted ? 1u : std::random_device{}());
    LevelManager::Reset();
    ResetShellState();
    UI::Reset();
    UIManager::Reset();
    SceneManager::Reset();
    // Must follow DataManager::Reset, because it stores callbacks in the profile state reached
    // through DataManager::Get().
    WireGame();
    // The service is owned by Services(); the reference is kept only to hand it to the HouseAdHost
    // spawned below.
    HouseAdService& ads = WireDesktopServices({options_.profilePath, !options_.headless});
    BootOptions boot;
    boot.profilePath = options_.profilePath;
    boot.networkTime = !scripted;
    if (!options_.headless) boot.locale = MakeSdlLocale();
    RegisterShellLayouts(boot);
    map::RegisterMapLayouts();
    rewards::RegisterRewardLayouts();
    runtime_->Spawn<HouseAdHost>(ads);
    SceneManager::Instance().LoadScene("BootScene");
}

void GameApp::Step(int steps) {
    // The flag is tested before each step, so a quit asked for during step 3 of 10 lets that step
    // finish and skips the other seven.
    for (int i = 0; i < steps && !QuitRequested(); ++i) {
        runtime_->Step();
    }
}

void GameApp::Save() {
    // RunWindow gives Save to the window before Boot has run, so there may be no Action yet.
    if (profile::InitGame::Action) profile::InitGame::Action->OnApplicationPause();
}

bool GameApp::QuitRequested() const {
    return Shell().flags.bQuitRequested;
}

// Run calls this before Boot so that debug lines from booting are kept too.
void GameApp::OpenDebugLog() {
    if (options_.verbose) {
        engine::SetDebugLogSink(engine::LogToStderr);
        return;
    }
    if (options_.profilePath.empty()) return;
    const std::filesystem::path file =
        std::filesystem::path(options_.profilePath).parent_path() / "debug.log";
    std::error_code ec;
    // A bare file name such as "profile.db" has no parent folder to create, and the log then goes
    // in the working directory. A failure here is ignored because opening the file below reports
    // it.
    if (!file.parent_path().empty()) std::filesystem::create_directories(file.parent_path(), ec);
    // Shared so that the sink owns the stream: the file stays open after this method returns and
    // closes when the sink is replaced.
    auto out = std::make_shared<std::ofstream>(file, std::ios::trunc);
    if (!*out) {
        engine::Log("debug log: cannot write " + file.string() + "; debug lines are dropped");
        return;
    }
    engine::SetDebugLogSink([out](std::string_view line) {
        *out << line << '\n';
        // Flushed after each line so that the log is complete up to the last one if the process
        // dies.
        out->flush();
    });
}

int GameApp::Run(std::ostream& err) {
    // Checked before the log and the window are opened, so a wrong folder costs only an error line
    // and status 1.
    if (const std::string missing = MissingData(options_.dataDir); !missing.empty()) {
        err << "bonbon: " << missing << '\n';
        return 1;
    }
    OpenDebugLog();
    if (!options_.headless) return RunWindow(err);
    Boot();
    Step(options_.frames);
    // Saving has to come before the store is closed, or the pause record could not be written.
    Save();
    DataManager::Get().store->Close();
    return 0;
}

// Runs after each present under --timing, and presentsLogged_ makes each of its two lines appear
// once. The first present returns early, so the interactive line comes with the second present at
// the earliest.
void GameApp::LogPresentTiming() {
    if (presentsLogged_ == 0) {
        engine::Log("timing: first frame " + std::to_string(MillisecondsSinceStart()) + " ms");
        presentsLogged_ = 1;
        return;
    }
    const std::string& scene = SceneManager::Instance().CurrentSceneName();
    // The start scene passes the player on by itself: the map or the game scene is where play
    // begins.
    if (presentsLogged_ == 1 && (scene == "LevelScene" || scene == "GameScene")) {
        engine::Log("timing: first interactive frame " + std::to_string(MillisecondsSinceStart()) +
                    " ms on " + scene + ", VmRSS " + std::to_string(ResidentKilobytes()) + " kB");
        presentsLogged_ = 2;
    }
}

int GameApp::RunWindow(std::ostream& err) {
    engine::SdlWindow window;
    // The window draws from its own lookup: the game's is replaced at every boot.
    const engine::Resources pictures(options_.dataDir);
    engine::WindowOptions windowOptions;
    if (options_.timing) windowOptions.afterPresent = [this] { LogPresentTiming(); };
    // Focus lost or minimised runs the pause path, as a phone going to the background does.
    windowOptions.onBackground = [this] { Save(); };
    if (!window.Open(windowOptions, pictures)) {
        err << "bonbon: no window could be opened\n";
        return 1;
    }
    if (options_.timing) {
        engine::Log("timing: window shown " + std::to_string(MillisecondsSinceStart()) + " ms");
    }
    Boot();
    // The boot screen goes up at once, before the audio device (slow to probe) is opened.
    window.Draw(*runtime_);
    // Boot makes a new runtime, so the audio can only be attached after it.
    runtime_->SetAudio(engine::OpenSdlAudio());
    // A counted run draws nothing between steps, only the boot screen before them and the final
    // state after them. Closing the window or a quit request ends it early, and the final draw and
    // save still happen.
    if (options_.frames >= 0) {
        for (int i = 0; i < options_.frames && !QuitRequested(); ++i) {
            if (!window.PumpEvents(*runtime_)) break;
            Step(1);
        }
        window.Draw(*runtime_);
        Save();
        DataManager::Get().store->Close();
        // A screenshot that cannot be written fails the run, but only after the profile has been
        // saved and closed.
        if (!options_.screenshot.empty() && !window.Screenshot(options_.screenshot)) return 1;
        return 0;
    }
    // The quit question ends the loop from inside a step.
    struct QuitWatch : engine::SceneObject {
        // Kept across scenes because the quit question can come in any later scene, while this
        // watcher is spawned only once.
        explicit QuitWatch(engine::SdlWindow& w) : window(w) { SetKeepAcrossScenes(true); }
        void Update() override {
            if (Shell().flags.bQuitRequested) window.RequestQuit();
        }
        engine::SdlWindow& window;
    };
    runtime_->Spawn<QuitWatch>(window);
    // A clean quit records the pause and waits for the profile's queued writes.
    window.Run(*runtime_, [this] {
        Save();
        DataManager::Get().store->Close();
    });
    return 0;
}

// Returns 2 when the arguments are not understood, otherwise the status of the run. "sim" is
// recognised only as the first argument.
int RunMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (!args.empty() && args.front() == "sim") {
        // The usage covers both faces; any other option of the sim is the sim's to judge.
        if (std::any_of(args.begin() + 1, args.end(),
                        [](const std::string& a) { return a == "--help" || a == "-h"; })) {
            out << kUsage;
            return 0;
        }
        return RunSim(std::vector<std::string>(args.begin() + 1, args.end()), out, err);
    }
    auto options = ParseAppOptions(args, err);
    if (!options) return 2;
    if (options->help) {
        out << kUsage;
        return 0;
    }
    if (options->version) {
        out << "bonbon " << BONBON_VERSION << '\n';
        return 0;
    }
    // Warnings and errors to stderr; the debug lines where OpenDebugLog puts them. Both sinks
    // are put back on return, so a run in-process leaves no file open.
    engine::LogSink previous = engine::SetLogSink(engine::LogToStderr);
    // Debug lines are dropped from here until OpenDebugLog picks a place for them; a headless run
    // with neither --verbose nor a profile leaves it so.
    engine::LogSink previousDebug = engine::SetDebugLogSink({});
    int status = 0;
    {
        // The inner block destroys the app before the sinks are put back, so anything logged
        // during teardown still goes to this run's sinks.
        GameApp app(std::move(*options));
        status = app.Run(err);
    }
    engine::SetLogSink(std::move(previous));
    engine::SetDebugLogSink(std::move(previousDebug));
    return status;
}

}  // namespace bonbon
