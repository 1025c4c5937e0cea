// The swap combinations: what two swapped specials (or a colour bomb and any piece) become.
#include "board/BoardHooks.h"
#include "board/CandyObj.h"
#include "board/CandySpawner.h"
#include "board/SkillEffectView.h"
#include "core/BoardRunState.h"
#include "engine/Runtime.h"

namespace bonbon {
namespace {

constexpr double kSlideSeconds = 0.148;  // the pieces slide into each other's places
constexpr double kLateSoundSeconds = 1.8;

bool IsLine(SkillType k) {
    return k == SkillType::H_SKILL || k == SkillType::V_SKILL;
}
bool IsArea(SkillType k) {
    return k == SkillType::T_SKILL || k == SkillType::L_SKILL;
}

// The target is the piece's recorded cell, so this must run after SwapCandyPosition; before it,
// the piece would slide to where it already is.
void SlideToCell(CandyObj& piece) {
    engine::Node* node = piece.GetNode();
    if (node == nullptr) return;
    engine::Runtime::Current()
        .Tweens()
        .MoveTo(*node, GetPositionByRowCol(piece.candy.row, piece.candy.col), kSlideSeconds)
        .SetOwner(&piece);
}

// Only the pointer is captured and it is read 1.8 s later, so name must be a string literal or
// something else that lives that long.
void LateSound(const char* name) {
    if (CandySpawner::spawn == nullptr) return;
    CandySpawner::spawn->After(kLateSoundSeconds,
                               [name] { BoardHooks::Current().PlaySound(name, 0); });
}

}  // namespace

// The order of the two arguments does not matter. A colour bomb yields a result with any partner,
// falling back to C_SKILL for a plain piece, so NONE can come only from pairs without a bomb.
// Examples: H_SKILL with T_SKILL gives METER_SKILL, T_SKILL with L_SKILL gives CROSS_H3_SKILL.
SkillType CombinedSkill(SkillType a, SkillType b) {
    if (a == SkillType::C_SKILL && b == SkillType::C_SKILL) return SkillType::C_C_SKILL;
    if (a == SkillType::C_SKILL || b == SkillType::C_SKILL) {
        const SkillType other = a == SkillType::C_SKILL ? b : a;
        if (other == SkillType::T_SKILL) return SkillType::T_C_SKILL;
        if (other == SkillType::L_SKILL) return SkillType::L_C_SKILL;
        if (IsLine(other)) return SkillType::RANDOM_C_H_V_SKILL;
        return SkillType::C_SKILL;
    }
    if (IsLine(a) && IsLine(b)) return SkillType::CROSS_SKILL;
    if (IsArea(a) && IsArea(b)) return SkillType::CROSS_H3_SKILL;
    if ((IsLine(a) && b == SkillType::T_SKILL) || (IsLine(b) && a == SkillType::T_SKILL)) {
        return SkillType::METER_SKILL;
    }
    if ((IsLine(a) && b == SkillType::L_SKILL) || (IsLine(b) && a == SkillType::L_SKILL)) {
        // One of the two is L_SKILL here, so finding H_SKILL on either side tells the direction of
        // the line.
        return a == SkillType::H_SKILL || b == SkillType::H_SKILL ? SkillType::H3_SKILL
                                                                  : SkillType::V3_SKILL;
    }
    return SkillType::NONE;
}

// False means that neither piece was touched; true means the swap is done and the removal started.
// Without a bomb both pieces must be special, while a bomb is enough by itself.
bool CandySpawner::SkillSwitch(CandyObj* obj1, CandyObj* obj2) {
    if (obj1 == nullptr || obj2 == nullptr) return false;
    const SkillType a = obj1->candy.skillType;
    const SkillType b = obj2->candy.skillType;
    const bool bomb = a == SkillType::C_SKILL || b == SkillType::C_SKILL;
    if (!bomb && (a == SkillType::NONE || b == SkillType::NONE)) return false;
    const SkillType combined = CombinedSkill(a, b);
    // Without a combined kind nothing changes and the swap is judged as an ordinary one.
    if (combined == SkillType::NONE) return false;

    // From here on each piece's row and col name its new cell, so the slides and the effects below
    // use the places after the swap.
    SwapCandyPosition(obj1, obj2);
    SlideToCell(*obj1);
    SlideToCell(*obj2);
    BoardHooks& hooks = BoardHooks::Current();

    if (combined == SkillType::C_C_SKILL) {
        // The second bomb loses its kind so that the pair goes off once, through obj1.
        obj2->candy.skillType = SkillType::NONE;
        obj1->candy.skillType = SkillType::C_C_SKILL;
        hooks.PlaySound("skill_c_big", 0);
        LateSound("wonderful");
        // The pair's glow lasts while the combined piece waits to go off.
        effects::Glow(obj1->candy.row, obj1->candy.col, "Pictures/candy/G", 2.0f, 3.4);
        obj1->Destroy();
        return true;
    }
    if (bomb) {
        // The bomb may be either of the two, depending on which piece was moved, so the roles are
        // sorted out before anything is written.
        CandyObj& colourBomb = a == SkillType::C_SKILL ? *obj1 : *obj2;
        CandyObj& partner = a == SkillType::C_SKILL ? *obj2 : *obj1;
        colourBomb.candy.skillType = combined;
        // The bomb takes over the partner's type before Destroy, since that is the colour it was
        // swapped with.
        colourBomb.candy.CandyType = partner.candy.CandyType;
        partner.candy.State = CandyState::NONE;
        partner.candy.isChangeC = true;
        // True only for a special partner: with a plain piece the result stays C_SKILL, and both
        // the flag and the late sound are left out.
        if (combined != SkillType::C_SKILL) {
            partner.candy.isUseSkill = true;
            LateSound("colorbomb_idle");
        }
        colourBomb.Destroy();
        return true;
    }
    // Two specials: the second goes without firing, the first fires the combination from the
    // second's former cell.
    obj2->candy.isUseSkill = false;
    obj2->Destroy();
    // Set only after obj2 has gone and just before obj1 goes, so the combined kind is carried by
    // one piece alone.
    obj1->candy.skillType = combined;
    effects::Sparkle(obj1->candy.row, obj1->candy.col);
    obj1->Destroy();
    return true;
}

}  // namespace bonbon
