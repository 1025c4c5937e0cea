// The extra-moves offer: gold taken before moves, exactly enough and too little gold, the 2-second
// double-buy guard (and a clock moved back), one answer per offer, the free video once per attempt
// and only from its own completion, and the countdown that stands still behind other panels and
// the video.
#include "play/ExtraMovesOffer.h"

#include <gtest/gtest.h>

#include <optional>

#include "board/LevelManager.h"
#include "core/DataManager.h"
#include "profile/UserManager.h"

namespace bonbon::testing {
namespace {

class ExtraMovesOfferTest : public ::testing::Test {
  protected:
    void SetUp() override {
        DataManager::Reset(BONBON_DATA_DIR, 1);
        LevelManager::Reset();
        LevelManager::Get().iNowMove = 0;
    }
    ExtraMovesOffer& Open() {
        offer_.emplace(ExtraMovesOffer::Hooks{[this] { ++shops_; }, [this] { ++losePanels_; },
                                              [this] { ++closes_; }});
        return *offer_;
    }
    static int Moves() { return LevelManager::Get().iNowMove; }

    std::optional<ExtraMovesOffer> offer_;
    int shops_ = 0;
    int losePanels_ = 0;
    int closes_ = 0;
};

TEST_F(ExtraMovesOfferTest, GoldBuysFiveMovesOnlyWithTheWholePrice) {
    struct Case {
        int gold;
        ExtraMovesOffer::Buy answer;
        int goldAfter, movesAfter, shops;
    };
    for (const Case& c : {Case{50, ExtraMovesOffer::Buy::Bought, 0, 5, 0},
                          Case{49, ExtraMovesOffer::Buy::NotEnoughGold, 49, 0, 1},
                          Case{0, ExtraMovesOffer::Buy::NotEnoughGold, 0, 0, 1}}) {
        SetUp();
        shops_ = closes_ = 0;
        profile::UserManager::addGold(c.gold);
        EXPECT_EQ(Open().BuyWithGold(1000), c.answer) << c.gold;
        EXPECT_EQ(profile::UserManager::getGold(), c.goldAfter) << c.gold;
        EXPECT_EQ(Moves(), c.movesAfter) << c.gold;
        EXPECT_EQ(shops_, c.shops) << c.gold;
        EXPECT_EQ(closes_, c.movesAfter > 0 ? 1 : 0) << c.gold;
        EXPECT_EQ(offer_->Answered(), c.movesAfter > 0) << "too little gold leaves it open";
    }
}

TEST_F(ExtraMovesOfferTest, OneAnswerPerOfferAndTheGuardAcrossOffers) {
    profile::UserManager::addGold(200);
    ExtraMovesOffer& offer = Open();
    EXPECT_EQ(offer.BuyWithGold(1000), ExtraMovesOffer::Buy::Bought);
    EXPECT_EQ(offer.BuyWithGold(1010), ExtraMovesOffer::Buy::Answered);
    EXPECT_FALSE(offer.Decline());
    EXPECT_EQ(profile::UserManager::getGold(), 150);
    EXPECT_EQ(closes_, 1);

    // The next offer of the attempt costs the same; within 2 s of the last buy it is ignored,
    // even after a visit to the gold shop, and a clock set back does not lock it.
    LevelManager::Get().iNowMove = 0;
    ExtraMovesOffer& next = Open();
    EXPECT_EQ(next.BuyWithGold(1001), ExtraMovesOffer::Buy::TooSoon);
    EXPECT_EQ(profile::UserManager::getGold(), 150);
    EXPECT_EQ(next.BuyWithGold(900), ExtraMovesOffer::Buy::Bought);
    EXPECT_EQ(profile::UserManager::getGold(), 100);
    EXPECT_EQ(LevelManager::Get().bBuySetupOne, 2);
}

TEST_F(ExtraMovesOfferTest, FreeVideoOnlyOnTheFirstOfferAndOnlyFromItsOwnCompletion) {
    ExtraMovesOffer& first = Open();
    EXPECT_TRUE(first.FreeVideoOffered());
    first.OnVideoCompleted();  // a completion this offer never asked for
    EXPECT_EQ(Moves(), 0);
    EXPECT_FALSE(first.StartFreeVideo(/*videoReady=*/false));
    ASSERT_TRUE(first.StartFreeVideo(true));
    EXPECT_FALSE(first.StartFreeVideo(true));
    first.OnVideoCompleted();
    first.OnVideoCompleted();
    EXPECT_EQ(Moves(), 5);
    EXPECT_EQ(LevelManager::Get().videoSetup, 1);
    EXPECT_EQ(profile::UserManager::getGold(), 0);

    LevelManager::Get().iNowMove = 0;
    EXPECT_FALSE(Open().FreeVideoOffered());
    EXPECT_FALSE(offer_->StartFreeVideo(true));
}

TEST_F(ExtraMovesOfferTest, VideoPaysNothingOnceMovesCameAnotherWay) {
    profile::UserManager::addGold(50);
    ExtraMovesOffer& offer = Open();
    ASSERT_TRUE(offer.StartFreeVideo(true));
    EXPECT_EQ(offer.BuyWithGold(1000), ExtraMovesOffer::Buy::Bought);
    offer.OnVideoCompleted();
    EXPECT_EQ(Moves(), 5);
}

TEST_F(ExtraMovesOfferTest, CountdownEndsInTheLosePanelAndStandsStillBehindOthers) {
    ExtraMovesOffer& offer = Open();
    const double step = 0.05;
    auto run = [&](double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += step)
            offer.Tick(step);
    };
    run(1.15);
    EXPECT_EQ(offer.Shown(), 15);
    offer.Pause();  // the gold shop on top
    run(30);
    EXPECT_EQ(offer.Shown(), 15);
    offer.Resume();
    ASSERT_TRUE(offer.StartFreeVideo(true));
    run(30);  // the video plays
    EXPECT_EQ(offer.Shown(), 15);
    offer.OnVideoAbandoned();
    run(14.8);
    EXPECT_EQ(offer.Shown(), 1);
    EXPECT_EQ(losePanels_, 0);
    run(0.2);  // 16.1 s of running count: 0 is shown and the lose panel opens
    EXPECT_EQ(offer.Shown(), 0);
    EXPECT_EQ(losePanels_, 1);
    EXPECT_TRUE(offer.Answered());
    run(30);
    EXPECT_EQ(losePanels_, 1);
    EXPECT_FALSE(offer.Decline());
}

TEST_F(ExtraMovesOfferTest, DeclineOpensTheLosePanelOnce) {
    ExtraMovesOffer& offer = Open();
    EXPECT_TRUE(offer.Decline());
    EXPECT_FALSE(offer.Decline());
    EXPECT_EQ(offer.BuyWithGold(1000), ExtraMovesOffer::Buy::Answered);
    EXPECT_EQ(losePanels_, 1);
    EXPECT_EQ(closes_, 0);
}

}  // namespace
}  // namespace bonbon::testing
