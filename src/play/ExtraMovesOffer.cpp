/*
 * Settles one offer of extra moves, with answered_ as the latch that the gold, video, decline and
 * countdown paths all check and set. Buying and a completed video meet in GiveMoves, which raises
 * the move counts, updates the level controller and closes the offer. Declining and running out of
 * time lead to the lose panel instead. The hooks and PassLevel::action may be absent, and each is
 * tested before use.
 */
#include "play/ExtraMovesOffer.h"

#include <string>

#include "board/LevelManager.h"
#include "core/DataManager.h"
#include "engine/Log.h"
#include "play/PassLevel.h"
#include "profile/UserManager.h"

namespace bonbon {
namespace {

constexpr const char* kLastBuyKey = "DB_BuyMoenyLast";
constexpr double kMovesViewDelay = 0.68;  // the moves counter shows the new moves after the coins

}  // namespace

ExtraMovesOffer::ExtraMovesOffer(Hooks hooks) : hooks_(std::move(hooks)) {
    LevelManager& level = LevelManager::Get();
    freeVideo_ = level.bLose;
    level.bLose = false;
}

ExtraMovesOffer::Buy ExtraMovesOffer::BuyWithGold(int64_t now) {
    if (answered_) return Buy::Answered;
    DataManager& dm = DataManager::Get();
    const int64_t last = dm.GetDBKey(kLastBuyKey, 0);
    // A clock moved back (now before the stored time) does not lock the button.
    if (last > 0 && now - last >= 0 && now - last < kBuyGuardSeconds) {
        engine::Log("extra moves: buy pressed again within 2 s, ignored");
        return Buy::TooSoon;
    }
    // Stored before the payment is tried, so a press that ends in NotEnoughGold also starts the 2
    // s guard.
    dm.SaveDBKey(kLastBuyKey, static_cast<int>(now));
    if (!profile::UserManager::buyMove(kPrice)) {
        if (hooks_.openGoldShop) hooks_.openGoldShop();
        return Buy::NotEnoughGold;
    }
    // Set only after the gold was taken; a failed payment leaves the offer open for another try.
    answered_ = true;
    GiveMoves();
    return Buy::Bought;
}

bool ExtraMovesOffer::StartFreeVideo(bool videoReady) {
    if (answered_ || !freeVideo_ || videoPlaying_ || !videoReady) return false;
    videoPlaying_ = true;
    return true;
}

void ExtraMovesOffer::OnVideoCompleted() {
    if (!videoPlaying_) return;
    videoPlaying_ = false;
    freeVideo_ = false;  // the button is spent whatever happens next
    // With moves already in hand nothing is paid, and answered_ stays as it was.
    if (answered_ || LevelManager::Get().iNowMove >= 1) return;
    answered_ = true;
    ++LevelManager::Get().videoSetup;
    GiveMoves();
}

void ExtraMovesOffer::OnVideoAbandoned() { videoPlaying_ = false; }

bool ExtraMovesOffer::Decline() {
    if (answered_) return false;
    answered_ = true;
    if (PassLevel::action != nullptr) PassLevel::action->PlayLoseAn(false);
    if (hooks_.openLosePanel) hooks_.openLosePanel();
    return true;
}

void ExtraMovesOffer::Tick(double seconds) {
    if (!CountingDown() || remaining_ < 0 || seconds <= 0) return;
    untilNext_ -= seconds;
    // A long frame may cover several counts, so the loop catches up. Starting from 1.1 s, the
    // count shows 15 at 1.1 s, 14 at 2.1 s and 0 at 16.1 s, where remaining_ drops to -1 and the
    // offer ends.
    while (untilNext_ <= 0 && remaining_ >= 0) {
        shown_ = remaining_;
        --remaining_;
        untilNext_ += 1;
    }
    if (remaining_ >= 0) return;
    answered_ = true;
    if (LevelManager::Get().iNowMove < 1 && hooks_.openLosePanel) hooks_.openLosePanel();
}

void ExtraMovesOffer::GiveMoves() {
    LevelManager& level = LevelManager::Get();
    bought_ = true;
    level.iNowMove += kMoves;
    // The level's move total grows along with the moves left, so both rise by 5.
    level.ilevelMove += kMoves;
    ++level.bBuySetupOne;
    engine::LogDebug("extra moves: +" + std::to_string(kMoves) + " (offer " +
                     std::to_string(level.bBuySetupOne) + ")");
    if (PassLevel::action != nullptr) {
        PassLevel::action->SetMovesView(level.iNowMove, kMovesViewDelay);
        PassLevel::action->isOpenLoseBuyStep = false;
        PassLevel::action->PlayLoseAn(true);
    }
    if (hooks_.close) hooks_.close();
}

}  // namespace bonbon
