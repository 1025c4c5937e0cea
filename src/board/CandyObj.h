// CandyObj: one piece of the piece layer, a scene object holding its record (`candy`), its node
// and its animation driver. It owns the piece's own rules: creation from a catalogue key
// (refused, with a line, for an unknown key), turning into a special, the removal request and
// the removal routine with its waits, the hand-over of a special to SkillController, colour
// changing, cake collection and the charge of launchers and collectors. Board-wide rules
// (matching, gravity, effects, layers) call it; it reaches out through BoardHooks.
//
// Note: Destroy() here is the game's removal request; SceneObject::Destroy() (the object going
// away) is reached only through DespawnCandy.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "board/Candy.h"
#include "board/CandyObjAnim.h"
#include "core/OrientationType.h"
#include "engine/SceneObject.h"

namespace bonbon {

class CandyObj : public engine::SceneObject {
  public:
    explicit CandyObj(engine::Node* parent = nullptr);

    // Builds the record and the look; false (and a log line) when `key` is no GameObj row.
    bool InitCandyObj(int row, int col, const std::string& key, int iCreateSkillType,
                      const std::string& _index);

    // Turns the piece into a special of the given kind.
    void ChangeToSkill(SkillType kind, bool isCheckNearbyRemove, bool isOver, bool isAddtarget);
    // The same for a special made by a booster.
    void ChangeToSkill_daoju(SkillType kind, bool isCheckNearbyRemove, bool isOver) {
        ChangeToSkill(kind, isCheckNearbyRemove, isOver, true);
    }

    // Requests removal. Repeated requests for a piece already being removed are ignored.
    void Destroy();
    // Fires the piece's special; true when the effect takes over the piece's disappearance.
    bool RemoveSkill();
    // Ends a removal whose special took over the piece's disappearance (a colour bomb): the
    // removal animation, then the piece goes.
    void FinishRemoval();
    // Clears the board entry (x row, y column) if it holds this piece, and the hit area.
    void RemoveFromList(int x, int y);
    // Final state; the object goes away.
    void DespawnCandy();
    // Hands the removal on to the cover, cell and blocker of the piece's cell.
    void checkNearbyRemove();
    // Releases lock covers on the cell.
    void CheckRemoveTop();

    // Moves the board entry to (x row, y column) and falls there with fall kind `type`.
    void DropTo(int x, int y, int type, int type2);
    // Moves the board entry to (x row, y column) and travels there through `waypoints` (chutes;
    // no landing bounce on this arrival).
    void DropTo5(int x, int y, std::vector<engine::Vec2> waypoints);
    // One step along a belt: the board entry moves to (x row, y column) and the piece slides
    // there (fall kind 6), without the landing bounce on this arrival (CandyObjBelt.cpp).
    void DropTo2(int x, int y);
    // Re-entry at a belt line's first cell (x, y): placed one cell off it towards `entry`, then
    // as DropTo2.
    void DropTo3(int x, int y, BoardCell entry);
    // Ends a fall: at rest at once, or through the landing (PlayMoveEnd).
    void DropEnd();
    // Ends a landing: at rest (with `ismovestate`), bounce flags cleared.
    void DropEndAnimChangeState(bool ismovestate);
    // The landing: pulls what can follow, then bounces and matches the board again.
    void PlayMoveEnd();

    // The swap movement to `NewPos` (board coordinates); at rest on arrival.
    void MoveTo(engine::Vec2 NewPos);
    void MoveEnd();
    // A refused swap: to `other`'s place and back (0.26 s).
    void SetBackAnimation(const CandyObj& other);
    // A wall bump towards `type` (1 up, 2 down, 3 left, 4 right).
    void SetBackAnimation2(int type);
    void SwithOutEnd();

    // Sets the colour number and its picture; the key stays.
    void ChangeCandyType(int itype);
    // Colour-changing candies only: a new colour avoiding the current one; keeps everything
    // when no colour fits.
    void ChangeColorCandy();
    // Turns the piece into jelly: level 1 and 3 a jelly "GD", level 2 a double jelly "GD2".
    void changetojelly(int level);
    // Cake collection: a resting "DG" on a cover "S" is removed; true when it was.
    bool shouji();

    // Launchers and collector: a hit charges them instead of removing them. A launcher's third
    // charge makes it ready; once the board is idle it shoots (a hit while ready is ignored).
    // The collector credits the objective item of a colour letter ("A" -> "AF").
    void AddCandyFSQ();
    void AddJNFSQ();
    void AddCandyFM(const std::string& key);
    // Shots of one volley: 4 for the colour launcher, 1, 2 or 3 for "JNFSQ1".."JNFSQ3".
    int LauncherShots() const;
    // Projectiles of this launcher still on their way to their targets.
    int ShotsInFlight() const { return shotsInFlight_; }

    // --- hint mark and drawing order (CandyObjTips.cpp) ---------------------------------------
    // Shows the hint mark; it hides itself after `DesTime` seconds (0: until HideTips).
    void ShowTips(float DesTime);
    void HideTips();
    // Hides the mark because the piece is busy; the hint timer starts again.
    void NowHideTips();
    bool TipsShown() const;
    // Draws the piece above the board at `order` (a shuffle's flight), or back at its own order.
    void ChangeCandySwitchHigh(bool bHigh, int order);

    // The picture resource the piece shows now ("" for none).
    std::string PictureName() const;
    engine::Node* GetNode() const { return node_.Get(); }

    Candy candy;
    std::string removeBySkillKey;  // colour letter of the special that hit it
    int shape = 1;                 // GameObj shape
    std::string index = "0";       // obj field 2: not "0" for a cell covered by a larger piece
    std::string specialtype;       // GameObj specialtype of the current key (SetKey)
    bool isFly = false;
    bool issuoding = false;
    bool isUseQP = false;
    int fsqCount = 0;
    int jnfsqCount = 0;
    bool isFSQReady = false;
    bool isFSQShooting = false;
    bool isJNFSQReady = false;
    bool isJNFSQShooting = false;
    int chargeShown = 0;          // the charge a launcher's picture shows (0..3)
    bool isQingpingList = false;  // a wheel quarter was hit in this player move
    int qingpingCharge = 0;       // a wheel quarter's filled charge slots (0..2)

    // The GameObj "remove" and "iscanmovedown" flags of the piece's current key. The matcher and
    // gravity ask them many times a step; they are read when the key is set (SetKey).
    bool Removable() const { return removable_; }
    bool Falls() const { return falls_; }

  private:
    // Every key change goes through here: the catalogue facts follow the key the piece has now.
    void SetKey(const std::string& key);
    void Charge(int& count, bool& ready);
    engine::Routine Shooting();
    void Shoot(engine::Handle<CandyObj> target);
    engine::Routine _Destroy();
    engine::Routine RemovalEnd();
    void TakeCell(int x, int y);
    void RefreshPicture();
    void PlaySound(std::string_view name, int priority);

    engine::Handle<engine::Node> node_;
    engine::Handle<engine::Node> tipNode_;  // the hint mark, made when first shown
    uint64_t tipShowing_ = 0;               // counts ShowTips calls, so an old timer hides nothing
    std::unique_ptr<CandyObjAnim> anim_;
    int shotsInFlight_ = 0;
    bool pictureHidden_ = false;
    bool removable_ = false;
    bool falls_ = false;
};

// Whether a projectile of any launcher on the live board is still on its way to its target.
bool AnyShotInFlight();

// The colour letter of a colour number: 1 "A" .. 6 "F", anything else "A".
std::string ColourLetter(int colour);

}  // namespace bonbon
