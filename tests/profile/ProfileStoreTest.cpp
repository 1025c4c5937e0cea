#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "engine/SqliteStore.h"
#include "engine/TextNumber.h"
#include "profile/ProfileFile.h"
#include "profile/ProfileFixture.h"
#include "profile/ProfileKeys.h"
#include "profile/SoundSetting.h"

namespace bonbon::profile::testing {
namespace {

namespace fs = std::filesystem;
using engine::LogCapture;

TEST(ProfileKeys, ConcreteKeysFindTheirEntry) {
    struct Case {
        const char* key;
        const char* pattern;  // nullptr: not a profile key
    };
    const Case cases[] = {
        {"DB_FirstLogin", "DB_FirstLogin"},
        {"DB_FirstLogin1", "DB_FirstLogin1"},
        {"DB_GoogleID", "DB_GoogleID"},
        {"skill_spoon", "skill_spoon"},
        {"skill_spoon20240131", "skill_spoon{day}"},
        {"Getskill_play220240131", "Getskill_play2{day}"},
        {"play120240131", "play1{day}"},
        {"DB_LevelStar_12", "DB_LevelStar_{n}"},
        {"DB_SkillOpen_10", "DB_SkillOpen_{n}"},
        {"3ChallengeCHALLENGE_TITLE_7", "{n}Challenge{title}"},
        {"DB_GoogleRewardGBForWin12Start_3", "DB_GoogleRewardGBForWin{n}Start_{n}"},
        {"FB_getcoin2024013", nullptr},  // a day has eight digits
        {"DB_LevelStar_", nullptr},
        {"DB_LevelStar_x", nullptr},
        {"Challenge", nullptr},
        {"db_Gold", nullptr},
    };
    for (const Case& c : cases) {
        const ProfileKey* entry = FindProfileKey(c.key);
        if (c.pattern == nullptr) {
            EXPECT_EQ(entry, nullptr) << c.key;
        } else {
            ASSERT_NE(entry, nullptr) << c.key;
            EXPECT_EQ(entry->pattern, c.pattern);
        }
    }
    EXPECT_EQ(FindProfileKey("DB_GoogleID")->type, KeyType::String);
    EXPECT_EQ(FindProfileKey("DB_GoogleID")->fallback, "");
}

TEST(ProfileKeys, EntriesAreDistinctAndDefaultsFitTheirType) {
    std::set<std::string_view> patterns;
    for (const ProfileKey& entry : MasterKeys()) {
        EXPECT_TRUE(patterns.insert(entry.pattern).second) << entry.pattern;
        EXPECT_FALSE(entry.owner.empty()) << entry.pattern;
        if (entry.type == KeyType::Int) {
            EXPECT_TRUE(engine::TryParseInt(entry.fallback)) << entry.pattern;
        }
    }
}

class ProfileValues : public ProfileTest {};

TEST_F(ProfileValues, EachTypeReadsBackAndAbsentKeysGiveTheDefault) {
    EXPECT_EQ(dm().GetDBKey("db_gold", 7), 7);
    EXPECT_EQ(dm().GetDBKey("DB_language", "English"), "English");
    EXPECT_EQ(dm().GetDBKey("volume", 0.5f), 0.5f);
    dm().SaveDBKey("db_gold", 120);
    dm().SaveDBKey("DB_language", "Chinese");
    dm().SaveDBKey("volume", 0.25f);
    EXPECT_EQ(dm().GetDBKey("db_gold", 7), 120);
    EXPECT_EQ(dm().GetDBKey("DB_language", "English"), "Chinese");
    EXPECT_EQ(dm().GetDBKey("volume", 0.5f), 0.25f);
}

TEST_F(ProfileValues, TextWhereANumberIsExpectedReadsAsTheDefaultLoggedOnce) {
    dm().SaveDBKey("db_gold", "a lot");
    LogCapture log;
    EXPECT_EQ(dm().GetDBKey("db_gold", 0), 0);
    EXPECT_EQ(dm().GetDBKey("db_gold", 0), 0);
    EXPECT_EQ(dm().GetDBKey("db_gold", 0.0f), 0.0f);
    EXPECT_EQ(log.Count("db_gold"), 2);  // once per type asked
}

TEST_F(ProfileValues, SoundSwitchesAreStoredInvertedAndLoadedOncePerRun) {
    loadSoundSetting();
    EXPECT_TRUE(dm().profile.MusicSwitch);  // a new profile has both on
    EXPECT_TRUE(dm().profile.SoundSwitch);
    SaveSoundSetting(false, true);
    EXPECT_EQ(dm().GetDBKey("MusicSwitch", -1), 1);
    EXPECT_EQ(dm().GetDBKey("SoundSwitch", -1), 0);
    loadSoundSetting();  // already loaded in this run
    EXPECT_TRUE(dm().profile.MusicSwitch);
    dm().profile.bloadSoundSetting = true;  // the next run
    loadSoundSetting();
    EXPECT_FALSE(dm().profile.MusicSwitch);
    EXPECT_TRUE(dm().profile.SoundSwitch);
}

class ProfileFile : public ProfileTest {
  protected:
    void SetUp() override {
        ProfileTest::SetUp();
        std::string pattern = (fs::temp_directory_path() / "bonbon-profile-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        fs::remove_all(dir_);
        ProfileTest::TearDown();
    }
    std::string dir_;
};

TEST_F(ProfileFile, DefaultPathFollowsXdgThenHome) {
    const char* xdg = getenv("XDG_DATA_HOME");
    const std::string savedXdg = xdg ? xdg : "";
    const std::string savedHome = getenv("HOME") ? getenv("HOME") : "";
    setenv("HOME", "/home/player", 1);
    setenv("XDG_DATA_HOME", "/data/xdg", 1);
    EXPECT_EQ(DefaultProfilePath(), "/data/xdg/bonbon/profile.db");
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    EXPECT_EQ(DefaultProfilePath(), "/home/player/.local/share/bonbon/profile.db");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(DefaultProfilePath(), "/home/player/.local/share/bonbon/profile.db");
    if (xdg) setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    setenv("HOME", savedHome.c_str(), 1);
}

TEST_F(ProfileFile, OpenProfileMakesItsFolderAndKeepsValues) {
    const std::string path = dir_ + "/deep/folder/profile.db";
    {
        auto store = OpenProfile(path);
        ASSERT_NE(dynamic_cast<engine::SqliteStore*>(store.get()), nullptr);
        store->SetInt("db_gold", 42);
    }
    EXPECT_EQ(OpenProfile(path)->GetInt("db_gold", 0), 42);
}

TEST_F(ProfileFile, DamagedProfileIsSetAsideWithTheRunsTimestamp) {
    const std::string path = dir_ + "/profile.db";
    std::ofstream(path) << "garbage that is not a database at all, not even close";
    LogCapture log;
    auto store = OpenProfile(path);
    ASSERT_NE(dynamic_cast<engine::SqliteStore*>(store.get()), nullptr);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(fs::exists(path + ".corrupt-20240131-120000"));
    EXPECT_EQ(store->GetInt("DB_FirstLogin", 0), 0);  // a fresh profile
}

TEST_F(ProfileFile, UnusableLocationFallsBackToMemoryWithALine) {
    std::ofstream(dir_ + "/file") << "x";
    LogCapture log;
    auto store = OpenProfile(dir_ + "/file/profile.db");  // a folder that is a file
    ASSERT_NE(dynamic_cast<engine::MemoryStore*>(store.get()), nullptr);
    EXPECT_TRUE(log.Contains("in memory only"));
    store->SetInt("db_gold", 5);
    EXPECT_EQ(store->GetInt("db_gold", 0), 5);
}

}  // namespace
}  // namespace bonbon::profile::testing
