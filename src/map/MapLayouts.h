// Registers the map's scene ("LevelScene": the map controller and the map screen) and its panel
// layouts with the shell. Called by the app at boot after the shell's own layouts.
#pragma once

namespace bonbon::map {

void RegisterMapLayouts();

}  // namespace bonbon::map
