// Candy: the record every piece on the board carries, read and written directly by the board
// rules (matching, gravity, effects). Created fresh by CandyObj::InitCandyObj; the piece object
// (CandyObj) holds it together with its nodes and animation driver.
#pragma once

#include <string>

#include "core/CandyState.h"
#include "core/SkillType.h"

namespace bonbon {

struct Candy {
    std::string Key;  // GameObj row key; "G" once the piece became a colour bomb
    int row = 0;      // Position: the piece's cell (row 0 is the bottom row)
    int col = 0;
    std::string Effect;     // not used by the board engine
    bool bshuffle = false;  // being moved by a shuffle
    int CandyType = 0;      // 1..6 colours, 100 colour bomb without colour, else special kinds
    CandyState State = CandyState::NONE;
    SkillType skillType = SkillType::NONE;
    bool isCheck = false;         // visited by the matcher
    bool isProtect = false;       // effects and matching leave it alone
    bool isUseSkill = true;       // removing it fires its special
    int index = 0;                // scratch index
    bool PlayMoveEndAnim = true;  // the landing bounce plays
    bool isShake = false;         // the landing bounce is playing
    float RemoveIndex = 0;        // removal stagger, in units of 0.05 s
    bool isRemoveMove = false;    // removed by sliding into a new special (no effect)
    bool bCandyOrientation = false;
    SkillType nowSkillType = SkillType::NONE;  // the kind given at creation
    bool isSelect = false;
    bool isSkillRemove = false;   // removed by a special's effect
    bool isSkillRemoveC = false;  // removed by a colour bomb's effect
    bool bmergeScore = false;
    int imergeScore = 0;
    bool isPostMergeCandy = false;  // shows its group's score
    float Destroy_Drop_Time = 0;
    int iDropCount = 0;          // fall counter, cycles 1, 2, 3
    bool binclinedDrop = false;  // sliding diagonally
    bool isCanTouchMove = true;  // the player may drag it
    bool isChangeC = false;
    bool isSelectC = false;
    bool isChangToSkillByC = false;
    bool islaying = false;  // lays a floor tile "PDB" in its cell when removed
};

}  // namespace bonbon
