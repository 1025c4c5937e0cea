// ExtraMovesOffer: what the extra-moves offer decides, apart from how it is drawn. It opens when
// an attempt runs out of moves with objectives open and gives five more moves for 50 gold (every
// offer of the attempt at the same price), or for a rewarded video on the first offer of an
// attempt. A 15-second countdown declines it on its own; the countdown stands still while another
// panel (the gold shop) or the free video is in front. It accepts one answer: bought, the video's
// moves, declined or the countdown's end. The gold is taken before the moves are given, in one
// profile transaction; a buy pressed less than 2 s after the last accepted one is ignored.
//
// Used by the offer panel (LoseBuyStepPanel) and by `bonbon sim --continue N`; the hosts give the
// hooks that open the gold shop and the lose panel and drive Tick with game time.
#pragma once

#include <cstdint>
#include <functional>

namespace bonbon {

class ExtraMovesOffer {
  public:
    static constexpr int kPrice = 50;          // gold for five moves
    static constexpr int kMoves = 5;           // moves an accepted offer gives
    static constexpr int kCountdown = 15;      // the count shown first
    static constexpr double kFirstWait = 0.1;  // before the first second of the count
    static constexpr int64_t kBuyGuardSeconds = 2;

    struct Hooks {
        std::function<void()> openGoldShop;   // not enough gold: the shop on top of the offer
        std::function<void()> openLosePanel;  // declined, or the countdown ended without moves
        std::function<void()> close;          // moves given: the offer closes
    };

    // Reads and clears the attempt's "first offer" flag (LevelManager.bLose): only the first
    // offer of an attempt shows the free video.
    explicit ExtraMovesOffer(Hooks hooks);

    enum class Buy { Bought, NotEnoughGold, TooSoon, Answered };
    // The gold button at Unix time `now`.
    Buy BuyWithGold(int64_t now);
    // The free-video button: true when a video was started (the countdown pauses until it ends).
    bool StartFreeVideo(bool videoReady);
    // The completion event of a video; pays only the one this offer started, once, while the
    // offer is open with no move left.
    void OnVideoCompleted();
    // The video closed without completing: the countdown goes on.
    void OnVideoAbandoned();
    // The close button.
    bool Decline();
    // Another panel opened on top / closed again.
    void Pause() { ++pauses_; }
    void Resume() {
        if (pauses_ > 0) --pauses_;
    }
    // Game time passing while the offer is open.
    void Tick(double seconds);

    bool FreeVideoOffered() const { return freeVideo_; }
    bool Answered() const { return answered_; }
    bool Bought() const { return bought_; }
    // The count shown (15 down to 0).
    int Shown() const { return shown_; }
    bool CountingDown() const { return !answered_ && pauses_ == 0 && !videoPlaying_; }

  private:
    void GiveMoves();

    Hooks hooks_;
    bool freeVideo_ = false;
    bool videoPlaying_ = false;  // a video this offer started has not ended
    bool answered_ = false;      // one answer only (isExit)
    bool bought_ = false;
    int pauses_ = 0;
    int shown_ = kCountdown;
    double untilNext_ = kFirstWait + 1;  // seconds until the count moves on
    int remaining_ = kCountdown;         // the count still to run, below 0: ended
};

}  // namespace bonbon
