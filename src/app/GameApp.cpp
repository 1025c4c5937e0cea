#include "app/GameApp.h"

#include <SDL.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>

#include "app/DesktopServices.h"
#include "app/SimCommand.h"
#include "board/LevelManager.h"
#include "core/DataManager.h"
#include "engine/Log.h"
#include "engine/TextNumber.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlWindow.h"
#include "profile/InitGame.h"
#include "profile/ProfileFile.h"
#include "shell/HouseAdHost.h"
#include "shell/SceneManager.h"
#include "shell/ShellLayouts.h"
#include "shell/UI.h"
#include "shell/UIManager.h"

namespace bonbon {
namespace {

const auto kProgramStart = std::chrono::steady_clock::now();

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
    if (std::filesystem::is_directory(BONBON_SOURCE_DATA_DIR, ec)) return BONBON_SOURCE_DATA_DIR;
    return ExecutableFolder() + "/data";
}

std::optional<AppOptions> ParseAppOptions(const std::vector<std::string>& args, std::ostream& err) {
    AppOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&]() -> const std::string* {
            if (i + 1 >= args.size()) {
                err << "bonbon: " << arg << " needs a value\n";
                return nullptr;
            }
            return &args[++i];
        };
        if (arg == "--headless") {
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
                if (!n || *n < 0) {
                    err << "bonbon: --frames needs a whole number of steps, not '" << *v << "'\n";
                    return std::nullopt;
                }
                options.frames = *n;
            }
        } else {
            err << "bonbon: unknown argument '" << arg << "'\n";
            return std::nullopt;
        }
    }
    if (!options.screenshot.empty() && options.headless) {
        err << "bonbon: --screenshot needs a window; leave out --headless\n";
        return std::nullopt;
    }
    if (!options.screenshot.empty() && options.frames < 0) options.frames = 1;
    if (options.headless && options.frames < 0) {
        err << "bonbon: --headless needs --frames N\n";
        return std::nullopt;
    }
    return options;
}

GameApp::GameApp(AppOptions options) : options_(std::move(options)) {
    if (options_.dataDir.empty()) options_.dataDir = DefaultDataDir();
    // A window run keeps the player's profile; a headless run only one it is given.
    if (options_.profilePath.empty() && !options_.headless) {
        options_.profilePath = profile::DefaultProfilePath();
    }
}

GameApp::~GameApp() {
    runtime_.reset();
    profile::InitGame::Destroy();
}

void GameApp::Boot() {
    runtime_.reset();
    runtime_ = std::make_unique<engine::Runtime>();
    profile::InitGame::Destroy();
    // Headless runs replay exactly; a played game draws a new seed each start.
    DataManager::Reset(options_.dataDir, options_.headless ? 1u : std::random_device{}());
    LevelManager::Reset();
    UI::Reset();
    UIManager::Reset();
    SceneManager::Reset();
    HouseAdService& ads = WireDesktopServices({options_.profilePath, !options_.headless});
    BootOptions boot;
    boot.profilePath = options_.profilePath;
    // Only a played window asks the time service; scripted and headless runs stay offline.
    boot.networkTime = !options_.headless && options_.frames < 0;
    if (!options_.headless) boot.locale = MakeSdlLocale();
    RegisterShellLayouts(boot);
    runtime_->Spawn<HouseAdHost>(ads);
    SceneManager::Instance().LoadScene("BootScene");
}

void GameApp::Step(int steps) {
    for (int i = 0; i < steps && !QuitRequested(); ++i) {
        runtime_->Step();
    }
}

void GameApp::Save() {
    if (profile::InitGame::Action) profile::InitGame::Action->OnApplicationPause();
}

bool GameApp::QuitRequested() const {
    return DataManager::Get().shell.bQuitRequested;
}

int GameApp::Run(std::ostream& err) {
    if (!options_.headless) return RunWindow(err);
    Boot();
    Step(options_.frames);
    Save();
    DataManager::Get().store->Close();
    return 0;
}

void GameApp::LogPresentTiming() {
    if (presentsLogged_ == 0) {
        engine::Log("timing: first frame " + std::to_string(MillisecondsSinceStart()) + " ms");
        presentsLogged_ = 1;
        return;
    }
    const std::string& scene = SceneManager::Instance().CurrentSceneName();
    if (presentsLogged_ == 1 && !scene.empty() && scene != "BootScene") {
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
    runtime_->SetAudio(engine::OpenSdlAudio());
    if (options_.frames >= 0) {
        for (int i = 0; i < options_.frames && !QuitRequested(); ++i) {
            if (!window.PumpEvents(*runtime_)) break;
            Step(1);
        }
        window.Draw(*runtime_);
        Save();
        DataManager::Get().store->Close();
        if (!options_.screenshot.empty() && !window.Screenshot(options_.screenshot)) return 1;
        return 0;
    }
    // The quit question ends the loop from inside a step.
    struct QuitWatch : engine::SceneObject {
        explicit QuitWatch(engine::SdlWindow& w) : window(w) { SetKeepAcrossScenes(true); }
        void Update() override {
            if (DataManager::Get().shell.bQuitRequested) window.RequestQuit();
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

int RunMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (!args.empty() && args.front() == "sim") {
        return RunSim(std::vector<std::string>(args.begin() + 1, args.end()), out, err);
    }
    auto options = ParseAppOptions(args, err);
    if (!options) return 2;
    engine::SetLogSink(engine::LogToStderr);
    GameApp app(std::move(*options));
    return app.Run(err);
}

}  // namespace bonbon
