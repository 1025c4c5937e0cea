// The gold packs of the shop and the desktop store that sells them. On the phone a pack is an
// in-app purchase; the desktop build has no store, so its stand-in asks on a confirmation panel
// (naming pack and price), grants the pack when confirmed and writes the purchase to the local
// log. No money changes hands and nothing is ever granted without that confirmation.
#pragma once

#include <span>
#include <string_view>

namespace bonbon {

struct GoldPack {
    std::string_view name;   // language key
    int gold;                // what it grants
    std::string_view price;  // the store's price, shown as it stands
    std::string_view picture;
};

std::span<const GoldPack> GoldPacks();

// The store stand-in's confirmed purchase of pack `index`: grants its gold and logs it. False
// (nothing granted) for an index that is no pack.
bool ConfirmGoldPack(size_t index);

}  // namespace bonbon
