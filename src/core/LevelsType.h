// The kind of a level and the in-level booster kinds: shared names of the level loader, level
// play, the boosters and the economy. Behaviour lives with those.
#pragma once

namespace bonbon {

enum class LevelsType {
    NONE = 0,    // never produced by the loader
    COMMON = 1,  // ordinary level; also floor levels (with the floor flag)
    TIGER = 2,   // creature level: a common level with a creature figure
    WOLF = 3,    // boss level
    DIBAN = 4,   // file value of a floor level; stored as COMMON with the floor flag
};

enum class Put_SkillType {
    NONE = 0,  // no booster open
    skill_spoon = 1,
    skill_dropper = 2,
    skill_brush = 3,
    skill_xipai = 4,  // shuffle
    skill_cream = 5,
    play1 = 6,  // pre-level boosters
    play2 = 7,
    play3 = 8,
};

}  // namespace bonbon
