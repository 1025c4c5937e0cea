/*
 * Checks the game from its command line inward: option parsing alone, then whole runs through
 * RunMain judged by exit status and captured output, then GameApp stepped by hand through two
 * starts on one profile. The tests that touch the disk work under the build folder and clear old
 * files first, since a leftover profile would turn a new player into a returning one. The panel
 * stack is shared by the whole process, so the tests that boot the game successfully end with
 * UI::Reset.
 */
#include "app/GameApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "shell/GameQuitPanel.h"
#include "shell/SceneManager.h"
#include "shell/ShellState.h"
#include "shell/TermsPromptPanel.h"
#include "shell/UI.h"

namespace bonbon {
namespace {

namespace fs = std::filesystem;

TEST(AppOptions, ParsesTheFacesAndRefusesWhatItDoesNotKnow) {
    std::ostringstream err;
    auto shot = ParseAppOptions({"--frames", "30", "--screenshot", "a.png", "--data", "d"}, err);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->frames, 30);
    EXPECT_EQ(shot->screenshot, "a.png");
    EXPECT_EQ(shot->dataDir, "d");
    EXPECT_FALSE(shot->headless);
    auto headless = ParseAppOptions({"--headless", "--frames", "5", "--profile", "p.db"}, err);
    ASSERT_TRUE(headless);
    EXPECT_TRUE(headless->headless);
    EXPECT_EQ(headless->profilePath, "p.db");
    // Dereferenced without a check, so an empty argument list has to parse.
    EXPECT_EQ(ParseAppOptions({}, err)->frames, -1);  // the window, until closed
    // One stream serves the three accepted parses, so this single check shows that none of them
    // wrote a message.
    EXPECT_TRUE(err.str().empty());

    struct Bad {
        std::vector<std::string> args;
        const char* says;
    };
    // Each refusal must name its own reason, so a case cannot pass by failing for another one:
    // headless with a screenshot does give --frames, and the message has to speak of the window
    // instead.
    for (const Bad& bad :
         {Bad{{"--frames", "x"}, "whole number"}, Bad{{"--frames", "-3"}, "whole number"},
          Bad{{"--frames"}, "needs a value"}, Bad{{"--headless"}, "needs --frames"},
          Bad{{"--headless", "--frames", "2", "--screenshot", "a.png"}, "window"},
          Bad{{"--fast"}, "unknown argument '--fast'"}}) {
        std::ostringstream message;
        EXPECT_FALSE(ParseAppOptions(bad.args, message));
        EXPECT_NE(message.str().find(bad.says), std::string::npos) << message.str();
    }
    std::ostringstream out, message;
    EXPECT_EQ(RunMain({"--what"}, out, message), 2);
    std::ostringstream simErr;
    EXPECT_EQ(RunMain({"sim"}, out, simErr), 2);  // `sim` goes to the sim, which needs --level
    EXPECT_NE(simErr.str().find("sim"), std::string::npos);
}

TEST(CommandLine, AnswersHelpVersionAndUnknownOptionsAndRefusesADataFolderWithoutTables) {
    const fs::path empty = fs::path(BONBON_BINARY_DIR) / "app-no-data";
    fs::remove_all(empty);
    fs::create_directories(empty);
    const std::string profile = (empty / "profile.db").string();
    // The game's data with one table gone, as a half-copied install would be.
    const fs::path partial = fs::path(BONBON_BINARY_DIR) / "app-partial-data";
    // The copy below does not allow overwriting, so files left by an aborted run would make it
    // throw.
    fs::remove_all(partial);
    fs::copy(BONBON_DATA_DIR, partial, fs::copy_options::recursive);
    fs::remove(partial / "Data" / "GameObj.txt");
    struct Case {
        std::vector<std::string> args;
        int status;
        // An empty list here or in `err` means that the stream must stay empty, not that it goes
        // unchecked.
        std::vector<std::string> out;  // fragments of stdout
        std::vector<std::string> err;  // fragments of the one line on stderr
    };
    // The empty folder's message names three tables and counts 25 more, 28 in all, so a change to
    // the set of required tables changes this text. In the partial copy the bracket straight after
    // Data/GameObj shows that no second name follows.
    const std::vector<Case> cases = {
        {{"--help"}, 0, {"usage: bonbon [", "bonbon sim --level FILE", "--verbose"}, {}},
        {{"-h"}, 0, {"usage: bonbon [", "bonbon sim --level FILE"}, {}},
        {{"sim", "--help"}, 0, {"usage: bonbon [", "bonbon sim --level FILE"}, {}},
        {{"--version"}, 0, {"bonbon 0.1"}, {}},
        {{"--fast"}, 2, {}, {"unknown argument '--fast'", "bonbon --help"}},
        {{"--data", empty.string(), "--frames", "1", "--profile", profile},
         1,
         {},
         {empty.string(), "lacks Data/Config, Data/Level1, Data/Level1_1 and 25 more"}},
        {{"--data", partial.string(), "--frames", "1", "--profile", profile},
         1,
         {},
         {partial.string() + "' lacks Data/GameObj ("}},
    };
    for (const Case& c : cases) {
        std::ostringstream out, err;
        EXPECT_EQ(RunMain(c.args, out, err), c.status) << c.args[0];
        for (const std::string& part : c.out)
            EXPECT_NE(out.str().find(part), std::string::npos) << c.args[0] << ": " << out.str();
        if (c.err.empty()) {
            EXPECT_EQ(err.str(), "") << c.args[0];
        }
        if (c.out.empty()) {
            EXPECT_EQ(out.str(), "") << c.args[0];
        }
        for (const std::string& part : c.err)
            EXPECT_NE(err.str().find(part), std::string::npos) << c.args[0] << ": " << err.str();
        const std::string line = err.str();
        if (!c.err.empty()) {
            EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1) << line;
        }
    }
    // The profile path lies inside `empty`, so this has to be checked before that folder is
    // removed.
    EXPECT_FALSE(fs::exists(profile));  // refused before anything started
    fs::remove_all(empty);
    fs::remove_all(partial);
}

