// The item codes the program tests by name, with the catalogue table each belongs to. Every other
// item code is plain data. GameTables checks after loading that each of these exists, so a data
// set that lacks one is reported at start-up instead of misbehaving later; the data-consistency
// test checks the shipped data against the same list.
#pragma once

#include <array>
#include <string_view>

namespace bonbon {

enum class ItemTable { GameObj, GameTop, GameBarrier, GameSub };

// One of the six plain colours "A" to "F".
constexpr bool IsPlainColour(std::string_view key) {
    return key.size() == 1 && key[0] >= 'A' && key[0] <= 'F';
}

struct NamedItemCode {
    std::string_view code;
    ItemTable table;
};

inline constexpr std::array kNamedItemCodes = {
    // pieces: plain colours, colour-changing candies, colour bomb, cake, jelly and contraptions
    NamedItemCode{"A", ItemTable::GameObj},
    NamedItemCode{"B", ItemTable::GameObj},
    NamedItemCode{"C", ItemTable::GameObj},
    NamedItemCode{"D", ItemTable::GameObj},
    NamedItemCode{"E", ItemTable::GameObj},
    NamedItemCode{"F", ItemTable::GameObj},
    NamedItemCode{"A_B", ItemTable::GameObj},
    NamedItemCode{"B_B", ItemTable::GameObj},
    NamedItemCode{"C_B", ItemTable::GameObj},
    NamedItemCode{"D_B", ItemTable::GameObj},
    NamedItemCode{"E_B", ItemTable::GameObj},
    NamedItemCode{"F_B", ItemTable::GameObj},
    NamedItemCode{"G", ItemTable::GameObj},
    NamedItemCode{"DG", ItemTable::GameObj},
    NamedItemCode{"GD", ItemTable::GameObj},
    NamedItemCode{"GD2", ItemTable::GameObj},
    NamedItemCode{"GDFSQ", ItemTable::GameObj},
    NamedItemCode{"FM", ItemTable::GameObj},
    NamedItemCode{"FSQ", ItemTable::GameObj},
    NamedItemCode{"JNFSQ1", ItemTable::GameObj},
    NamedItemCode{"JNFSQ2", ItemTable::GameObj},
    NamedItemCode{"JNFSQ3", ItemTable::GameObj},
    NamedItemCode{"QP", ItemTable::GameObj},
    NamedItemCode{"CHO", ItemTable::GameObj},
    NamedItemCode{"bgs1", ItemTable::GameObj},
    NamedItemCode{"bgs2", ItemTable::GameObj},
    NamedItemCode{"bgs3", ItemTable::GameObj},
    NamedItemCode{"bgs4", ItemTable::GameObj},
    NamedItemCode{"bgs5", ItemTable::GameObj},
    NamedItemCode{"bgs6", ItemTable::GameObj},
    NamedItemCode{"bgs7", ItemTable::GameObj},
    NamedItemCode{"bgs8", ItemTable::GameObj},
    NamedItemCode{"bgs9", ItemTable::GameObj},
    NamedItemCode{"bgs10", ItemTable::GameObj},
    // covers
    NamedItemCode{"T", ItemTable::GameTop},
    NamedItemCode{"T2", ItemTable::GameTop},
    NamedItemCode{"X1", ItemTable::GameTop},
    NamedItemCode{"X2", ItemTable::GameTop},
    NamedItemCode{"I", ItemTable::GameTop},
    NamedItemCode{"O", ItemTable::GameTop},
    NamedItemCode{"S", ItemTable::GameTop},
    NamedItemCode{"Z", ItemTable::GameTop},
    NamedItemCode{"SZ", ItemTable::GameTop},
    NamedItemCode{"SZ1", ItemTable::GameTop},
    NamedItemCode{"SZ2", ItemTable::GameTop},
    NamedItemCode{"SZ3", ItemTable::GameTop},
    NamedItemCode{"SZ4", ItemTable::GameTop},
    NamedItemCode{"SZB", ItemTable::GameTop},
    NamedItemCode{"topQ", ItemTable::GameTop},
    NamedItemCode{"topZ", ItemTable::GameTop},
    NamedItemCode{"bgdj1", ItemTable::GameTop},
    NamedItemCode{"bgdj2", ItemTable::GameTop},
    NamedItemCode{"bgdj3", ItemTable::GameTop},
    // blockers
    NamedItemCode{"PDB", ItemTable::GameBarrier},
    NamedItemCode{"CO1", ItemTable::GameBarrier},
    // floors, in the order of GameSubKey
    NamedItemCode{"X", ItemTable::GameSub},
    NamedItemCode{"W", ItemTable::GameSub},
    NamedItemCode{"E", ItemTable::GameSub},
    NamedItemCode{"N", ItemTable::GameSub},
    NamedItemCode{"K", ItemTable::GameSub},
};

// The floor keys, rows of "GameSub" in file order.
enum class GameSubKey { X = 0, W = 1, E = 2, N = 3, K = 4 };

// The columns of "GameSub", in file order.
enum class GameSubType {
    key = 0,
    name = 1,
    resType = 2,
    iseffect = 3,
    nextlevel = 4,
    isnull = 5,
    ismovedown = 6,
    function = 7,
    specialtype = 8,
    special = 9,
    specialfly = 10,
};

inline constexpr std::array<std::string_view, 11> kGameSubColumns = {
    "key",        "name",     "resType",     "iseffect", "nextlevel", "isnull",
    "ismovedown", "function", "specialtype", "special",  "specialfly"};

}  // namespace bonbon
