// SkillLevel: the booster controller of the game scene. A booster button opens one of the five
// in-level boosters (spoon, dropper, brush, shuffle, cream); while it is open the controller
// holds the board (`bskill_spoon_Switch`: no swap runs), reads the finger every frame, shows the
// preview of the piece under it and, on release over an aimable piece, fires: it spends one
// from the inventory, closes the overlay and runs the booster's effect, during which
// `DataManager.board.bSkillIng` keeps swaps and other boosters out until the effect hands the
// board back. Registers in `action` while it lives.
//
// Called by the booster bar (the Create* calls, CloseSkill) and by `bonbon sim` (through the
// same calls and the finger). The effects are in SkillLevelEffects.cpp, the previews in
// SkillLevelPreview.cpp, their pictures in BoosterView.h; the shuffle itself is level play's,
// reached through StartBoardShuffle (BoosterShuffle.h); the inventory is behind
// BoosterInventory. What a removed piece does to its layers stays the piece's.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/BoosterInventory.h"
#include "core/LevelsType.h"
#include "core/SkillType.h"
#include "engine/Geometry.h"
#include "engine/Handle.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"

namespace bonbon {

class CandyObj;

// The dropper aimed at a piece of key `aimed` takes pieces of key `other`: the same key, or a
// colour letter "A".."F" and the same letter's colour-changing form ("A_B"), either way round.
bool DropperTakesKey(const std::string& aimed, const std::string& other);

class SkillLevel : public engine::SceneObject {
  public:
    static inline SkillLevel* action = nullptr;

    static constexpr int iCandyBase = 20;  // score of a piece a booster takes

    // `boardRoot` is the parent of the pieces' nodes (may be null: the world).
    explicit SkillLevel(engine::Node* boardRoot = nullptr);
    ~SkillLevel() override;

    // --- opening and closing -------------------------------------------------------------
    // Opens the booster of that kind for aiming; ignored while one is open.
    void CreateSkill_spoon() { CreateSkill(Put_SkillType::skill_spoon); }
    void Createskill_dropper() { CreateSkill(Put_SkillType::skill_dropper); }
    void Createskill_brush() { CreateSkill(Put_SkillType::skill_brush); }
    void Createskill_xipai() { CreateSkill(Put_SkillType::skill_xipai); }
    void Createskill_cream() { CreateSkill(Put_SkillType::skill_cream); }
    void CreateSkill(Put_SkillType kind);
    // Shows or hides the aiming state. Closing spends nothing.
    void OpenSkill();
    void CloseSkill();

    // Aiming: press, hold and release of the finger while a booster is open.
    void Update() override;

    // Fires the open booster at the piece (nullptr: nothing happens). A piece the booster may not
    // take leaves it open and holding the board; with none of the kind owned the booster closes
    // with no effect; otherwise one is spent and the effect runs.
    void KillCandy(CandyObj* piece);
    // Spends one of the kind; false when none was owned.
    bool DelSkillConut(Put_SkillType kind);
    // The cream's special: row 24, column 25, area 30 and diagonal 20 chances in 99.
    static SkillType GetRSkill(engine::Random& random);

    // --- previews (SkillLevelPreview.cpp) --------------------------------------------------
    void ShowSkillTip(CandyObj& piece);
    void HideSkillTip(CandyObj& piece);
    // Highlights every piece the dropper aimed at `piece` would take.
    void ShowDropper(const CandyObj& piece, bool show);
    // Highlights the pieces of the row and the column through the cell.
    void ShowBrush(int row, int col, bool show);
    void HideAllSkillBg();
    // Whether the cell's highlight is shown.
    bool CellTipShown(int row, int col) const;
    // Visits, columns left to right and rows bottom up, every piece the dropper aimed at a piece
    // of `key` takes (the aimed one included); a taken kind that is no plain colour any more
    // ends its column.
    static void ForEachDropperTarget(const std::string& key,
                                     const std::function<void(CandyObj&)>& visit);

    // The piece may be aimed at: its catalogue `move` flag is set and its type (colour-changing
    // candies as their colour) is 11 or less and not 7.
    static bool Aimable(const CandyObj& piece);
    // Under a cover that keeps it out of lines: the aim passes over it.
    static bool UnderLineCover(const CandyObj& piece);

    // Whether a booster's effect is still running (its figure, drops, sweeps or waits): the
    // board is not at rest until it has ended.
    bool EffectRunning() const { return effectsRunning_ > 0; }

    // The owned boosters; the window and the sim install theirs, by default an empty stock.
    BoosterInventory& Inventory() { return *inventory_; }
    void SetInventory(std::shared_ptr<BoosterInventory> inventory);

    bool bskill_spoon = false;         // a booster is open (being aimed)
    bool bskill_spoon_Switch = false;  // a booster holds the board: swaps wait
    Put_SkillType put_SkillType = Put_SkillType::NONE;
    engine::Handle<CandyObj> Pointer;          // the piece under the finger this frame
    bool ClickMouse = false;                   // a piece was selected during this press
    engine::Handle<CandyObj> LastSelectCandy;  // the piece whose preview is shown
    engine::Handle<CandyObj> ClickGameObj;     // the selected piece of this press
    engine::Vec2 oldSkillClick;                // where the dropper's drops start (board space)

  private:
    // What a booster acts on, recorded when it fires: the effect may outlive the piece.
    struct Target {
        engine::Handle<CandyObj> piece;
        std::string key;
        int row = 0;
        int col = 0;
        int colour = 0;
        engine::Vec2 finger;  // the finger in board space
    };

    CandyObj* PieceUnderFinger() const;
    void Press();
    void Hold();
    void Release();
    void SetSkillTip(CandyObj& piece, bool show);
    void SetCellTip(int row, int col, bool show);
    // The parent of the figures, drops and splashes: placed as the board root but not clipped
    // at the board's top edge, since figures rise above the aimed piece.
    engine::Node* FigureRoot();
    void HandBack();

    // --- the effects (SkillLevelEffects.cpp) ---------------------------------------------
    void Spoon(const Target& target);
    void Dropper(const Target& target);
    void Brush(const Target& target);
    void Shuffle();
    void Cream(const Target& target);
    engine::Routine DropperFlyCandy(Target target, engine::Handle<engine::Node> figure);
    engine::Routine KillCandy_Cross(Target target, bool horizontal);
    // Effect bookkeeping: every routine or timer of an effect counts itself in and out.
    void EffectBegins() { ++effectsRunning_; }
    void EffectEnds() { --effectsRunning_; }

    engine::Node* boardRoot_ = nullptr;
    engine::Handle<engine::Node> figureRoot_;
    std::shared_ptr<BoosterInventory> inventory_;
    std::vector<engine::Handle<engine::Node>> cellTips_;  // per cell, row-major
    int tipsWidth_ = 0;
    int effectsRunning_ = 0;
};

}  // namespace bonbon
