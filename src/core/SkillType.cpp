/*
 * Converts piece kinds to their printed names and back through one table indexed by the
 * enumerator's value.
 */
#include "core/SkillType.h"

#include <array>

namespace bonbon {
namespace {

// Order must match SkillType: L_SKILL is 9, so its name sits at index 9.
constexpr std::array<std::string_view, 18> kNames = {
    "NONE",        "F_SKILL",   "H_SKILL",   "V_SKILL",   "CROSS_SKILL", "RANDOM_C_H_V_SKILL",
    "METER_SKILL", "H3_SKILL",  "V3_SKILL",  "L_SKILL",   "T_SKILL",     "CROSS_H3_SKILL",
    "T_C_SKILL",   "L_C_SKILL", "X_5_SKILL", "C_5_SKILL", "C_C_SKILL",   "C_SKILL"};

}  // namespace

std::string_view SkillTypeName(SkillType kind) {
    // A negative value becomes a huge index, so one comparison rejects both ends.
    auto index = static_cast<size_t>(kind);
    return index < kNames.size() ? kNames[index] : "NONE";
}

SkillType SkillTypeFromName(std::string_view name, bool* known) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) {
            if (known != nullptr) *known = true;
            return static_cast<SkillType>(i);
        }
    }
    if (known != nullptr) *known = false;
    return SkillType::NONE;
}

}  // namespace bonbon
