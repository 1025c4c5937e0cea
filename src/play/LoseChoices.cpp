/*
 * Turns presses on the lose panel into a destination, with answered_ refusing further answers
 * after the first. A direct restart takes two calls: PressRestart says how it is paid without
 * taking the latch, and OnRestartPaid takes it and saves the retry.
 */
#include "play/LoseChoices.h"

#include <algorithm>

#include "core/DataManager.h"

namespace bonbon {

LoseChoices::LoseChoices(int level, bool freeRestart)
    : level_(std::max(level, 1)), freeRestart_(freeRestart) {}

bool LoseChoices::Accept() {
    if (answered_) return false;
    answered_ = true;
    return true;
}

std::optional<LoseChoices::Leave> LoseChoices::Retry() {
    if (!Accept()) return std::nullopt;
    return Leave{level_ >= 3, level_};
}

std::optional<LoseChoices::Leave> LoseChoices::Close() {
    if (!Accept()) return std::nullopt;
    DataManager::Get().SaveDBKey("FB_Leveltype", "normal");
    return Leave{true, level_};
}

LoseChoices::Restart LoseChoices::PressRestart(bool videoReady) {
    if (answered_ || videoPlaying_) return Restart::Nothing;
    if (freeRestart_ || DataManager::Get().GetDBKey("DB_ReteryTime", 0) == 0) return Restart::Free;
    if (!videoReady) return Restart::Nothing;
    videoPlaying_ = true;
    return Restart::Video;
}

std::optional<LoseChoices::Leave> LoseChoices::OnRestartPaid() {
    const bool free = !videoPlaying_ && !answered_ &&
                      (freeRestart_ || DataManager::Get().GetDBKey("DB_ReteryTime", 0) == 0);
    // A call with neither a started video nor a free restart to its name is refused.
    if (!videoPlaying_ && !free) return std::nullopt;
    videoPlaying_ = false;
    // Retry or Close may have been accepted while the video played; its completion then gives no
    // restart.
    if (!Accept()) return std::nullopt;
    DataManager& dm = DataManager::Get();
    dm.store->Transaction([&] {
        dm.SaveDBKey("DB_ReteryTime", 1);
        dm.SaveDBKey("FB_Leveltype", "retry");
    });
    return Leave{false, level_};
}

std::optional<int> LoseChoices::BreakingHeart(int lives) {
    const int p = std::clamp(lives, 0, 5);
    // Three lives give heart 1, and no lives give heart 4.
    if (p >= 5) return std::nullopt;
    return 4 - p;
}

}  // namespace bonbon
