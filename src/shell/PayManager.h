// What a finished rewarded video pays (`VideoCallBack`, the dispatcher's pay function): the
// daily video counter, the placement's reward by scene, and the award-catalogue gift. The
// rewards themselves belong to the screens that own them (the lottery, lives, the
// extra-moves offer, the win screen, the map), which sit above the shell: each registers its
// handler here by placement when it starts. Owned by DataManager's `services`.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace bonbon {

class PayManager {
  public:
    using Handler = std::function<void()>;

    // MapController.SendReward, wired by the map at start-up (unset: gifts are counted, not
    // paid).
    std::function<void(int id, int amount)> SendReward;

    // The reward of `placement` ("lottery", "google", "AdFree", "buyGold", "loseBuyStep",
    // "BoxFree", "winPlay", "LosePanel"); replaces an earlier one.
    void SetHandler(std::string_view placement, Handler handler);
    void ClearHandler(std::string_view placement);

    // Pays one finished video of `placement`.
    void VideoCallBack(const std::string& placement);

    // The next gift of the award catalogue (1..9, then 1 again): checks its row first, so a
    // missing row or a cell that is not a number pays nothing and leaves the counter as it was;
    // else stores the new number and pays the row's "icon" item, "inumber1" of it. True if paid.
    bool GiveNextAwardGift();

  private:
    void Run(std::string_view placement);

    std::map<std::string, Handler, std::less<>> handlers_;
};

}  // namespace bonbon
