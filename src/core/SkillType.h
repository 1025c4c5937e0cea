// The special kinds a piece can carry (SkillType) and the special kinds a level cell can ask for
// (CreateSkillType, numbered by the id written in the level file), with their printed names.
// Shared by the board engine, level play and the boosters; behaviour lives with those.
#pragma once

#include <string_view>

namespace bonbon {

// The numeric order is the priority when a group could make more than one special.
enum class SkillType {
    NONE = 0,
    F_SKILL = 1,
    H_SKILL = 2,
    V_SKILL = 3,
    CROSS_SKILL = 4,
    RANDOM_C_H_V_SKILL = 5,
    METER_SKILL = 6,
    H3_SKILL = 7,
    V3_SKILL = 8,
    L_SKILL = 9,
    T_SKILL = 10,
    CROSS_H3_SKILL = 11,
    T_C_SKILL = 12,
    L_C_SKILL = 13,
    X_5_SKILL = 14,
    C_5_SKILL = 15,
    C_C_SKILL = 16,
    C_SKILL = 17,
};

// The value of each kind is its id in a level cell's field 1, so turning an id into a kind and
// back is the identity for the kinds that exist.
enum class CreateSkillType {
    NONE = 0,
    H_SKILL = 1,
    V_SKILL = 2,
    L_SKILL = 3,
    T_SKILL = 4,
    C_SKILL = 7,
};

// Level-cell id to kind: 1 H, 2 V, 3 L, 4 T, 7 C; every other number NONE.
constexpr CreateSkillType GetCreateSkillTypeForID(int keyId) {
    switch (keyId) {
        case 1:
            return CreateSkillType::H_SKILL;
        case 2:
            return CreateSkillType::V_SKILL;
        case 3:
            return CreateSkillType::L_SKILL;
        case 4:
            return CreateSkillType::T_SKILL;
        case 7:
            return CreateSkillType::C_SKILL;
        default:
            return CreateSkillType::NONE;
    }
}

// The piece kind a level cell's kind gives.
constexpr SkillType ToSkillType(CreateSkillType kind) {
    switch (kind) {
        case CreateSkillType::H_SKILL:
            return SkillType::H_SKILL;
        case CreateSkillType::V_SKILL:
            return SkillType::V_SKILL;
        case CreateSkillType::L_SKILL:
            return SkillType::L_SKILL;
        case CreateSkillType::T_SKILL:
            return SkillType::T_SKILL;
        case CreateSkillType::C_SKILL:
            return SkillType::C_SKILL;
        case CreateSkillType::NONE:
            break;
    }
    return SkillType::NONE;
}

// The enumerator's name ("H_SKILL"), as boards are printed.
std::string_view SkillTypeName(SkillType kind);
// The kind of a printed name; NONE for an unknown name (`known` tells the two apart).
SkillType SkillTypeFromName(std::string_view name, bool* known = nullptr);

}  // namespace bonbon
