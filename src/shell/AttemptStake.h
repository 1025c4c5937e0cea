// AttemptStake: what an attempt at a level owes the profile and the profile owes it back. The
// loader's life (LevelManager::delPower, wired to UserManager::BeginAttempt) is the attempt's
// stake; this object watches the attempt and, the first step it is won, gives that life back
// and records the win (best score, stars, progress); once the won-level sequence has come to
// rest it records it again with the final score (the record keeps the better one and counts
// "pass3" once). A lost, retried or abandoned attempt keeps the life spent. Spawned with the
// level controller by the game scene and `bonbon sim`; the level number is the selected one.
#pragma once

#include "engine/SceneObject.h"

namespace bonbon {

class AttemptStake final : public engine::SceneObject {
  public:
    void Update() override;

  private:
    void RecordWin();

    bool recordedAtWin_ = false;
    bool recordedAtRest_ = false;
};

}  // namespace bonbon
