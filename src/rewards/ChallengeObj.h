// ChallengeObj: one entry of the challenge panel, the challenge held in one slot: its picture,
// title and goal, the progress bar with "p / n", up to three rewards, the claim button (grey
// until the target is reached) and the replace button (shown while unfinished; greyed once the
// day's replace is used). Plain nodes built and owned by ChallengePanel; the panel routes the
// taps. Leaves the rules to DailyChallenges.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/Node.h"
#include "shell/BasePanel.h"

namespace bonbon::rewards {

struct ChallengeObj {
    int iNowID = 0;          // the challenge shown
    int index = 0;           // its slot, 1..3
    bool brewardok = false;  // complete: may be claimed
    std::string stimetemp;   // the day string when the entry was made
    engine::Node* root = nullptr;
    engine::Node* objImg = nullptr;
    engine::Node* objTitle = nullptr;
    engine::Node* objTitle2 = nullptr;
    engine::Node* imgline = nullptr;
    engine::Node* imglineText = nullptr;
    BtnAnimationBase* ClaimButton = nullptr;  // grey (btn2Sp) until claimable
    engine::Node* btn1text = nullptr;
    BtnAnimationBase* btn2Obj = nullptr;  // replace; grey once the day's replace is used
    engine::Node* btn3text = nullptr;
    std::array<engine::Node*, 3> reward{};      // "reward1".."reward3": picture and amount
    std::array<engine::Node*, 3> rewardText{};  // their "Text" children

    // Shows challenge `indexID` of slot `_index` (the bar, texts, rewards and buttons).
    void InitObj(int indexID, int _index);
    // Gives the replace button its used look.
    void ShowReplaceUsed() const;

    static constexpr engine::Vec2 kButton{190, 78};
};

}  // namespace bonbon::rewards
