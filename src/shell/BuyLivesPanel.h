// BuyLivesPanel: the refill panel (panel kind BuyLives), opened by the map's lives button and by
// a start refused for lack of lives. It shows the lives ("n/5") and the time to the next one;
// its buy button refills to the maximum for 60 gold (once per panel), or, short of gold, opens
// the gold shop above it; its free button plays a rewarded video whose completion, and only
// that, pays one life (once per panel). Full lives or infinite lives running: it says so and
// closes. When a panel above it closes it closes too. Every delayed close closes this instance
// only.
#pragma once

#include "engine/Node.h"
#include "shell/BasePanel.h"
#include "shell/RewardedVideoDispatcher.h"

namespace bonbon {

class BuyLivesPanel final : public BasePanel {
  public:
    static BuyLivesPanel* panel;
    ~BuyLivesPanel() override;

    void OnBuy();
    void OnFree();

  protected:
    void Bind() override;
    void InitUI() override;
    void OnResume() override;
    void OnUpdate() override;

  private:
    void ShowLives();
    // Shows `key`'s text on the panel and closes it after `seconds`.
    void SayAndClose(const char* key, double seconds);

    engine::Node* title_ = nullptr;
    engine::Node* count_ = nullptr;
    engine::Node* remark_ = nullptr;
    engine::Node* timer_ = nullptr;
    engine::Node* message_ = nullptr;
    engine::Node* priceText_ = nullptr;
    engine::Node* freeText_ = nullptr;
    VideoScreen video_{"google"};
    bool buyOk_ = false;
    int shownSecond_ = -1;  // the clock second the lives were last shown at
};

}  // namespace bonbon
