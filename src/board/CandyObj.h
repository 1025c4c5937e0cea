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

#include <memory>
#include <string>

#include "board/Candy.h"
#include "board/CandyObjAnim.h"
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
    // Clears the board entry (x row, y column) if it holds this piece, and the hit area.
    void RemoveFromList(int x, int y);
    // Final state; the object goes away.
    void DespawnCandy();
    // Hands the removal on to the cover, cell and blocker of the piece's cell.
    void checkNearbyRemove();
    // Releases lock covers on the cell.
    void CheckRemoveTop();

    // Moves the board entry to (x row, y column) and falls there.
    void DropTo(int x, int y, int type, int type2);
    void DropEnd();

    // Sets the colour number and its picture; the key stays.
    void ChangeCandyType(int itype);
    // Colour-changing candies only: a new colour avoiding the current one; keeps everything
    // when no colour fits.
    void ChangeColorCandy();
    // Cake collection: a resting "DG" on a cover "S" is removed.
    void shouji();

    // Launchers and collector: a hit charges them instead of removing them.
    void AddCandyFSQ();
    void AddJNFSQ();
    void AddCandyFM(const std::string& key);

    // The picture resource the piece shows now ("" for none).
    std::string PictureName() const;
    engine::Node* GetNode() const { return node_.Get(); }

    Candy candy;
    std::string removeBySkillKey;  // colour letter of the special that hit it
    int shape = 1;                 // GameObj shape
    std::string index = "0";       // obj field 2: not "0" for a cell covered by a larger piece
    std::string specialtype;       // GameObj specialtype
    bool isFly = false;
    bool issuoding = false;
    bool isUseQP = false;
    int fsqCount = 0;
    int jnfsqCount = 0;
    bool isFSQReady = false;
    bool isFSQShooting = false;
    bool isJNFSQReady = false;
    bool isJNFSQShooting = false;
    int wheelSpins = 0;  // hits taken by a wheel (its spin is the wheel rule's)

  private:
    engine::Routine _Destroy();
    void RefreshPicture();
    void PlaySound(std::string_view name, int priority);

    engine::Handle<engine::Node> node_;
    std::unique_ptr<CandyObjAnim> anim_;
    bool pictureHidden_ = false;
};

// The colour letter of a colour number: 1 "A" .. 6 "F", anything else "A".
std::string ColourLetter(int colour);

}  // namespace bonbon
