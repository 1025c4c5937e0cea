/*
 * Looks an item key up in the loaded tables to find its kind, and from that decides which
 * objective box a removal credits and which picture stands for the item. ItemKind underlies both,
 * so the tables must be loaded first: a key they don't hold has no kind, matches nothing but an
 * identical key and gets no picture.
 */
#include "play/ObjectiveRules.h"

#include <array>

#include "core/DataManager.h"
#include "play/Bubble.h"

namespace bonbon {
namespace {

const GameTables& Tables() {
    return DataManager::Get().tables;
}

bool IsGatherBarrier(std::string_view key) {
    // The kind is tested first, so the barrier table is asked about its own keys only.
    return ItemKind(key) == dDataType::dDataGameBarrier &&
           Tables().dDataGameBarrier.Flag(key, "gather");
}

// The resource when the data folder has it, else "".
std::string IfShipped(std::string name) {
    const auto& resources = DataManager::Get().resources;
    if (resources == nullptr || !resources->Find(name)) return {};
    return name;
}

}  // namespace

std::optional<dDataType> ItemKind(std::string_view key) {
    const auto& cache = Tables().htDataCache;
    auto found = cache.find(key);
    if (found == cache.end()) return std::nullopt;
    return found->second;
}

std::string CountedKey(std::string_view key) {
    static constexpr std::array<std::string_view, 6> kWrapped = {
        "CHO_ZI", "CHO_LV", "CHO_LAN", "CHO_HUANG", "CHO_HONG", "CHO_CHENG"};
    for (std::string_view wrapped : kWrapped) {
        if (key == wrapped) return "CHO";
    }
    return std::string(key);
}

bool BubbleMatches(std::string_view boxKey, std::string_view removedKey) {
    if (boxKey == removedKey) return true;
    const auto boxKind = ItemKind(boxKey);
    if (boxKind && *boxKind == dDataType::dDataIce && ItemKind(removedKey) == dDataType::dDataIce) {
        return true;
    }
    // Both keys must be gather barriers. CO1 can credit a box with a different gather key, while
    // other removed barriers need the exact key.
    return removedKey == "CO1" && IsGatherBarrier(boxKey) && IsGatherBarrier(removedKey);
}

std::optional<size_t> CreditedBubble(const std::vector<Bubble>& boxes, std::string_view key) {
    for (size_t i = 0; i < boxes.size(); ++i) {
        // A met box is passed over: with values 0 and 3 for the same key, the second box is
        // credited.
        if (boxes[i].value <= 0) continue;
        if (BubbleMatches(boxes[i].key, key)) return i;
    }
    return std::nullopt;
}

std::string getNewSprite(std::string_view key) {
    const auto kind = ItemKind(key);
    if (!kind) return {};
    const DataTable& objects = Tables().dDataGameObj;
    if (*kind == dDataType::dDataGameObj) {
        // Plain colours and the collector's credits ("AF".."FF") show the candy of their colour.
        const int colour = objects.Int(key, "type");
        if (colour >= 1 && colour <= 6 && objects.Text(key, "specialtype").empty()) {
            // Colour 3 gives 'A' + 2, so "Pictures/candy/C". This path is returned without the
            // IfShipped check.
            return "Pictures/candy/" + std::string(1, static_cast<char>('A' + colour - 1));
        }
    }
    const char* folder = "ice";
    switch (*kind) {
        case dDataType::dDataGameObj:
            folder = "candy";
            break;
        case dDataType::dDataGameBarrier:
            folder = "barrier";
            break;
        case dDataType::dDataGameTop:
            folder = "top";
            break;
        case dDataType::dDataIce:
            break;
    }
    // The board's own picture of the item, else the HUD's stand-in for it.
    const std::string name(key);
    std::string picture = IfShipped(std::string("Pictures/") + folder + "/" + name);
    return picture.empty() ? IfShipped("Pictures/hud/" + name) : picture;
}

}  // namespace bonbon
