/*
 * Holds the table of profile keys and finds the entry a concrete key belongs to. A pattern mixes
 * literal characters with placeholders for a day, a number or a title. FindProfileKey walks the
 * table from the top, and KeyMatches compares one pattern with the key by recursion, taking a
 * literal character or a placeholder off both at each level. The first match is returned, so the
 * order of the table would decide between patterns that overlap. The table is constant, so lookups
 * change no state and the pointers they give stay valid.
 */
#include "profile/ProfileKeys.h"

#include <cctype>

namespace bonbon::profile {
namespace {

using enum KeyType;

// clang-format off
constexpr ProfileKey kMasterKeys[] = {
    {"DB_FirstLogin", Int, "0", "profile", "1 once the new-profile seeding ran"},
    {"DB_FirstLogin1", Int, "0", "profile", "1 once the pre-level boosters were granted"},
    {"DB_FirstLoginTime", String, "", "profile", "day of the first start"},
    {"DB_FirstLoginGetNowTime", Int, "0", "profile", "timestamp of the first start"},
    {"DB_PlayGame", String, "today", "profile", "day of the last pause"},
    {"DB_GoogleID", String, "", "profile", "player id of the online account; empty on desktop"},
    {"MusicSwitch", Int, "0", "profile, audio", "0 music on, 1 off"},
    {"SoundSwitch", Int, "0", "profile, audio", "0 sound on, 1 off"},
    {"db_gold", Int, "0", "economy", "gold balance"},
    {"FB_getcoin{day}", Int, "0", "economy", "gold gained that day"},
    {"FB_costcoin{day}", Int, "0", "economy", "gold spent that day"},
    {"db_UseGoldCount", Int, "0", "economy", "number of gold spendings"},
    {"skill_spoon", Int, "0", "economy", "spoons owned"},
    {"skill_dropper", Int, "0", "economy", "droppers owned"},
    {"skill_brush", Int, "0", "economy", "brushes owned"},
    {"skill_xipai", Int, "0", "economy", "shuffles owned"},
    {"skill_cream", Int, "0", "economy", "creams owned"},
    {"skill_play1", Int, "0", "economy", "first pre-level booster owned"},
    {"skill_play2", Int, "0", "economy", "second pre-level booster owned"},
    {"skill_play3", Int, "0", "economy", "third pre-level booster owned"},
    {"Getskill_spoon{day}", Int, "0", "economy", "spoons gained that day"},
    {"Getskill_dropper{day}", Int, "0", "economy", "droppers gained that day"},
    {"Getskill_brush{day}", Int, "0", "economy", "brushes gained that day"},
    {"Getskill_xipai{day}", Int, "0", "economy", "shuffles gained that day"},
    {"Getskill_cream{day}", Int, "0", "economy", "creams gained that day"},
    {"Getskill_play1{day}", Int, "0", "economy", "first pre-level booster gained that day"},
    {"Getskill_play2{day}", Int, "0", "economy", "second pre-level booster gained that day"},
    {"Getskill_play3{day}", Int, "0", "economy", "third pre-level booster gained that day"},
    {"skill_spoon{day}", Int, "0", "economy", "spoons used that day"},
    {"skill_dropper{day}", Int, "0", "economy", "droppers used that day"},
    {"skill_brush{day}", Int, "0", "economy", "brushes used that day"},
    {"skill_xipai{day}", Int, "0", "economy", "shuffles used that day"},
    {"skill_cream{day}", Int, "0", "economy", "creams used that day"},
    {"play1{day}", Int, "0", "economy", "first pre-level booster used that day"},
    {"play2{day}", Int, "0", "economy", "second pre-level booster used that day"},
    {"play3{day}", Int, "0", "economy", "third pre-level booster used that day"},
    {"UsePropCount", Int, "0", "economy", "boosters used in total"},
    {"DB_BuyInit", Int, "0", "economy", "day of the month the shop's offers were drawn"},
    {"DB_BuyInitDay", String, "", "economy", "day the shop's offers were drawn"},
    {"DB_BuyInitlist{n}", Int, "0", "economy", "the day's shop offers (item rows); 0 = sold"},
    {"DB_LoveCount", Int, "0", "lives", "lives"},
    {"DB_FullLoveTime", Int, "0", "lives", "timestamp at which lives are full again; 0 when full"},
    {"DB_LoveInfinite", Int, "0", "lives", "timestamp at which infinite lives end; 0 when none"},
    {"DB_LoveInfiniteLength", Int, "0", "lives", "seconds the infinite period ran when granted"},
    {"Love1", Int, "0", "lives", "stored one-life items"},
    {"Love5", Int, "0", "lives", "stored five-life items"},
    {"DB_FirstBuyPower{day}", Int, "0", "lives", "1 after lives were bought with gold that day"},
    {"DB_LevelScore_{n}", Int, "0", "progress", "best score of the level"},
    {"DB_LevelStar_{n}", Int, "0", "progress", "stars stored with the best score"},
    {"DB_AllLevelStar", Int, "0", "progress, map", "sum of stars"},
    {"DB_iNowPassLevelID", Int, "0", "progress", "highest level passed"},
    {"DB_GuideDone_{n}", Int, "0", "tutorial", "1 once the level's tutorial has ended (done, skipped or unreadable)"},
    {"DB_SkillOpen_{n}", Int, "0", "progress", "1 while the booster of that lock flag is locked"},
    {"DB_Level_Type", Int, "0", "progress", "level variant selector (always 2 after start)"},
    {"DB_Level_10_Type", Int, "0", "progress", "level variant selector (always 2 after start)"},
    {"FB_Leveltype", String, "", "progress, level end, services", "\"normal\" or \"retry\""},
    {"FB_levelnum{day}", Int, "0", "board", "level files loaded for play that day"},
    {"DB_OpenBtn1", Int, "0", "map", "time value of the last toggle of the side menu"},
    {"DB_GGQianDaoBooL{day}", Int, "0", "sign-in", "1 when the sign-in reward was taken that day"},
    {"DB_GGQianDaoCount", Int, "0", "sign-in", "days of the current sign-in run claimed (0..6)"},
    {"DB_GGQianDaoLastDay", String, "", "sign-in", "day of the last sign-in claim; a claim needs a later day"},
    {"DB_Sgin_{day}", Int, "0", "sign-in, map", "1 once that day's sign-in reward was paid"},
    {"DB_Lottey_DayNumber{day}", Int, "0", "wheel", "wheel draws made that day"},
    {"DB_Lottey_ChargesPaid", Int, "0", "wheel", "1 while a paid-for draw is started, not stopped"},
    {"DB_Lottey_NextTime", Int, "0", "wheel, map", "timestamp when the wheel can spin again"},
    {"DB_Lottey_PendingID", Int, "0", "wheel", "item id of a prize chosen by a stop, not yet paid"},
    {"DB_Lottey_PendingCount", Int, "0", "wheel", "amount of that prize"},
    {"DB_ZhuanpanClickCount{day}", Int, "0", "wheel", "wheel draw counter of the day (1..5)"},
    {"DB_ZhuanpanOldData{day}", String, "", "wheel", "wheel draw list of the day"},
    {"DB_ZhuanpansResultList{day}", String, "", "wheel", "wheel result list of the day"},
    {"DB_ChallengeOpen", Int, "0", "challenges", "daily challenges unlocked"},
    {"DB_ChallengeID1", Int, "0", "challenges", "first current challenge id"},
    {"DB_ChallengeID2", Int, "0", "challenges", "second current challenge id"},
    {"DB_ChallengeID3", Int, "0", "challenges", "third current challenge id"},
    {"DB_OpenToDayUI{day}", Int, "0", "challenges", "1 once the day's new challenge was added"},
    {"DB_ChallengeRes{day}", Int, "0", "challenges", "1 once a challenge was replaced that day"},
    {"{n}Challenge{title}", Int, "0", "challenges", "progress counter of challenge n"},
    {"db_AwardCatalogueNumber", Int, "0", "awards, services", "next gift of the award catalogue"},
    {"db_AdPointTime", Int, "0", "awards", "timestamp when the free-gift video is available again"},
    {"db_BoxPointTime", Int, "0", "awards", "timestamp when the treasure box is available again"},
    {"DB_language", String, "", "language", "chosen language"},
    {"DB_PushSetting", Int, "0", "audio", "2 push notifications off, 3 on, 0 never set"},
    {"DB_Anewuser", Int, "0", "shell", "1 after the terms panel was accepted"},
    {"DB_Google_Score", Int, "0", "services", "rating bookkeeping"},
    {"FB_adsnum{day}", Int, "0", "services", "rewarded videos of the day"},
    {"GGVideoCallBack{day}", Int, "0", "services", "rewarded video answers of the day"},
    {"GGVideoErrorCallBack{day}", Int, "0", "services", "rewarded video failures of the day"},
    {"FB_inadsnum{day}", Int, "0", "level end", "interstitials of the day"},
    {"DB_PayWinInterstitialLastTime", Int, "0", "level end", "time of the last interstitial"},
    {"DB_ReteryTime", Int, "0", "level end", "lose-side bookkeeping"},
    {"DB_LosePanel", Int, "0", "level end", "lose-side bookkeeping"},
    {"DB_levelForLoseNumber", Int, "0", "level end", "lose-side bookkeeping"},
    {"FB_failnum{day}", Int, "0", "level end", "levels lost that day"},
    {"FB_LevelLose{n}", Int, "0", "level end", "times the level was lost"},
    {"FB_successnum{day}", Int, "0", "level end", "levels won that day"},
    {"FB_isreplay", Int, "0", "level end", "end-of-level bookkeeping"},
    {"StartTimeLevel", String, "", "level attempt", "local start of the attempt, yyyyMMddHHmmss"},
    {"DB_GoogleRewardFreeeBtn{n}", Int, "0", "level end", "win-screen reward bookkeeping"},
    {"DB_GoogleRewardGBForWin{n}Start_{n}", Int, "0", "level end", "win-screen reward bookkeeping"},
    {"DB_BuyMoenyLast", Int, "0", "level end", "Unix time of the last gold purchase of moves"},
};
// clang-format on

bool IsDigit(char c) {
    // The cast is needed because std::isdigit is undefined for negative values other than EOF, and
    // a non-ASCII byte is negative where char is signed.
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// True when `key` matches `pattern` (placeholders as in the table).
bool KeyMatches(std::string_view pattern, std::string_view key) {
    // Pattern and key have to run out together: after "Love1" is used up, the key "Love10" still
    // has a "0" left and is refused.
    if (pattern.empty()) return key.empty();
    // Placeholders are tested before literals, or their brace would be compared as an ordinary
    // character. A day is exactly eight digits and is not checked against the calendar, so
    // 99999999 passes too.
    if (pattern.starts_with("{day}")) {
        // This length check keeps key[i] in the loop inside the view.
        if (key.size() < 8) return false;
        for (int i = 0; i < 8; ++i) {
            if (!IsDigit(key[i])) return false;
        }
        // 5 is the length of "{day}" and 8 the digits it took. "FB_getcoin12345678" leaves both
        // sides empty and matches; a ninth digit would be left over and fail.
        return KeyMatches(pattern.substr(5), key.substr(8));
    }
    if (pattern.starts_with("{n}")) {
        // Digits alone count, with no sign, so a key that NumberKey builds from -1 does not match
        // a "{n}" pattern.
        size_t digits = 0;
        while (digits < key.size() && IsDigit(key[digits]))
            ++digits;
        // Try every split so that a literal digit after the number still matches.
        for (size_t used = digits; used >= 1; --used) {
            if (KeyMatches(pattern.substr(3), key.substr(used))) return true;
        }
        return false;
    }
    if (pattern.starts_with("{title}")) {
        // A title is free text of at least one character, longest first. In "5ChallengeWin" the
        // number takes 5 and the title takes "Win" on its first try, while "5Challenge" leaves
        // nothing for the title and is refused.
        for (size_t used = key.size(); used >= 1; --used) {
            if (KeyMatches(pattern.substr(7), key.substr(used))) return true;
        }
        return false;
    }
    // The empty test must come first, since front() on an empty view is undefined. Letter case
    // counts. A placeholder without a branch of its own above would end up here and be compared as
    // literal text, so a new kind needs its branch before this line.
    return !key.empty() && key.front() == pattern.front() &&
           KeyMatches(pattern.substr(1), key.substr(1));
}

}  // namespace

// The span views the static table and owns nothing, so it may be kept for the whole run.
std::span<const ProfileKey> MasterKeys() {
    return kMasterKeys;
}

// Gives a pointer into the table, which the caller must not free, or null when no pattern covers
// the key.
const ProfileKey* FindProfileKey(std::string_view key) {
    for (const ProfileKey& entry : kMasterKeys) {
        // The whole key has to match: "skill_spoon" finds the entry for spoons owned, while
        // "skill_spoon12345678" passes that one by and is found by the "{day}" entry further down.
        if (KeyMatches(entry.pattern, key)) return &entry;
    }
    return nullptr;
}

}  // namespace bonbon::profile
