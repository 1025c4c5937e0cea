// pandaSkill: the charge meter of the panda booster. It raises the charge needed to the level's
// `iPandaScore`, runs the shown charge after the collected one on a 0.1 s beat, and marks the
// panda ready (with its ready effect) once the meter is full. A level that asks for no charge
// (0 or less) keeps the meter empty: only the tutorial can make the panda ready then.
// Registers in `action` while it lives. Called by the swap handling (ResetScore when panda mode
// ends), the game screen (ClickPanda) and the tutorial (skillReady, UpdateFillAmout, ShowPanda).
// The panda's free swap is the swap handling's; the button is the game screen's.
#pragma once

#include "engine/SceneObject.h"

namespace bonbon {

class PandaSkill : public engine::SceneObject {
  public:
    static inline PandaSkill* action = nullptr;

    static constexpr int kMeterStep = 58;         // charge the shown value moves per beat
    static constexpr double kMeterSeconds = 0.1;  // the meter's beat

    PandaSkill();
    ~PandaSkill() override;

    // Raises iMarkScore to the level's iPandaScore when that is higher.
    void Update() override;

    void AddScore(int n) { iScore += n; }
    // Empties the charge, takes the ready state away and starts the meter again.
    void ResetScore();
    // The ready effect, at most once until HidePanda.
    void ShowPanda();
    void HidePanda();
    // The effect on the panda button while panda mode is on.
    void ClickPanda(bool isOpen) { buttonEffect = isOpen; }
    void UpdateFillAmout(float fill);

    int iMarkScore = 0;  // charge needed
    int iScore = 0;      // charge collected
    int iNowScore = 0;   // charge shown; runs after iScore
    bool skillReady = false;
    bool isShow = true;         // the ready effect may be shown
    bool readyEffect = false;   // the ready effect is showing
    bool buttonEffect = false;  // the panda button's effect is showing
    float fillAmount = 0.0f;    // the meter, 0..1

  private:
    engine::Routine Meter();
    void Step();
};

}  // namespace bonbon
