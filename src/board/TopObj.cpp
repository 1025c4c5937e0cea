#include "board/TopObj.h"

#include "board/BoardHooks.h"
#include "board/GameLogic.h"
#include "board/LayerView.h"
#include "board/RemoveControlle.h"
#include "board/SkillEffectView.h"
#include "board/TopSpawner.h"
#include "core/DataManager.h"

namespace bonbon {
namespace {

const DataTable& Covers() {
    return DataManager::Get().tables.dDataGameTop;
}

void Play(std::string_view sound) {
    if (!sound.empty()) BoardHooks::Current().PlaySound(sound, 0);
}

// The cover goes: reported to the removal log, then shrinks and leaves the grid.
void OrdinaryRemoval(std::shared_ptr<Top> top) {
    TopSpawner* owner = TopSpawner::spawn;
    if (owner == nullptr) return;
    GameLogic::removeObj(ObjType::TOP, nullptr, 0, top->Key, top->row, top->col);
    if (top->node.Get() == nullptr) {
        owner->Take(top);
        return;
    }
    layerview::RemoveCover(*owner, *top, TopObj::kShrinkSeconds);
    owner->After(TopObj::kShrinkSeconds, [top] {
        if (TopSpawner::spawn != nullptr) TopSpawner::spawn->Take(top);
    });
}

// The flea's removal clip: its event shows a burst, 0.1 s later the flea goes.
void RemoveFlea(std::shared_ptr<Top> top) {
    BoardHooks::Current().SetChallenge("killtz", 1);
    Play("flea_jump_to_remove");
    TopSpawner* owner = TopSpawner::spawn;
    if (owner == nullptr) return;
    owner->After(TopObj::kFleaRemoveEvent, [top] {
        effects::Sparkle(top->row, top->col);
        if (TopSpawner::spawn == nullptr) return;
        TopSpawner::spawn->After(0.1, [top] { OrdinaryRemoval(top); });
    });
}

// A layered cover loses its outer layer at once; the layer below (if any) is made in the cell
// and ignores hits for the rest of this settle pass.
void PeelLayer(std::shared_ptr<Top> top, const char* below) {
    TopSpawner* owner = TopSpawner::spawn;
    if (owner == nullptr) return;
    GameLogic::removeObj(ObjType::TOP, nullptr, 0, top->Key, top->row, top->col);
    effects::Blast(top->row, top->col, 1.0f);
    owner->Take(top);
    if (below == nullptr) return;
    if (auto next = owner->NewTop(top->row, top->col, below)) {
        next->xzlock = true;
        owner->MarkPassFlags(next);
    }
}

// The next layer of a layered cover, or nullptr for the last one; `layered` false for any
// other key.
const char* LayerBelow(const std::string& key, bool& layered) {
    layered = true;
    if (key == "X2") return "X1";
    if (key == "bgdj3") return "bgdj2";
    if (key == "bgdj2") return "bgdj1";
    if (key == "X1" || key == "bgdj1") return nullptr;
    layered = false;
    return nullptr;
}

// One level off the wall on `side` (0 upper .. 3 right), if there is one that can weaken; the
// last level takes the wall away. True when the wall changed.
bool WeakenWall(Top& top, int side) {
    if ((top.walls >> side & 1u) == 0) return false;
    const std::string weaker = WeakerWall(top.topKey[side]);
    if (weaker == top.topKey[side]) return false;
    top.topKey[side] = weaker;
    if (weaker.empty()) top.walls = static_cast<unsigned char>(top.walls & ~(1u << side));
    // Gravity's walks of the column read its walls through the cover grid.
    if (TopSpawner::spawn != nullptr) TopSpawner::spawn->TopObjArray.Touch(top.row, top.col);
    RemoveControlle::NoteLayersChanged();
    effects::Flash(top.row, top.col);
    return true;
}

}  // namespace

std::string WeakerWall(const std::string& strength) {
    if (strength == "SZ4") return "SZ3";
    if (strength == "SZ3") return "SZ2";
    if (strength == "SZ2") return "SZ1";
    if (strength == "SZ1") return "";
    return strength;
}

bool TopObj::CheckRemove(std::shared_ptr<Top> top) {
    if (top == nullptr || top->LockTop || top->isRemove || top->xzlock || top->jumplock) {
        return false;
    }
    if (!Covers().Flag(top->Key, "iseffect")) return false;
    Play(Covers().Text(top->Key, "sound"));
    const std::string& key = top->Key;
    if (key != "Z") top->isRemove = true;
    bool layered = false;
    const char* below = LayerBelow(key, layered);
    if (key == "T") {
        RemoveFlea(top);
    } else if (key == "T2") {
        top->jumplock = true;
        AddFlea1(top, 2);
    } else if (key == "Z") {
        effects::Blast(top->row, top->col, 1.0f);
        GameLogic::removeObj(ObjType::TOP, nullptr, 0, key, top->row, top->col);
        if (TopSpawner::spawn != nullptr) TopSpawner::spawn->Take(top);
    } else if (layered) {
        PeelLayer(top, below);
    } else {
        OrdinaryRemoval(top);
    }
    return true;
}

bool TopObj::CheckByGroundRemove(std::shared_ptr<Top> top) {
    if (top == nullptr || top->LockTop || top->isRemove || top->xzlock) return false;
    if (!Covers().Flag(top->Key, "isground")) return false;
    Play(Covers().Text(top->Key, "sound"));
    top->isRemove = true;
    const std::string& key = top->Key;
    bool layered = false;
    const char* below = LayerBelow(key, layered);
    if (key == "T" || key == "T2") {
        RemoveFlea(top);
    } else if (layered) {
        if (key == "X1" || key == "X2") Play("obstacle_woodbox");
        PeelLayer(top, below);
    } else {
        OrdinaryRemoval(top);
    }
    return true;
}

bool TopObj::RemoveTopBySuo(std::shared_ptr<Top> top) {
    if (top == nullptr || top->isRemove) return false;
    const std::string& key = top->Key;
    if (key != "bgdj1" && key != "bgdj2" && key != "bgdj3") return false;
    // Only the chain locks answer a sweep, and exactly as they answer an own-cell hit.
    if (top->LockTop || top->xzlock || top->jumplock) return false;
    Play(Covers().Text(key, "sound"));
    top->isRemove = true;
    bool layered = false;
    PeelLayer(top, LayerBelow(key, layered));
    return true;
}

void TopObj::RemvoeSZ(std::shared_ptr<Top> top) {
    if (top == nullptr || top->walls == 0 || top->isRemoveSZ) return;
    top->isRemoveSZ = true;
    if (TopSpawner::spawn != nullptr) TopSpawner::spawn->MarkPassFlags(top);
    bool changed = false;
    for (int side = 0; side < 4; ++side)
        changed = WeakenWall(*top, side) || changed;
    if (changed && TopSpawner::spawn != nullptr) layerview::ShowCover(*TopSpawner::spawn, *top);
}

void TopObj::RemvoeSZ2(std::shared_ptr<Top> top, int type) {
    if (top == nullptr || type < 1 || type > 4) return;
    const int side = type - 1;
    if ((top->walls >> side & 1u) == 0 || top->isRemoveSZ || top->isRemoveSZSide[side]) return;
    top->isRemoveSZSide[side] = true;
    if (TopSpawner::spawn != nullptr) TopSpawner::spawn->MarkPassFlags(top);
    if (WeakenWall(*top, side) && TopSpawner::spawn != nullptr) {
        layerview::ShowCover(*TopSpawner::spawn, *top);
    }
}

}  // namespace bonbon
