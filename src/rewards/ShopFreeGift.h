// The pay of the shop's free-gold video (placement "buyGold"): the shop sits below the rewards,
// so its button only starts the video and this gives the award catalogue's next gift when the
// dispatcher reports that video watched to the end, shows it over the shop and closes the shop.
// Installed once per run with the services; the rule of the gift is AwardCatalogue's.
#pragma once

namespace bonbon::rewards {

void InstallShopFreeGift();

}  // namespace bonbon::rewards
