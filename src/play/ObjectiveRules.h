// The rules that tie a removed item to an objective: which catalogue an item key lives in, which
// box a removal credits, and the picture that stands for an item. Free functions over the loaded
// tables, so they are testable without a scene. Called by the level controller (crediting, the
// boxes, the flying icons) and the HUD; the counting itself stays with the controller.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameTables.h"

namespace bonbon {

struct Bubble;

// The catalogue table of an item key; none for a key no item table holds.
std::optional<dDataType> ItemKind(std::string_view key);

// The six wrapped chocolates count as plain chocolate "CHO"; every other key is itself.
std::string CountedKey(std::string_view key);

// Whether a box asking for `boxKey` takes the credit of a removed `removedKey` (already
// counted as CountedKey): the same key, any two multi-cell pieces, or a layered gather
// blocker's last layer "CO1" for a gather blocker box.
bool BubbleMatches(std::string_view boxKey, std::string_view removedKey);

// The index of the box that takes the credit: the first, in order, whose value is above 0 and
// that matches; none when no open box matches.
std::optional<size_t> CreditedBubble(const std::vector<Bubble>& boxes, std::string_view key);

// The picture resource that stands for an item in boxes and icons (`getNewSprite`): its candy,
// blocker, cover or multi-cell piece picture; "" when the key names no item.
std::string getNewSprite(std::string_view key);

}  // namespace bonbon
