/*
 * Watches the level each step and, on a win, returns the attempt's life and records the result
 * twice, at the win and at rest.
 */
#include "shell/AttemptStake.h"

#include <algorithm>

#include "board/LevelManager.h"
#include "core/DataManager.h"
#include "play/PassLevel.h"
#include "profile/UserManager.h"

namespace bonbon {

void AttemptStake::Update() {
    if (recordedAtRest_ || PassLevel::action == nullptr || !PassLevel::isWinFlag()) return;
    if (!recordedAtWin_) {
        recordedAtWin_ = true;
        profile::UserManager::ReturnAttemptLife();
        RecordWin();
    }
    if (PassLevel::action->IsSettled()) {
        recordedAtRest_ = true;
        // Score and stars may have grown since the first record, which already holds the win if
        // the game ends during the sequence.
        RecordWin();
    }
}

void AttemptStake::RecordWin() {
    const LevelManager& level = LevelManager::Get();
    profile::UserManager::SetLevelStarAndScore(std::max(DataManager::Get().board.iSelectNowLv, 1),
                                               level.iStarResult, level.LevelScore);
}

}  // namespace bonbon
