/*
 * Holds the fixed table of gold packs and credits a pack's gold once its index is confirmed.
 */
#include "shell/GoldPacks.h"

#include <array>
#include <string>

#include "engine/Log.h"
#include "profile/UserManager.h"

namespace bonbon {
namespace {

constexpr std::array<GoldPack, 3> kPacks = {{
    {"GoldPack_1", 100, "0.99", "Pictures/shop/gold_pack_1"},
    {"GoldPack_2", 550, "4.99", "Pictures/shop/gold_pack_2"},
    {"GoldPack_3", 1200, "9.99", "Pictures/shop/gold_pack_3"},
}};

}  // namespace

std::span<const GoldPack> GoldPacks() {
    // The span views static storage, so callers may keep it.
    return kPacks;
}

bool ConfirmGoldPack(size_t index) {
    // An index is a position in the table: with three packs, 3 is already refused.
    if (index >= kPacks.size()) {
        engine::Log("desktop store: no gold pack " + std::to_string(index) + "; nothing granted");
        return false;
    }
    const GoldPack& pack = kPacks[index];
    profile::UserManager::addGold(pack.gold);
    // `name` is logged as the language key, not as translated text.
    engine::Log("desktop store: " + std::string(pack.name) + " bought for " +
                std::string(pack.price) + ", " + std::to_string(pack.gold) +
                " gold granted (a stand-in: no money changes hands)");
    return true;
}

}  // namespace bonbon
