// Plain records of the board's non-piece items: cells (floors), covers, blockers, conveyor
// pieces, multi-cell pieces and frame pieces. Each holds its key, its cell and what it needs of
// its catalogue row; behaviour (hits, jelly, walls, belts) belongs to the rules that use them.
// The grid and top spawners own them; their pictures live on nodes the spawners own.
#pragma once

#include <string>

#include "engine/Handle.h"
#include "engine/Node.h"

namespace bonbon {

// A board cell: its floor key and place. `node` shows the chequerboard floor.
struct Cell {
    std::string Key;  // floor key: X, W, E, N or K
    int row = 0;
    int col = 0;
    std::string Effect;  // empty at construction
    engine::Handle<engine::Node> node;
};

// A cover of the top layer.
struct Top {
    std::string Key;  // GameTop key
    int row = 0;
    int col = 0;
    std::string index;           // top field 1 (doors)
    std::string transfer;        // top field 2 (lock covers and walls)
    bool pictureHidden = false;  // wall covers ("SZ...") start without their own picture
    // Read once when the cover is built, since gravity asks them for every cell it walks (a
    // rule that changes Key or transfer builds the cover again). A cover without a key is no
    // cover: pieces pass it.
    bool downmove = true;     // GameTop "downmove": the piece under it may fall out
    bool downremove = true;   // GameTop "downremove": a blocked column does not start below it
    unsigned char walls = 0;  // bit (side - 1) set: a wall on that edge (upper, lower, left, right)
    // Strength of each wall (upper, lower, left, right): "SZ", "SZ1".."SZ4" or "SZB".
    std::string topKey[4];

    // Hit state (the cover rules, TopObj.h).
    bool LockTop = false;   // still landing (a flea on its way): ignores hits
    bool jumplock = false;  // splitting: ignores own-cell hits
    bool isRemove = false;  // hit for removal already: ignores further hits
    bool isJump = false;    // a flea jump is under way
    bool noJump = false;    // skips the next flea jump (fleas born from a split)
    // Per settle pass, cleared at the end of every board and swap pass: made by a downgrade
    // in this pass (ignores hits), own walls hit, and each side hit from the neighbour.
    bool xzlock = false;
    bool isRemoveSZ = false;
    bool isRemoveSZSide[4] = {false, false, false, false};
    bool isDrop = false;                // sliding along a belt
    engine::Handle<engine::Node> node;  // its picture (walls: one child per wall side)
};

// A blocker of the barrier layer.
struct Barrier {
    std::string Key;  // GameBarrier key
    int row = 0;
    int col = 0;
    bool isFly = false;                 // already counted once by the removal log (cookies)
    engine::Handle<engine::Node> node;  // its picture, under the piece
};

// A conveyor or chute piece of the transfer layer.
struct Belt {
    std::string Key;  // GameTransfer key
    int row = 0;
    int col = 0;
    std::string role;                   // transfer field 1: the cell's role in a transfer pair
    engine::Handle<engine::Node> node;  // its picture, on the floor under everything else
};

// A piece spanning several cells, anchored at its top-left cell (row, col): its footprint runs
// down and to the right from there; every covered cell refers to it.
struct IceCream {
    std::string Key;  // Ice key
    int row = 0;
    int col = 0;
    int imgIndex = 0;  // Ice resType: the picture number, from 1
    int shape = 0;     // Ice shape and direction give the footprint
    int direction = 0;
    int type = 0;
    engine::Handle<engine::Node> node;  // its picture, over its footprint, under the blockers
};

enum class CornerType { Interior = 0, Line = 1, OutSide = 2 };
enum class CornerDirectionType { Left = 0, Top = 1, Right = 2, Bot = 3 };
enum class CornerABType { A = 0, B = 1 };

// A piece of the frame around the playing area.
struct FramePiece {
    CornerType kind = CornerType::Interior;
    CornerDirectionType side = CornerDirectionType::Left;
    CornerABType half = CornerABType::A;
    int row = 0;
    int col = 0;
    float x = 0;  // world position relative to the board
    float y = 0;
};

}  // namespace bonbon
