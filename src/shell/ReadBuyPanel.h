// ReadBuyPanel: the confirmation window of the shop (panel kind ReadBuy): one daily item offer
// or one gold pack, with its picture, amount, description and price. Its buy button buys at
// most once per window: an offer through the daily offers (short of gold it says so and buys
// nothing; the window stays), a gold pack through the desktop store stand-in, which grants only
// here, on this confirmation. The opener sets `choice` before opening it.
#pragma once

#include <cstddef>

#include "engine/Node.h"
#include "shell/BasePanel.h"

namespace bonbon {

// What the window shows: a daily offer or a gold pack.
struct ReadBuyChoice {
    bool goldPack = false;  // a gold pack (else a daily offer)
    int offerRow = 0;       // the item table's row of the offer
    size_t pack = 0;        // the gold pack's index
};

class ReadBuyPanel final : public BasePanel {
  public:
    static inline ReadBuyChoice choice;  // what the next window shows
    static ReadBuyPanel* panel;
    ~ReadBuyPanel() override;

    void OnBuy();

  protected:
    void Bind() override;
    void InitUI() override;

  private:
    void Bought();

    ReadBuyChoice shown_;
    bool used_ = false;
    engine::Node* title_ = nullptr;
    engine::Node* picture_ = nullptr;
    engine::Node* amount_ = nullptr;
    engine::Node* intro_ = nullptr;
    engine::Node* coin_ = nullptr;
    engine::Node* price_ = nullptr;
    engine::Node* buyText_ = nullptr;
    engine::Node* message_ = nullptr;
};

}  // namespace bonbon
