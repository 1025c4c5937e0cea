/*
 * Leads a booster from its button to the moment it fires. CreateSkill records the kind and opens
 * the aiming state; from then on Update reads the finger each frame and passes it to Press, Hold
 * and Release. Hold keeps the selection and its preview, and Release hands the piece under the
 * finger to KillCandy, which checks kind and stock, spends one and starts the effect. Pieces are
 * remembered through handles, because they can vanish between frames. HandBack gives the board
 * free again.
 */
#include "board/SkillLevel.h"

#include "board/BoardHooks.h"
#include "board/CandyObj.h"
#include "board/CandySpawner.h"
#include "board/TopSpawner.h"
#include "core/DataManager.h"
#include "engine/Runtime.h"

namespace bonbon {
namespace {

// The catalogue type as the boosters compare it: colour-changing candies count as their colour.
int AimType(const CandyObj& piece) {
    // Types 47 to 52 map onto 1 to 6, so 47 counts as 1 and 52 as 6; other types pass unchanged.
    const int type = DataManager::Get().tables.dDataGameObj.Int(piece.candy.Key, "type");
    return type >= 47 && type <= 52 ? type - 46 : type;
}

// Types above 11 and 7 (stones) are never taken; the dropper and the cream take colours only.
bool Refuses(Put_SkillType kind, int type) {
    if (type > 11 || type == 7) return true;
    const bool coloursOnly =
        kind == Put_SkillType::skill_dropper || kind == Put_SkillType::skill_cream;
    // 7 is already refused above, so this concerns 8 to 11: the spoon and the brush take them, the
    // dropper and the cream do not.
    return coloursOnly && type > 7;
}

}  // namespace

SkillLevel::SkillLevel(engine::Node* boardRoot)
    : boardRoot_(boardRoot), inventory_(std::make_shared<MemoryBoosterInventory>()) {
    action = this;
}

SkillLevel::~SkillLevel() {
    // Clears the registration only if it is still its own: a successor built before this one is
    // destroyed has already replaced it and must stay registered.
    if (action == this) action = nullptr;
}

// Made on first use, and made again if the handle no longer finds its node. Position and scale are
// copied from the board root at that moment only; later changes to the root are not followed.
engine::Node* SkillLevel::FigureRoot() {
    if (!figureRoot_) {
        engine::Node& root = CreateNode(nullptr, engine::Space::World);
        if (boardRoot_ != nullptr) {
            root.SetPosition(boardRoot_->Transform().position);
            root.SetScale(boardRoot_->Transform().scale);
        }
        figureRoot_ = root.GetHandle();
    }
    return figureRoot_.Get();
}

void SkillLevel::SetInventory(std::shared_ptr<BoosterInventory> inventory) {
    // A null stock is ignored and the present one kept, so `inventory_` is never null and can be
    // dereferenced without a check.
    if (inventory) inventory_ = std::move(inventory);
}

void SkillLevel::CreateSkill(Put_SkillType kind) {
    // While a booster is open its kind must not change under the player's finger, so a second
    // request is dropped.
    if (bskill_spoon || kind == Put_SkillType::NONE) return;
    put_SkillType = kind;
    OpenSkill();
}

void SkillLevel::OpenSkill() {
    BoardHooks::Current().ResetNowbCheckTipTime();
    bskill_spoon_Switch = true;
    bskill_spoon = true;
}

// `put_SkillType` keeps its value, so `bskill_spoon` and not the kind tells whether a booster is
// open.
void SkillLevel::CloseSkill() {
    BoardHooks::Current().ResetNowbCheckTipTime();
    HideAllSkillBg();
    LastSelectCandy = {};
    ClickGameObj = {};
    ClickMouse = false;
    bskill_spoon_Switch = false;
    bskill_spoon = false;
}

CandyObj* SkillLevel::PieceUnderFinger() const {
    if (CandySpawner::spawn == nullptr) return nullptr;
    return CandySpawner::spawn->CandyTouchChecker(GetRuntime().GetInput().Position());
}

// The general test while aiming, the same for every booster. What a particular kind refuses is
// decided only on firing, in KillCandy.
bool SkillLevel::Aimable(const CandyObj& piece) {
    if (!DataManager::Get().tables.dDataGameObj.Flag(piece.candy.Key, "move")) return false;
    const int type = AimType(piece);
    return type <= 11 && type != 7;
}

bool SkillLevel::UnderLineCover(const CandyObj& piece) {
    if (TopSpawner::spawn == nullptr) return false;
    const std::string& cover = TopSpawner::spawn->KeyAt(piece.candy.row, piece.candy.col);
    return cover == "T" || cover == "T2" || cover == "X1" || cover == "X2";
}

void SkillLevel::Update() {
    if (!bskill_spoon || BoardHooks::Current().InputHeld()) return;
    const engine::Input& input = GetRuntime().GetInput();
    if (input.Pressed()) {
        Press();
        // A press on nothing does nothing more in its frame.
        if (!Pointer) return;
    }
    if (input.Held()) Hold();
    // Comes after Hold, which sets ClickMouse, so a press, hold and release seen in one frame
    // still fire. Without a piece selected during this press the release is ignored.
    if (input.Released() && ClickMouse) Release();
}

void SkillLevel::Press() {
    CandyObj* piece = PieceUnderFinger();
    Pointer = piece != nullptr ? piece->GetHandle<CandyObj>() : engine::Handle<CandyObj>{};
}

void SkillLevel::Hold() {
    CandyObj* piece = PieceUnderFinger();
    Pointer = piece != nullptr ? piece->GetHandle<CandyObj>() : engine::Handle<CandyObj>{};
    // Null as well when the piece shown last has since been destroyed; then there is no preview to
    // take back.
    CandyObj* last = LastSelectCandy.Get();
    if (piece == nullptr) {
        // Off the pieces the preview goes, but the selection of this press stays.
        if (last != nullptr) {
            HideSkillTip(*last);
        } else {
            ClickGameObj = {};
        }
        return;
    }
    if (!Aimable(*piece)) {
        // Dropping the selection makes a release here fire nothing: Release then only clears the
        // previews.
        ClickGameObj = {};
        if (last != nullptr) HideSkillTip(*last);
        return;
    }
    // Leaves an earlier selection and its preview as they are.
    if (UnderLineCover(*piece)) return;
    if (last != nullptr && last != piece) HideSkillTip(*last);
    LastSelectCandy = Pointer;
    ClickGameObj = Pointer;
    ShowSkillTip(*piece);
    ClickMouse = true;
}

void SkillLevel::Release() {
    ClickMouse = false;
    if (!ClickGameObj) {
        HideAllSkillBg();
        return;
    }
    ClickGameObj = {};
    // ClickGameObj only decides whether to fire; the target is looked up afresh under the finger,
    // and off the pieces nothing happens.
    if (CandyObj* piece = PieceUnderFinger()) KillCandy(piece);
}

// The order of the checks matters: a refused piece leaves the booster open, an empty stock closes
// it, and only after both is one spent.
void SkillLevel::KillCandy(CandyObj* piece) {
    if (piece == nullptr || put_SkillType == Put_SkillType::NONE) return;
    // A piece the booster may not take: aiming goes on, and the board stays held, so no swap
    // runs under the open overlay.
    if (Refuses(put_SkillType, AimType(*piece))) return;
    const Put_SkillType kind = put_SkillType;
    if (inventory_->Count(kind) < 1) {
        CloseSkill();
        return;
    }
    Target target;
    target.piece = piece->GetHandle<CandyObj>();
    target.key = piece->candy.Key;
    target.row = piece->candy.row;
    target.col = piece->candy.col;
    target.colour = piece->candy.CandyType;
    const engine::Vec2 world =
        GetRuntime().GetCamera().ScreenToWorld(GetRuntime().GetInput().Position());
    // Screen to world, then into the board root's space; without a root the world position is used
    // as it is.
    target.finger = boardRoot_ != nullptr ? boardRoot_->ToLocal(world) : world;
    if (kind == Put_SkillType::skill_xipai) {
        Shuffle();  // it spends only once the board can be shuffled
        return;
    }
    // Raised before the effect starts, so swaps are kept out from its first moment. The shuffle
    // has returned above and does not pass here.
    DataManager::Get().board.bSkillIng = true;
    DelSkillConut(kind);
    switch (kind) {
        case Put_SkillType::skill_spoon:
            Spoon(target);
            break;
        case Put_SkillType::skill_dropper:
            Dropper(target);
            break;
        case Put_SkillType::skill_brush:
            Brush(target);
            break;
        case Put_SkillType::skill_cream:
            Cream(target);
            break;
        default:
            HandBack();
            break;
    }
}

bool SkillLevel::DelSkillConut(Put_SkillType kind) {
    return inventory_->Spend(kind);
}

SkillType SkillLevel::GetRSkill(engine::Random& random) {
    const int r = random.Range(1, 100);
    // The bounds are exclusive: 24 still gives a row, 25 to 49 a column, 50 to 79 an area and the
    // rest a diagonal.
    if (r < 25) return SkillType::H_SKILL;
    if (r < 50) return SkillType::V_SKILL;
    if (r < 80) return SkillType::L_SKILL;
    return SkillType::T_SKILL;
}

// Lifts both locks together; leaving either one set would keep the board held.
void SkillLevel::HandBack() {
    bskill_spoon_Switch = false;
    DataManager::Get().board.bSkillIng = false;
}

}  // namespace bonbon
