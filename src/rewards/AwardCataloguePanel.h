// AwardCataloguePanel: the nine video gifts (panel kind AwardCatalogue): each gift's picture and
// amount, the marker on the next one, and the watch button, locked with a countdown of total
// minutes while the cooling time after the last gift runs. A gift is given only for a video this
// panel started that was watched to the end while the lock had run out (the dispatcher pays the
// request of this panel's screen only, and forgets it when the panel closes); it is given over
// the panel, which moves its marker and refreshes the map. The rule is AwardCatalogue's.
#pragma once

#include <array>
#include <cstdint>

#include "engine/Node.h"
#include "rewards/AwardCatalogue.h"
#include "shell/BasePanel.h"
#include "shell/RewardedVideoDispatcher.h"

namespace bonbon::rewards {

inline constexpr const char* kAwardCataloguePanelPath = "UIPanel/AwardCataloguePanel";

class AwardCataloguePanel final : public BasePanel {
  public:
    static AwardCataloguePanel* panel;
    ~AwardCataloguePanel() override;

    // The watch button: starts a video when one is ready and the lock has run out.
    void OnWatch();

    // What the panel shows (tests).
    int MarkedGift() const { return marked_; }
    bool WatchShown() const { return watch_->GetNode().Visible(); }
    const engine::Node& LockText() const { return *timetext; }
    const engine::Node& Amount(int gift) const {
        return *numberTexts[static_cast<size_t>(gift - 1)];
    }

  protected:
    void Bind() override;
    void InitUI() override;
    void OnUpdate() override;

  private:
    void ShowGifts();
    void ShowLock();
    void OnGiftVideo();

    std::array<engine::Node*, AwardCatalogue::kGifts> numberTexts{};
    std::array<engine::Node*, AwardCatalogue::kGifts> awardImages{};
    std::array<engine::Node*, AwardCatalogue::kGifts> reverseImages{};  // next-gift markers
    std::array<engine::Node*, AwardCatalogue::kGifts> given_{};         // dims given gifts
    engine::Node* Title = nullptr;
    engine::Node* Introduce = nullptr;
    BtnAnimationBase* watch_ = nullptr;
    engine::Node* watchText_ = nullptr;
    engine::Node* locked_ = nullptr;  // the inactive twin of the watch button
    engine::Node* timetext = nullptr;
    int marked_ = 0;            // the gift the marker is on, 1..9
    int64_t shownSecond_ = -1;  // the clock second the lock last showed
    bool watching_ = false;     // the video now playing was started here
    VideoScreen video_{"AdFree"};
};

}  // namespace bonbon::rewards
