/*
 * Keeps gold and booster counts in the profile and pairs each change with a counter for the day.
 * Purchases go through PayGold, which checks the balance, then runs delGold and the goods callback
 * in one transaction; the transactions those calls open themselves nest inside it. The booster
 * methods look up key, item id and price in one table, and a kind outside it counts as none owned
 * and changes nothing.
 */
#include "profile/UserManager.h"

#include <algorithm>
#include <array>

#include "core/DataManager.h"
#include "profile/ProfileAccess.h"
#include "profile/Util.h"

namespace bonbon::profile {
namespace {

// The three numberings of the eight boosters, in Put_SkillType order.
struct SkillRow {
    Put_SkillType kind;
    std::string_view key;     // its count's profile key
    // Differs from key in the last three rows: play1 is counted under "skill_play1", its day's use
    // under "play1" plus the day.
    std::string_view dayUse;  // prefix of the day's used count
    int itemId;               // reward item id and picture number
    int price;                // gold for three on the purchase panel
};

// Item ids do not follow the row order: the dropper is second with id 4, skill_xipai fourth with
// id 2. No row has ids 6 to 8, so SkillOfItem finds nothing for them.
constexpr std::array<SkillRow, 8> kSkills = {{
    {Put_SkillType::skill_spoon, "skill_spoon", "skill_spoon", 1, 60},
    {Put_SkillType::skill_dropper, "skill_dropper", "skill_dropper", 4, 150},
    {Put_SkillType::skill_brush, "skill_brush", "skill_brush", 3, 90},
    {Put_SkillType::skill_xipai, "skill_xipai", "skill_xipai", 2, 30},
    {Put_SkillType::skill_cream, "skill_cream", "skill_cream", 5, 130},
    {Put_SkillType::play1, "skill_play1", "play1", 9, 50},
    {Put_SkillType::play2, "skill_play2", "play2", 10, 50},
    {Put_SkillType::play3, "skill_play3", "play3", 11, 120},
}};

const SkillRow* RowOf(Put_SkillType kind) {
    for (const SkillRow& row : kSkills) {
        if (row.kind == kind) return &row;
    }
    return nullptr;
}

}  // namespace

int UserManager::getGold() {
    return std::max(DataManager::Get().GetDBKey("db_gold", 0), 0);
}

void UserManager::addGold(int g) {
    if (g <= 0) return;
    DataManager::Get().store->Transaction([&] {
        AddToKey("db_gold", g);
        AddToKey("FB_getcoin" + Util::GetNowTime_Day(), g);
    });
}

void UserManager::delGold(int g) {
    if (g <= 0) return;
    DataManager& dm = DataManager::Get();
    dm.store->Transaction([&] {
        AdvanceChallenge("usegb", 1);
        AddToKey("db_UseGoldCount", 1);
        // With 30 gold and g at 50 the balance ends at 0, yet the day's spending below grows by
        // the full 50.
        dm.SaveDBKey("db_gold", std::max(getGold() - g, 0));
        AddToKey("FB_costcoin" + Util::GetNowTime_Day(), g);
    });
}

bool UserManager::PayGold(int price, const std::function<void()>& bought) {
    // A price of 0 passes and still runs bought, while delGold returns at once, so a free grant
    // counts no spending.
    if (price < 0 || getGold() < price) return false;
    DataManager::Get().store->Transaction([&] {
        delGold(price);
        bought();
    });
    return true;
}

std::string_view UserManager::SkillKey(Put_SkillType kind) {
    const SkillRow* row = RowOf(kind);
    return row != nullptr ? row->key : std::string_view();
}

std::optional<Put_SkillType> UserManager::SkillOfItem(int itemId) {
    for (const SkillRow& row : kSkills) {
        if (row.itemId == itemId) return row.kind;
    }
    return std::nullopt;
}

int UserManager::ItemOfSkill(Put_SkillType kind) {
    const SkillRow* row = RowOf(kind);
    return row != nullptr ? row->itemId : 0;
}

int UserManager::getSkill(Put_SkillType kind) {
    const SkillRow* row = RowOf(kind);
    if (row == nullptr) return 0;
    return std::max(DataManager::Get().GetDBKey(row->key, 0), 0);
}

int UserManager::getSkill_play(int index) {
    if (index < 1 || index > 3) return 0;
    // Needs play1, play2 and play3 to be consecutive enum values: index 3 gives play1 + 2.
    return getSkill(static_cast<Put_SkillType>(static_cast<int>(Put_SkillType::play1) + index - 1));
}

void UserManager::BuySkill(std::string_view key, int n) {
    if (n <= 0) return;
    // Without this check an unknown key would create a stray counter in the profile.
    const bool known = std::any_of(kSkills.begin(), kSkills.end(),
                                   [&](const SkillRow& row) { return row.key == key; });
    if (!known) return;
    DataManager::Get().store->Transaction([&] {
        AddToKey(key, n);
        AddToKey("Get" + std::string(key) + Util::GetNowTime_Day(), n);
    });
}

void UserManager::AddSkill(int n, Put_SkillType kind) {
    if (const SkillRow* row = RowOf(kind)) BuySkill(row->key, n);
}

bool UserManager::buySkill(int gold, int n, Put_SkillType kind) {
    if (RowOf(kind) == nullptr || n <= 0) return false;
    return PayGold(gold, [&] { AddSkill(n, kind); });
}

bool UserManager::DelSkillConut(Put_SkillType kind) {
    const SkillRow* row = RowOf(kind);
    if (row == nullptr || getSkill(kind) < 1) return false;
    DataManager& dm = DataManager::Get();
    dm.store->Transaction([&] {
        AddToKey("UsePropCount", 1);
        dm.SaveDBKey(row->key, getSkill(kind) - 1);
        AddToKey(std::string(row->dayUse) + Util::GetNowTime_Day(), 1);
    });
    return true;
}

int UserManager::SkillPrice(Put_SkillType kind) {
    const SkillRow* row = RowOf(kind);
    return row != nullptr ? row->price : 50;
}

std::string UserManager::GetSkillCount() {
    using enum Put_SkillType;
    // The number printed is the position here, not the item id: play1 comes out as 6 although its
    // id is 9. Reordering the list changes what each number means.
    constexpr std::array<Put_SkillType, 8> order = {
        skill_spoon, skill_xipai, skill_brush, skill_dropper, skill_cream, play1, play2, play3};
    std::string text;
    for (size_t i = 0; i < order.size(); ++i) {
        if (i > 0) text += '|';
        text += std::to_string(i + 1) + "#" + std::to_string(getSkill(order[i]));
    }
    return text;
}

}  // namespace bonbon::profile
