/*
 * Runs saving, appending, loading and deleting against real files in a temporary folder, and
 * checks what is left on disk after success and after refusal. The fixture points the shared
 * FileManager at a new folder before each test, so no test sees another's files. Saved text is
 * mostly read back with plain streams, independently of the manager's own loading. Captured log
 * lines show that failures are reported as well as returned. The URL test needs no folder, as it
 * only builds strings.
 */
#include "profile/FileManager.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Log.h"

namespace bonbon::profile {
namespace {

namespace fs = std::filesystem;
using engine::LogCapture;
using Lines = std::vector<std::string>;

class FileManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp overwrites the six X characters in place with a unique suffix, so it needs a
        // writable buffer, and the string then holds the real folder name.
        std::string pattern = (fs::temp_directory_path() / "bonbon-files-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        files().SetDataFolder(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    FileManager& files() { return FileManager::Get(); }
    // A missing file reads as an empty string here, so a comparison with non-empty text also
    // proves that the file exists.
    std::string Read(const std::string& name) {
        std::ifstream in(dir_ + "/" + name);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::string dir_;
};

TEST_F(FileManagerTest, SaveReplacesTheFileWholeAndLeavesNoTemporary) {
    ASSERT_TRUE(files().SaveUserData("lv1_1.json", "first"));
    ASSERT_TRUE(files().SaveUserData("lv1_1.json", "second, longer text"));
    EXPECT_EQ(Read("lv1_1.json"), "second, longer text");
    // The level folder does not exist yet, so this save has to create it.
    ASSERT_TRUE(files().SaveUserData("lv2_1.json", "{}", "level", true));
    EXPECT_EQ(Read("level/lv2_1.json"), "{}");
    int entries = 0;
    // The walk includes subfolders and counts regular files under any name, so a leftover
    // temporary would push the count past the two saved files.
    for (const auto& entry : fs::recursive_directory_iterator(dir_)) {
        entries += entry.is_regular_file() ? 1 : 0;
    }
    EXPECT_EQ(entries, 2);
}

TEST_F(FileManagerTest, SaveThatCannotLandReportsFailureAndKeepsTheOldFile) {
    fs::create_directory(dir_ + "/taken");  // a folder where the file should go
    LogCapture log;
    EXPECT_FALSE(files().SaveUserData("taken", "text"));
    EXPECT_TRUE(fs::is_directory(dir_ + "/taken"));
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("cannot save"));
    EXPECT_FALSE(fs::exists(dir_ + "/taken.tmp"));
}

TEST_F(FileManagerTest, NoWriteGoesThroughALink) {
    const std::string outside = dir_ + "-outside";
    struct Case {
        const char* name;
        const char* link;  // made in the data folder, pointing outside
        bool (*act)(FileManager&);
        bool succeeds;
        const char* target;  // what the data folder then holds at the link's place
    };
    // Saving may replace a link with a real file, but appending to a link or entering a linked
    // folder must fail. A null target skips the look at the link's place afterwards.
    const Case cases[] = {
        {"save over a link", "lv.json",
         [](FileManager& f) { return f.SaveUserData("lv.json", "new"); }, true, "new"},
        {"a link at the temporary's old name", "lv.json.tmp",
         [](FileManager& f) { return f.SaveUserData("lv.json", "new"); }, true, nullptr},
        {"append to a link", "log.txt",
         [](FileManager& f) { return f.CreateFile("", "log.txt", "new"); }, false, nullptr},
        {"save into a folder that is a link", "level",
         [](FileManager& f) { return f.SaveUserData("lv.json", "new", "level"); }, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(outside);
        fs::create_directory(outside);
        std::ofstream(outside + "/victim") << "kept";
        // The folder case links to the outside directory itself, so a save that followed it would
        // create lv.json there, which the check below would catch.
        const bool folderLink = std::string(c.link) == "level";
        fs::remove_all(dir_ + "/" + c.link);
        if (folderLink) {
            fs::create_directory_symlink(outside, dir_ + "/" + c.link);
        } else {
            fs::create_symlink(outside + "/victim", dir_ + "/" + c.link);
        }
        LogCapture log;
        EXPECT_EQ(c.act(files()), c.succeeds);
        std::ifstream victim(outside + "/victim");
        std::stringstream kept;
        kept << victim.rdbuf();
        EXPECT_EQ(kept.str(), "kept");
        EXPECT_FALSE(fs::exists(outside + "/lv.json"));
        if (c.target != nullptr) {
            // is_symlink looks at the entry itself, so these two checks together show that a real
            // file with the new text took the link's place.
            EXPECT_FALSE(fs::is_symlink(dir_ + "/" + c.link));
            EXPECT_EQ(Read(c.link), c.target);
        }
        // Removing a link leaves its target alone. lv.json goes separately because the .tmp case
        // creates it beside the link.
        fs::remove_all(dir_ + "/" + c.link);
        fs::remove(dir_ + "/lv.json");
    }
    // This folder lies next to the data folder, not in it, so TearDown would not remove it.
    fs::remove_all(outside);
}

TEST_F(FileManagerTest, CreateAppendsAndDeleteRemoves) {
    ASSERT_TRUE(files().CreateFile("", "log.txt", "a\n"));
    ASSERT_TRUE(files().CreateFile("", "log.txt", "b\r\n"));
    // The file holds "a\nb\r\n": both line endings are stripped, and the final one adds no empty
    // line.
    EXPECT_EQ(files().LoadFile("log.txt"), (Lines{"a", "b"}));
    EXPECT_TRUE(files().DeleteFile("", "log.txt"));
    EXPECT_FALSE(fs::exists(dir_ + "/log.txt"));
    EXPECT_TRUE(files().DeleteFile("", "log.txt"));  // already gone is fine
}

TEST_F(FileManagerTest, LoadCreatesOnlyMissingFiles) {
    // A missing file gives nullopt but is created empty, so the second load returns an empty list
    // instead.
    EXPECT_EQ(files().LoadFile("new.txt"), std::nullopt);
    EXPECT_TRUE(fs::is_regular_file(dir_ + "/new.txt"));
    EXPECT_EQ(files().LoadFile("new.txt"), Lines{});
    // Something exists under the name but is not a readable file: left exactly as it is.
    fs::create_directory(dir_ + "/box");
    std::ofstream(dir_ + "/box/inside") << "kept";
    LogCapture log;
    EXPECT_EQ(files().LoadFile("box"), std::nullopt);
    EXPECT_TRUE(fs::is_directory(dir_ + "/box"));
    EXPECT_EQ(Read("box/inside"), "kept");
    EXPECT_EQ(log.Count("cannot read"), 1);
}

TEST_F(FileManagerTest, OnlyBareNamesInsideTheDataFolderAreAccepted) {
    // One character over the longest accepted name, 64, which is saved successfully at the end of
    // this test.
    const std::string tooLong(65, 'a');
    const char* badNames[] = {
        "../escape.txt", "a/b.txt",      "", "..", ".", "a..b", "with space", "/etc/passwd",
        "n\xC3\xA4me",   tooLong.c_str()};
    for (const char* name : badNames) {
        SCOPED_TRACE(name);
        LogCapture log;
        EXPECT_FALSE(files().SaveUserData(name, "x"));
        EXPECT_FALSE(files().CreateFile("", name, "x"));
        EXPECT_FALSE(files().DeleteFile("", name));
        EXPECT_EQ(files().LoadFile(name), std::nullopt);
        // An empty folder argument means the data folder itself, so the empty name is not tried as
        // a folder and logs four refusals instead of five.
        if (*name != '\0') {
            EXPECT_FALSE(files().SaveUserData("ok.txt", "x", name));  // as a folder too
        }
        EXPECT_EQ(log.Count("refused"), *name != '\0' ? 5 : 4);
    }
    EXPECT_FALSE(fs::exists(fs::path(dir_).parent_path() / "escape.txt"));
    EXPECT_TRUE(files().SaveUserData(std::string(64, 'a'), "x"));
    EXPECT_TRUE(files().SaveUserData("Level-1_2.json", "x"));
}

TEST(FileManagerUrl, PackageFolderUrlDependsOnTheRunSystem) {
    EXPECT_EQ(FileManager::getPathUrl("/opt/bonbon/data", 1), "file:///opt/bonbon/data/");
    EXPECT_EQ(FileManager::getPathUrl("/opt/bonbon/data", 0),
              "jar:file:///opt/bonbon/data!/assets/");
}

}  // namespace
}  // namespace bonbon::profile
