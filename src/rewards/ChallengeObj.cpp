/*
 * Fills one entry of the challenge panel from the table row and the stored counter. InitObj can
 * run again on the same entry to show another challenge, so it sets each node's visibility both
 * ways. The nodes and stimetemp must be set before the first call.
 */
#include "rewards/ChallengeObj.h"

#include <algorithm>

#include "core/DataManager.h"
#include "rewards/ChallengeCounters.h"
#include "rewards/DailyChallenges.h"
#include "shell/ShellState.h"
#include "shell/ShopPictures.h"

namespace bonbon::rewards {
namespace {

// Must equal the width ChallengePanel gives the fill image, or the bar's left edge drifts.
constexpr float kBarWidth = 300.0f;

}  // namespace

void ChallengeObj::InitObj(int indexID, int _index) {
    iNowID = indexID;
    index = _index;
    brewardok = false;
    const auto& language = Shell().language;
    language.SetLanguageFont(objTitle, "challenge" + std::to_string(indexID));
    language.SetLanguageFont(objTitle2, "achallenge" + std::to_string(indexID));
    language.SetLanguageFont(btn1text, "Challenge_Claim");
    language.SetLanguageFont(btn3text, "Challenge_Skip");
    const std::string& icon =
        DataManager::Get().tables.dDataChallenge.Text(std::to_string(indexID), "icon");
    objImg->SetPicture("Pictures/" + icon, {96, 96});
    const int target = ChallengeTarget(indexID);
    const int p = std::min(getChallenge(ChallengeTitle(indexID), indexID), target);
    imglineText->SetTextString(std::to_string(p) + " / " + std::to_string(target));
    const float fraction = target > 0 ? static_cast<float>(p) / static_cast<float>(target) : 0.0f;
    // Keeps the scale just above zero for an empty bar.
    imgline->SetScale({std::max(fraction, 0.0001f), 1.0f});
    // The image scales about its centre, so it moves left by half the missing width. At a fraction
    // of 0.25 it is 75 wide and centred at -112.5, which keeps its left edge at -150.
    imgline->SetPosition({-kBarWidth / 2 * (1.0f - fraction), 0});
    // Without the test on target, a row with no target would read 0 of 0 and look claimable.
    brewardok = target > 0 && p >= target;
    ClaimButton->GetNode().SetPicture(brewardok ? "Pictures/ui/btn_green" : "Pictures/ui/btn_gray",
                                      kButton);
    btn2Obj->GetNode().SetVisible(!brewardok);
    const auto rewards = ChallengeRewards(indexID);
    for (size_t j = 0; j < reward.size(); ++j) {
        // Surplus reward nodes are hidden, as the challenge shown before may have had more.
        reward[j]->SetVisible(j < rewards.size());
        if (j >= rewards.size()) continue;
        reward[j]->SetPicture(ItemPicture(rewards[j].id), {60, 60});
        rewardText[j]->SetTextString("x" + std::to_string(rewards[j].amount));
    }
    if (DailyChallenges::ReplaceUsed(stimetemp)) ShowReplaceUsed();
}

void ChallengeObj::ShowReplaceUsed() const {
    btn2Obj->GetNode().SetPicture("Pictures/ui/btn_gray", kButton);
}

}  // namespace bonbon::rewards
