// ServiceAbsentPanel: the small page the side menu opens for a service the desktop does not
// have (mail, friends, the game service): it says so in the player's language, and its OK and
// close buttons close it.
#pragma once

#include "shell/TextPanelBase.h"

namespace bonbon::map {

class ServiceAbsentPanel final : public TextPanelBase {
    std::string TitleKey() const override { return "Map_NoDesktop_Title"; }
    std::string Body() const override { return TextOf("Map_NoDesktop_Text"); }
};

inline constexpr const char* kServiceAbsentPanelPath = "UIPanel/ServiceAbsentPanel";

}  // namespace bonbon::map
