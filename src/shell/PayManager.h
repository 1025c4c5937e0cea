// What a finished rewarded video pays (`VideoCallBack`, the dispatcher's pay function): the
// daily video counter and the placement's reward by scene. The rewards themselves belong to the
// screens that own them (the lottery, lives, the extra-moves offer, the win screen, the award
// catalogue), which sit above the shell: each registers its handler here by placement when it
// starts. Owned by DataManager's `services`.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace bonbon {

class PayManager {
  public:
    using Handler = std::function<void()>;

    // The reward of `placement` ("lottery", "google", "AdFree", "buyGold", "loseBuyStep",
    // "BoxFree", "winPlay", "LosePanel"); replaces an earlier one.
    void SetHandler(std::string_view placement, Handler handler);
    void ClearHandler(std::string_view placement);

    // Pays one finished video of `placement`.
    void VideoCallBack(const std::string& placement);

  private:
    void Run(std::string_view placement);

    std::map<std::string, Handler, std::less<>> handlers_;
};

}  // namespace bonbon