// Debug lines ("boot: tables") go to the debug log beside the profile, or to stderr with
// --verbose; stderr carries the warnings and errors.
TEST(CommandLine, DebugLinesGoToTheDebugLogBesideTheProfile) {
    const fs::path folder = fs::path(BONBON_BINARY_DIR) / "app-debug-log";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string profile = (folder / "profile.db").string();
    std::ostringstream out, err;
    // Both passes use the same profile; the first runs without --verbose, the second with it.
    for (bool verbose : {false, true}) {
        std::vector<std::string> args = {"--headless", "--frames", "30",           "--profile",
                                         profile,      "--data",   BONBON_DATA_DIR};
        if (verbose) args.push_back("--verbose");
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(RunMain(args, out, err), 0);
        // Captures what reaches the process's real stderr, which the `err` stream handed to
        // RunMain would not show.
        const std::string stderrText = ::testing::internal::GetCapturedStderr();
        // Comparing with `verbose` tests both directions: the line must be present in one pass and
        // absent in the other.
        EXPECT_EQ(stderrText.find("boot: tables") != std::string::npos, verbose) << stderrText;
        // If the file does not exist the stream reads as empty, which is what the verbose pass
        // expects.
        std::ifstream debugLog(folder / "debug.log");
        const std::string logged{std::istreambuf_iterator<char>(debugLog), {}};
        EXPECT_EQ(logged.find("boot: tables") != std::string::npos, !verbose) << logged;
        // Otherwise the second pass could find the first pass's lines and fail.
        fs::remove(folder / "debug.log");
    }
    UI::Reset();
    fs::remove_all(folder);
}

TEST(GameApp, HeadlessBootSendsANewPlayerToPlayAndTheNextStartToTheMap) {
    const fs::path profile = fs::path(BONBON_BINARY_DIR) / "test-app-profile.db";
    fs::remove(profile);
    AppOptions options;
    options.headless = true;
    options.frames = 300;
    options.profilePath = profile.string();
    options.dataDir = BONBON_DATA_DIR;
    {
        // The inner scope destroys this app before the second one opens the same profile.
        GameApp app(options);
        app.Boot();
        app.Step(300);
        EXPECT_EQ(SceneManager::Instance().CurrentSceneName(), "GameScene");
        EXPECT_EQ(Shell().flags.ChangeSceneType, EnumSceneType::GameScene);
        // The new player is asked to accept the terms over level 1.
        ASSERT_NE(TermsPromptPanel::panel, nullptr);
        TermsPromptPanel::panel->OnS_AcceptButton();
        app.Step(60);
        // Saved after the terms are accepted, because the second start reads its player from this
        // file.
        app.Save();
    }
    EXPECT_TRUE(fs::exists(profile));
    {
        // The options are unchanged, so the different first scene comes from the saved profile.
        GameApp app(options);
        app.Boot();
        app.Step(300);
        EXPECT_EQ(SceneManager::Instance().CurrentSceneName(), "LevelScene");
        // The back key on the map asks whether to quit; quitting ends the steps.
        app.Runtime().GetInput().PressKey("Escape");
        app.Step(60);
        // Fatal on failure, since the next line dereferences the top panel.
        ASSERT_EQ(UI::Instance().GetUICount(), 1);
        EXPECT_EQ(UI::Instance().TopPanel()->GetUIPanelType(), UIPanelType::GameQuit);
        app.Runtime().GetInput().PressKey("Escape");  // again: closes the question
        app.Step(1);
        EXPECT_EQ(UI::Instance().GetUICount(), 0);
        UI::Instance().OpenPanel(UIPanelType::GameQuit);
        app.Step(60);
        // The cast is unchecked and relies on the panel opened just above being on top.
        static_cast<GameQuitPanel*>(UI::Instance().TopPanel())->OnQuit();
        EXPECT_TRUE(app.QuitRequested());
        const int64_t at = app.Runtime().StepIndex();
        app.Step(10);
        EXPECT_EQ(app.Runtime().StepIndex(), at);  // a quit ends the steps
    }
    UI::Reset();
    fs::remove(profile);
}

TEST(GameApp, ScreenshotOfTheFirstScreens) {
    const fs::path shots = fs::path(BONBON_BINARY_DIR) / "shots";
    fs::create_directories(shots);
    const fs::path profile = shots / "app-profile.db";
    fs::remove(profile);
    // The final 0 keeps a driver already set in the environment. Both must be set before RunMain,
    // which runs here with a window because --screenshot is refused together with --headless.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::ostringstream out, err;
    // The profile is removed only once, before the loop, so the 200-frame run starts from whatever
    // the 40-frame run left in it.
    for (const char* frames : {"40", "200"}) {
        const fs::path file = shots / (std::string("app_") + frames + ".png");
        // An old picture would satisfy the existence check below even if this run wrote none. The
        // picture's content is not compared.
        fs::remove(file);
        EXPECT_EQ(RunMain({"--frames", frames, "--screenshot", file.string(), "--profile",
                           profile.string(), "--data", BONBON_DATA_DIR},
                          out, err),
                  0)
            << err.str();
        EXPECT_TRUE(fs::exists(file)) << file;
    }
    UI::Reset();
}

}  // namespace
}  // namespace bonbon
