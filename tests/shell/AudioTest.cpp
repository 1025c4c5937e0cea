/*
 * Drives the sound and music players through a recording audio device and checks which clips and
 * tunes come out, at what volume and how often. The fixture resets the shared game data, gives the
 * runtime the fake device and installs a short audio table; a test then spawns a player in that
 * runtime, calls it and reads the device's records. Time moves only when a test runs steps, 60 to
 * the second, so gaps and delays are exact step counts. The players' hooks, cascade level and
 * drawn tune are static and outlive a test, which is why they are set or cleared around it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "FakeAudio.h"
#include "core/DataManager.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "shell/MusicController.h"
#include "shell/ShellState.h"
#include "shell/SoundController.h"

namespace bonbon {
namespace {

using testing::FakeAudio;

class AudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        DataManager::Reset(BONBON_DATA_DIR, 7);
        ResetShellState();
        // Log lines written only once are remembered outside the test, so without this reset a
        // line already logged by an earlier test would be missing from the counts below.
        engine::ResetLogOnce();
        // Clip names match their keys because the fake device records file stems and the tests
        // count by key. The exception is "lost", whose clip does not exist. Only music0 to music2
        // are listed, so any higher slot has no tune.
        DataManager::Get().tables.dDataAudio = ParseTable(
            "sounds,\nkey,name,\n"
            "button,button.mp3,\ncandy_fall4,candy_fall4.mp3,\nfly_in,fly_in.mp3,\n"
            "line_blast,line_blast.mp3,\nwcc,wcc.mp3,\ncombo_sound1,combo_sound1.mp3,\n"
            "wonderful,wonderful.mp3,\ngreat,great.mp3,\nlost,no_such_clip.mp3,\n"
            "music0,music0.mp3,\nmusic1,music1.mp3,\nmusic2,music2.mp3,\n",
            "Data/Audio");
        // The runtime takes ownership of the device; the raw pointer is taken before the move and
        // stays usable only while the runtime keeps that device.
        auto device = std::make_unique<FakeAudio>();
        audio = device.get();
        runtime.SetAudio(std::move(device));
        // The hook reads the member at the moment it is called, so a test can switch to the won
        // state halfway through by setting it.
        SoundController::IsWinFlag = [this] { return won; };
    }
    // The hooks are static but capture this fixture or a test's local variables by reference. Left
    // in place, they would be called by a later test after those objects are gone.
    void TearDown() override {
        SoundController::IsWinFlag = nullptr;
        SoundController::ShowEffectText = nullptr;
        SoundController::SetCombo = nullptr;
    }
    int Played(const std::string& key) const { return audio->Played(key); }

    engine::Runtime runtime;
    FakeAudio* audio = nullptr;
    bool won = false;
};

// The stored value means "off": 1 after MusicOFF, 0 for a switch that is on. The fallback of -1
// tells a stored 0 from a key that was never written.
TEST_F(AudioTest, EmptyProfileStartsOnAndSwitchesAreStoredInverted) {
    auto& sound = runtime.Spawn<SoundController>();
    auto& music = runtime.Spawn<MusicController>();
    DataManager& dm = DataManager::Get();
    EXPECT_TRUE(dm.profile.MusicSwitch);
    EXPECT_TRUE(dm.profile.SoundSwitch);
    music.MusicOFF();
    EXPECT_EQ(dm.GetDBKey("MusicSwitch", -1), 1);
    EXPECT_EQ(dm.GetDBKey("SoundSwitch", -1), 0);
    EXPECT_EQ(audio->musicVolume, 0.0f);
    sound.SoundOFF();
    sound.playNow("button");
    EXPECT_EQ(Played("button"), 0);
    EXPECT_EQ(dm.GetDBKey("SoundSwitch", -1), 1);
    sound.SoundON();
    sound.playNow("button");
    EXPECT_EQ(Played("button"), 1);
}

// The first player spawned stays the shared instance; a later one marks itself destroyed instead
// of taking over, so references to the first stay good when a scene spawns another.
TEST_F(AudioTest, SecondPlayerOfAKindRemovesItself) {
    auto& first = runtime.Spawn<SoundController>();
    auto& second = runtime.Spawn<SoundController>();
    EXPECT_EQ(SoundController::Sound, &first);
    EXPECT_TRUE(second.Destroyed());
    EXPECT_TRUE(first.KeptAcrossScenes());
}

TEST_F(AudioTest, ThrottlesByKeyOnGameTime) {
    auto& sound = runtime.Spawn<SoundController>();
    // 24 steps are 400 ms: the falling-piece sound needs more than 400 ms between plays.
    sound.play("candy_fall4", 500);
    runtime.RunSteps(24);
    sound.play("candy_fall4_2", 0);  // every variant shares the record (no row: plays nothing)
    sound.play("candy_fall4", 500);
    EXPECT_EQ(Played("candy_fall4"), 1);
    runtime.RunSteps(1);
    // Step 25 is about 417 ms, past 400 but short of the 500 passed in, so this key's own limit
    // decides and not the argument. It also shows that the refused calls at step 24 did not
    // restart the wait.
    sound.play("candy_fall4", 500);
    EXPECT_EQ(Played("candy_fall4"), 2);

    // 200 ms apart before the win: dropped; while the level is won the gap is not checked.
    sound.play("fly_in", 200);
    // 12 steps are exactly 200 ms, and a gap equal to the limit is still refused.
    runtime.RunSteps(12);
    sound.play("fly_in", 200);
    EXPECT_EQ(Played("fly_in"), 1);
    won = true;
    sound.play("fly_in", 200);
    // Both calls fall in the same step and both play, taking the count from 1 to 3.
    sound.play("fly_in", 200);
    EXPECT_EQ(Played("fly_in"), 3);
    // ... but the burst keys keep a 300 ms gap then.
    sound.play("combo_sound1", 0);
    // Dropped although the gap passed is 0 and the level is won: no game time has gone by since
    // the first call.
    sound.play("combo_sound1", 0);
    EXPECT_EQ(Played("combo_sound1"), 1);
}

TEST_F(AudioTest, PlayNowThrottlesOnlyExplosionsAndWcc) {
    auto& sound = runtime.Spawn<SoundController>();
    for (int i = 0; i < 3; ++i)
        sound.playNow("button");
    EXPECT_EQ(Played("button"), 3);
    sound.playNow("line_blast");
    runtime.RunSteps(18);  // 300 ms: still too soon
    sound.playNow("line_blast");
    // One step more makes about 317 ms for the explosion here, and about 1017 ms for "wcc" below;
    // both limits must be exceeded, not just reached.
    runtime.RunSteps(1);
    sound.playNow("line_blast");
    EXPECT_EQ(Played("line_blast"), 2);
    sound.playNow("wcc");
    runtime.RunSteps(60);  // 1000 ms: too soon for "wcc"
    sound.playNow("wcc");
    runtime.RunSteps(1);
    sound.playNow("wcc");
    EXPECT_EQ(Played("wcc"), 2);
}

TEST_F(AudioTest, UnknownKeyAndMissingClipPlayNothingAndLogSparingly) {
    auto& sound = runtime.Spawn<SoundController>();
    engine::LogCapture log;
    sound.playNow("no_row");
    sound.play("no_row", 0);
    // The single line covers both entry points, playNow and play.
    EXPECT_EQ(log.Count("'no_row'"), 1);
    sound.playNow("lost");
    sound.playNow("lost");
    EXPECT_EQ(log.Count("加载音频失败:no_such_clip.mp3"), 1);
    sound.Init_Sound();  // a scene entry allows one more try
    sound.playNow("lost");
    sound.playNow("lost");
    // The capture has run since the start of the test, so 2 means one new line after Init_Sound,
    // however many tries followed it.
    EXPECT_EQ(log.Count("加载音频失败:no_such_clip.mp3"), 2);
    EXPECT_TRUE(audio->sounds.empty());
}

TEST_F(AudioTest, CascadeClampsAndPraisesAfterTheMove) {
    auto& sound = runtime.Spawn<SoundController>();
    std::vector<std::string> banners;
    int combo = 0;
    SoundController::ShowEffectText = [&](const std::string& word) { banners.push_back(word); };
    SoundController::SetCombo = [&](int step) { combo = step; };
    SoundController::iSonudLv = 1;
    for (int pass = 0; pass < 15; ++pass)
        sound.playRemove(true);
    sound.playRemove(false);
    // Fifteen passes from level 1 would run past the top, so the level is held at 13. The combo
    // hook receives the same clamped number, while bdoubleHit ends one lower, at 12.
    EXPECT_EQ(SoundController::iSonudLv, 13);
    EXPECT_EQ(combo, 13);
    EXPECT_EQ(sound.bdoubleHit, 12);
    sound.PlayDoubleSonudLv();
    // 17 steps are about 0.283 s, just short of the delay, so the praise must not have sounded
    // yet.
    runtime.RunSteps(17);
    EXPECT_EQ(Played("wonderful"), 0);
    runtime.RunSteps(1);  // 0.3 s = 18 steps
    EXPECT_EQ(Played("wonderful"), 1);
    EXPECT_EQ(banners, std::vector<std::string>{"wonderful"});

    struct Case {
        int step;
        std::string_view word;
    };
    // Steps 5 and 6 share a word and anything below 3 gets none. The long cascade above, well past
    // 7, still earned "wonderful", so 7 is the start of the last band.
    for (Case c : {Case{2, ""}, Case{3, "good"}, Case{4, "great"}, Case{5, "perfect"},
                   Case{6, "perfect"}, Case{7, "wonderful"}}) {
        EXPECT_EQ(SoundController::PraiseWord(c.step), c.word) << c.step;
    }
}

TEST_F(AudioTest, MusicChoosesTunesByScene) {
    engine::LogCapture log;
    auto& music = runtime.Spawn<MusicController>();  // starts the start-scene tune, slot 7
    // Slot 7 is beyond this three-tune list: nothing plays, one line however often it is asked.
    music.BGLogin();
    EXPECT_TRUE(audio->music.empty());
    EXPECT_EQ(log.Count("no tune in slot 7"), 1);
    music.BG_menu();
    EXPECT_EQ(audio->music.back(), "music1");
    music.BG_Win_play();
    EXPECT_EQ(audio->music.back(), "music2");
    music.BG_Stop();
    EXPECT_EQ(music.CurrentSlot(), -1);
    // One stop in all: going from the menu tune to the win tune replaced the music without
    // stopping it first.
    EXPECT_EQ(audio->stops, 1);

    // Muted, tunes are still chosen and start silent.
    music.MusicOFF();
    music.BG_menu();
    EXPECT_EQ(audio->music.back(), "music1");
    EXPECT_EQ(audio->musicVolume, 0.0f);
    music.MusicON();
    // The tune was already handed to the device at volume 0, so switching music on only has to
    // raise the volume.
    EXPECT_EQ(audio->musicVolume, 1.0f);
}

TEST_F(AudioTest, LevelTuneIsDrawnOnceAndReturnedToAfterExtraMoves) {
    auto& music = runtime.Spawn<MusicController>();
    int tuneA = 0;
    for (int i = 0; i < 200; ++i) {
        music.BG_play();
        if (MusicController::LevelNowMusicIndex == 0) ++tuneA;
    }
    // With even odds, 200 draws give about 100 for tune A with a standard deviation near 7, so
    // these bounds sit about four deviations out: wide enough for chance, tight enough to catch a
    // lopsided draw.
    EXPECT_GT(tuneA, 70);
    EXPECT_LT(tuneA, 130);
    // Slot 5 lies beyond this list: a B draw plays nothing, an A draw plays "music0".
    const int chosen = MusicController::LevelNowMusicIndex;
    // The draws above have already filled the list, so only its growth shows what the return
    // played.
    const size_t before = audio->music.size();
    music.ReturnLevelMusic();
    EXPECT_EQ(audio->music.size(), before + (chosen == 0 ? 1 : 0));
}

TEST_F(AudioTest, ShippedTableNamesAClipForEverySoundTheGamePlays) {
    // Replaces the fixture's short table, which lacks most of the keys below, with the shipped
    // one.
    DataManager::Get().tables.LocalStaticLoadData(*DataManager::Get().resources);
    const DataTable& table = DataManager::Get().tables.dDataAudio;
    std::vector<std::string> keys = {"button",
                                     "button_menu_show",
                                     "reward",
                                     "ui_shop_buy",
                                     "ui_infoboard_in",
                                     "ui_infoboard_out",
                                     "ui_level_unlock",
                                     "ui_life",
                                     "ui_reward_7days",
                                     "ui_star",
                                     "ui_win",
                                     "ui_winStar_1",
                                     "ui_winStar_2",
                                     "ui_winStar_3",
                                     "ui_lose",
                                     "cheer",
                                     "ui_add_5moves",
                                     "ui_add_shill",
                                     "ui_add_shill_c",
                                     "ui_box2",
                                     "fly_in",
                                     "combo_sound1",
                                     "good",
                                     "great",
                                     "perfect",
                                     "wonderful",
                                     "candy_fall4",
                                     "candy_shuffle",
                                     "candy_shuffling",
                                     "candy_compose_c",
                                     "wcc",
                                     "candy_count",
                                     "striped_created",
                                     "striped_cross_1",
                                     "line_blast",
                                     "wrapped_explosion",
                                     "skill_x",
                                     "skill_c_match",
                                     "skill_c_big",
                                     "colorbomb_idle",
                                     "switch_sound_2",
                                     "circle_candy_grow",
                                     "circle_candy_wheel",
                                     "Candy_launcher_1",
                                     "Candy_launcher_2",
                                     "flea_jump_to_candy",
                                     "flea_jump_to_break",
                                     "flea_jump_to_remove",
                                     "obstacle_woodbox",
                                     "item_use",
                                     "item_spoon",
                                     "item_straw",
                                     "item_spray",
                                     "item_knife",
                                     "item_wobble_jelly",
                                     "wheel_rot_start",
                                     "wheel_rot_end",
                                     "cake_1",
                                     "boss_angry",
                                     "boss_strike"};
    // Slots 0 to 7 take in the start-scene tune in slot 7 and the second level tune in slot 5,
    // which the short table leaves out.
    for (int slot = 0; slot < 8; ++slot)
        keys.push_back("music" + std::to_string(slot));
    // The board items name their own sounds.
    const GameTables& tables = DataManager::Get().tables;
    for (const DataTable* items :
         {&tables.dDataGameObj, &tables.dDataGameTop, &tables.dDataGameBarrier}) {
        for (const std::string& key : items->Keys()) {
            if (key.empty()) continue;
            std::string sound = items->Text(key, "sound");
            // Items may share a sound or name one listed above, so the list can hold duplicates;
            // the final count allows for that.
            if (!sound.empty()) keys.push_back(sound);
        }
    }
    std::set<std::string> files;
    for (const std::string& key : keys) {
        // A missing row ends the test, since there would be no clip name to look up; a missing
        // file only records a failure, so one run reports all of them.
        ASSERT_TRUE(table.Has(key)) << key;
        std::string name = table.Text(key, "name");
        auto file = DataManager::Get().resources->Find(ClipResource(name));
        EXPECT_TRUE(file.has_value()) << key << " -> " << name;
        files.insert(name);
    }
    // Compares distinct clip names with distinct keys: if two keys named the same clip, the left
    // side would be one short. A name is inserted even when its file is missing, so this check is
    // about sharing alone.
    EXPECT_EQ(files.size(), std::set<std::string>(keys.begin(), keys.end()).size())
        << "every sound key has a clip of its own";
}

}  // namespace
}  // namespace bonbon
