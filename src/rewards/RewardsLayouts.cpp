#include "rewards/RewardsLayouts.h"

#include "rewards/AwardCataloguePanel.h"
#include "rewards/SignPanel.h"
#include "shell/LayoutRegistry.h"

namespace bonbon::rewards {

void RegisterRewardsLayouts() {
    using Panels = LayoutRegistry<BasePanel>;
    Panels::Register<SignPanel>(kSignPanelPath);
    Panels::Register<AwardCataloguePanel>(kAwardCataloguePanelPath);
}

}  // namespace bonbon::rewards
