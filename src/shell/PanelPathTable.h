// Reads the resource text "UIPanelType": which layout each panel kind opens. The text is a JSON
// object {"infoList": [{"panelTypeString": "Setting", "path": "UIPanel/SettingPanel"}, ...]}.
// Called once by the panel manager when it is created. Bad entries never stop the game: a
// member name that is no panel kind is skipped, a kind listed twice keeps its first path, and a
// text that is not such an object gives an empty table; each problem is one log line naming
// the resource. Leaves the creation of panels to UI and LayoutRegistry.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "shell/ShellTypes.h"

namespace bonbon {

struct UIPanelInfo {
    std::string panelTypeString;                // the UIPanelType member name, case-sensitive
    std::string path;                           // layout resource of the panel
    UIPanelType panelType = UIPanelType::Play;  // filled from panelTypeString
};

// Parses the text of the resource named `source` (the name only appears in log lines).
std::map<UIPanelType, std::string> ParsePanelPathTable(std::string_view text,
                                                       std::string_view source);

}  // namespace bonbon
