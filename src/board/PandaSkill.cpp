/*
 * Animates a charge meter: the Meter coroutine moves iNowScore towards iScore in steps and
 * publishes it as a fraction of iMarkScore. On reaching the mark it sets skillReady, shows the
 * panda and ends, and ResetScore starts it afresh.
 */
#include "board/PandaSkill.h"

#include <algorithm>

#include "board/LevelManager.h"

namespace bonbon {
namespace {

constexpr int kLevelWithoutMeter = 5;  // the panda tutorial's level fills the meter itself

}  // namespace

// iLevelIndex is read once here, so the level must be loaded before construction.
PandaSkill::PandaSkill() {
    action = this;
    if (LevelManager::Get().iLevelIndex != kLevelWithoutMeter) StartRoutine(Meter());
}

PandaSkill::~PandaSkill() {
    // A newer PandaSkill may already have taken over action, and must keep it.
    if (action == this) action = nullptr;
}

void PandaSkill::Update() {
    iMarkScore = std::max(iMarkScore, LevelManager::Get().iPandaScore);
}

void PandaSkill::Step() {
    if (iNowScore < iScore) {
        iNowScore = std::min(iNowScore + kMeterStep, iScore);
    } else {
        iNowScore = std::max(iNowScore - kMeterStep, iScore);
    }
}

engine::Routine PandaSkill::Meter() {
    Step();
    for (;;) {
        co_await engine::WaitSeconds{kMeterSeconds};
        // No charge asked for: the meter stays empty and never fills by score.
        const float fill =
            iMarkScore > 0 ? static_cast<float>(iNowScore) / static_cast<float>(iMarkScore) : 0.0f;
        if (iMarkScore > 0 && fill >= 1.0f) {
            skillReady = true;
            ShowPanda();
            UpdateFillAmout(1.0f);
        } else {
            UpdateFillAmout(fill);
        }
        if (skillReady) co_return;
        Step();
    }
}

void PandaSkill::ResetScore() {
    // iNowScore is left as it is, so the meter drains step by step.
    iScore = 0;
    skillReady = false;
    HidePanda();
    // Two Meter routines alive at once would step the score twice as fast.
    StopAllRoutines();
    StartRoutine(Meter());
}

void PandaSkill::ShowPanda() {
    if (!isShow) return;
    readyEffect = true;
    isShow = false;
}

void PandaSkill::HidePanda() {
    readyEffect = false;
    isShow = true;
}

void PandaSkill::UpdateFillAmout(float fill) {
    fillAmount = std::clamp(fill, 0.0f, 1.0f);
}

}  // namespace bonbon
