// Guide: the tutorial controller of the game scene. It reads the level's script
// ("Data/guide/lv<N>") one step at a time, holds the board still between steps (no hint, no
// stalemate test: bRemindSwitch is cleared while it is open), lets through only the swap that a
// guided step shows (answering the swap input through GuideGate), and has its window (GuideUI)
// draw each step. Steps advance by the next button, by the guided swap and by the panda press of
// a panda step; skip ends the tutorial on any step.
//
// One step routine runs at a time: a second request while one runs is ignored, and skip or close
// stops it; after every wait it checks that the tutorial is still open. A script or step that
// cannot be read logs one line and closes the tutorial: play goes on and hints come back.
//
// A level's tutorial runs once: its end (done, skipped or broken) is stored in the profile
// ("DB_GuideDone_" + level), and StartsFor says whether the level still has one to show. A level
// with a "GameGuide" row also shows its hint panel after the intro, on every attempt, once the
// tutorial (if any) has ended: the two never stand over each other.
// Spawned by the game scene's tutorial hook when the level intro closes (never by `bonbon sim`,
// which builds no game screen); registers in `action`.
#pragma once

#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/SceneObject.h"
#include "guide/GuideScript.h"
#include "play/GuideGate.h"

namespace bonbon {

class GuideUI;

class Guide : public engine::SceneObject, public GuideGate {
  public:
    static inline Guide* action = nullptr;

    Guide();
    ~Guide() override;

    // Whether level `level` (loaded with its file's tutorial switch `isOpenGuide`) still has its
    // tutorial to show: switched on and not yet run to its end in this profile.
    static bool StartsFor(int level, bool isOpenGuide);

    // Starts the tutorial: the window, the board held, the first step.
    void StartGuide();
    // The step routine: ignored while one runs or when the tutorial is not open.
    void NextGuide() override;
    // The panda press of a panda step (the game screen's).
    void ActionNext();
    // Ends the tutorial: the window goes, hints come back, the end is stored.
    void CloseGuide();
    // The level's hint panel, once per attempt: after the tutorial's end if one is running,
    // else at once (StartGuide2).
    void NextGuide2();
    // After 0.1 s, opens the hint panel of the level's "GameGuide" row; a row that cannot be
    // shown logs one line and opens nothing.
    void StartGuide2();
    // Closes once the script is finished while the window is still up.
    void Update() override;

    // GuideGate: the swap input's questions.
    bool isOpenGuide() const override { return isOpen_; }
    int isguideCandyContr() const override { return step_.isguideCandyContr; }
    std::string GuideObj(int row, int col) const override { return step_.GuideObj.At(row, col); }

    int iSetp = 1;             // the next step to read; kGuideFinished once the script is done
    bool ClickPanda = false;   // the step waits for the panda press
    bool _PANDASKILL = false;  // a panda step was shown
    const GuideStep& Step() const { return step_; }
    // Screen rectangles of the current step's highlight (the pieces on marked cells and the
    // element SpecialUI names), as the window shows it; for tests and pictures.
    std::vector<engine::Box> Holes(bool withPieces) const;

  protected:
    // The window's buttons call back into the controller: the window goes with it.
    void OnDestroy() override;

  private:
    engine::Routine StepRoutine();
    engine::Routine HintAfterTutorial();
    // Reads step iSetp; false (and the tutorial closed) when the script cannot be read.
    bool InitData();
    // The pieces of the two cells marked 2, in board scan order (columns, then rows upwards).
    std::vector<engine::Vec2> SwapPieces() const;
    void SkipGuide();

    bool isOpen_ = false;
    GuideStep step_;
    int level_ = 0;
    engine::RoutineId stepRoutine_ = 0;
    bool hintStarted_ = false;  // NextGuide2 has run
};

}  // namespace bonbon
