// ChallengePanel: the daily challenges (panel kind Challenge), opened from the map's challenge
// button. One entry per held challenge (ChallengeObj), or a line saying all are done; a claim
// pays the entry's rewards and shows the slot's next challenge or removes the entry; a replace
// costs 10 gold once a day (short of gold the gold shop opens; with no challenge to replace it
// by, nothing is charged). Every claim and replace refreshes the map's red dot and header.
// The rules are DailyChallenges'; the panel shows and routes.
#pragma once

#include <memory>
#include <vector>

#include "engine/Node.h"
#include "rewards/ChallengeObj.h"
#include "shell/BasePanel.h"

namespace bonbon::rewards {

class ChallengePanel final : public BasePanel {
  public:
    static inline ChallengePanel* panel = nullptr;
    ~ChallengePanel() override;

    // The entry's buttons.
    void Btn1(ChallengeObj& entry);  // claim
    void Btn2(ChallengeObj& entry);  // replace

    // The entries shown, in slot order.
    const std::vector<std::unique_ptr<ChallengeObj>>& Entries() const { return entries_; }
    engine::Node& NullObj() const { return *NullObj_; }
    engine::Node& Received() const { return *received_; }

  protected:
    void Bind() override;
    void InitUI() override;

  private:
    ChallengeObj& MakeEntry(int slot);
    void RemoveEntry(ChallengeObj& entry);
    void RefreshMap() const;

    engine::Node* title_ = nullptr;
    engine::Node* NullObj_ = nullptr;
    engine::Node* nullText_ = nullptr;
    engine::Node* received_ = nullptr;  // the rewards just claimed
    std::vector<std::unique_ptr<ChallengeObj>> entries_;
    int iCount = 0;
    bool bnull = false;
};

}  // namespace bonbon::rewards
