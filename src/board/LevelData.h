// The content of one level document once it has been read and checked: objectives, move budget,
// star thresholds, spawn colours and the six board layers as cell strings, in board coordinates
// (row 0 is the bottom row; the file lists rows top first). Plain data: LevelDocument fills it,
// LevelManager keeps the committed copy, the board controllers read it.
#pragma once

#include <string>
#include <vector>

#include "board/Grid.h"
#include "core/LevelsType.h"
#include "core/SkillType.h"

namespace bonbon {

// Animals to rescue; the file names them by text.
enum class SpritePeopleType {
    cow = 0,
    dog = 1,
    elephant = 2,
    leopard = 3,
    penguin = 4,
    hippo = 5,
    eagle = 6,
    crocodile = 7,
    owl = 8,
    sloth = 9,
};

// Animal name to kind; any text outside the list counts as cow.
SpritePeopleType GetPeopleType(std::string_view sName);

struct LevelObject {
    std::string key;  // an item code or another objective key
    int value = 0;
};

struct LevelObjectPeople {
    std::string key;
    SpritePeopleType value = SpritePeopleType::cow;
};

struct LevelMoveChangeSkill {
    SkillType key = SkillType::NONE;
    int value = 0;
};

struct Size {
    int width = 0;   // cells
    int height = 0;  // cells
};

struct LevelData {
    std::string LevelName;
    bool isOpenGuide = false;
    LevelsType levelTpye = LevelsType::COMMON;
    bool bDIBAN = false;  // floor level (file kind 4)
    int iConfigMove = 0;  // move budget
    int wolfHp = 0;       // boss data, WOLF only
    int wolfbout = 0;
    std::vector<LevelObject> ObjWolfSkill;
    std::vector<LevelObject> ObjWolfTarget;
    std::vector<LevelObject> ObjTarget;  // collection targets in file order
    std::vector<LevelObjectPeople> ObjTargetPeople;
    std::vector<LevelMoveChangeSkill> RemainMoveChangeSkill;  // stored, not used by play
    int levelMasteryScore1 = 0;
    int levelMasteryScore2 = 0;
    int levelMasteryScore3 = 0;
    int iPandaScore = 0;
    std::vector<LevelObject> gemSpawnChance;  // spawn colours; every entry equally likely
    Size GribVisibleSize;
    // The six layers, [row, column], row 0 at the bottom.
    Grid<std::string> sub, top, obj, ice, transfer, barrier;
};

}  // namespace bonbon
