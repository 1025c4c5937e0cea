// The player is told once, in their language, when the profile cannot save this run's progress
// or was set aside as damaged; a sound profile says nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ShellFixture.h"
#include "shell/BeginLoad.h"
#include "shell/ShellLayouts.h"
#include "shell/TextPanelBase.h"

namespace bonbon::testing {
namespace {

namespace fs = std::filesystem;

class ProfileNoticeTest : public ShellTest {
  protected:
    void SetUp() override {
        // mkdtemp writes the folder's unique name over the six X characters, so the pattern has to
        // be a modifiable string, and its changed value is what gets kept.
        std::string pattern = (fs::temp_directory_path() / "bonbon-notice-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        // The shell is torn down before the folder that holds its profile files is removed.
        ShellTest::TearDown();
        fs::remove_all(dir_);
    }
    std::string dir_;
};

TEST_F(ProfileNoticeTest, AProfileThatCannotSaveOrWasSetAsideIsToldOnce) {
    struct Case {
        const char* name;
        const char* locale;
        void (*make)(const std::string& path);
        const char* told;  // nullptr: no notice
    };
    // The first case puts a folder where the database file should be, the second a file that is no
    // database, and the third leaves the path empty.
    const Case cases[] = {
        {"a folder", "de", [](const std::string& path) { fs::create_directories(path); },
         "Dein Fortschritt kann auf diesem Gerät nicht gespeichert werden."},
        {"damaged", "fr",
         [](const std::string& path) { std::ofstream(path) << "not a database, only some text"; },
         "Votre progression enregistrée était endommagée et n'a pas pu être lue."},
        {"sound", "en", [](const std::string&) {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts the shell again, and its notice must appear even though an earlier
        // case has already shown one.
        StartShell(BONBON_DATA_DIR);
        RegisterShellLayouts({});
        LoadTexts(c.locale);
        const std::string path = dir_ + "/" + c.name + "/profile.db";
        fs::create_directories(fs::path(path).parent_path());
        c.make(path);
        BootOptions options;
        options.profilePath = path;
        // Only the profile step runs; the texts were loaded above in the case's own language.
        for (const BootStep& step : MakeBootSteps(options)) {
            if (step.name == "profile") step.run();
        }
        OpenProfileNotice();
        Seconds(1.0);
        if (c.told == nullptr) {
            EXPECT_EQ(Top(), nullptr);
            continue;
        }
        ASSERT_NE(Top(), nullptr);
        ASSERT_EQ(TopKind(), UIPanelType::Notice);
        // Just the beginning is compared, so the body may continue after this sentence.
        EXPECT_TRUE(ShownText(dynamic_cast<TextPanelBase*>(Top())->detail.body).starts_with(c.told))
            << ShownText(dynamic_cast<TextPanelBase*>(Top())->detail.body);
        ui().ClosePanel();
        Seconds(1.0);
        // The profile is still unusable here, yet the second call opens nothing.
        OpenProfileNotice();  // once per run
        Seconds(1.0);
        EXPECT_EQ(Top(), nullptr);
    }
}

}  // namespace
}  // namespace bonbon::testing
