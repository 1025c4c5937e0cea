// The pictures of the economy's items by reward item id (boosters 1..5 and 9..11, lives 7,
// infinite lives 8, gold 6) and of the gold packs, shared by the purchase panels. An id with no
// picture gives none and one log line.
#pragma once

#include <string>

namespace bonbon {

std::string ItemPicture(int itemId);

}  // namespace bonbon
