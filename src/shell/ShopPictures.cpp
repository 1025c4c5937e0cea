/*
 * Maps a reward item id to its picture path by direct indexing, with a range check in front.
 */
#include "shell/ShopPictures.h"

#include <array>
#include <string_view>

#include "engine/Log.h"

namespace bonbon {

std::string ItemPicture(int itemId) {
    // The position is the item id, so the order matters; slot 0 only keeps the ids from 1 in step.
    constexpr std::array<std::string_view, 12> pictures = {
        "",
        "Pictures/booster/icon_spoon",
        "Pictures/booster/icon_shuffle",
        "Pictures/booster/icon_brush",
        "Pictures/booster/icon_dropper",
        "Pictures/booster/icon_cream",
        "Pictures/ui/coin",
        "Pictures/ui/heart",
        "Pictures/shop/item_8",
        "Pictures/shop/item_9",
        "Pictures/shop/item_10",
        "Pictures/shop/item_11",
    };
    // Ids 1 to 11 pass; 0, negative ids and 12 stop here, before the cast to size_t could turn a
    // negative id into a huge index.
    if (itemId < 1 || itemId >= static_cast<int>(pictures.size())) {
        engine::LogOnce("item picture " + std::to_string(itemId),
                        "shop: item " + std::to_string(itemId) + " has no picture");
        return {};
    }
    return std::string(pictures[static_cast<size_t>(itemId)]);
}

}  // namespace bonbon
