// The tutorial's dimming with holes: the screen minus the highlighted places (pieces on marked
// cells, the objective box, the moves display), as the few dark rectangles that cover the rest.
// Pure geometry in logical pixels (y down); GuideUI draws one mask picture per rectangle, so
// what the step shows stays at full light and the mask never has to sit between layers.
#pragma once

#include <vector>

#include "engine/Geometry.h"

namespace bonbon {

// Rectangles (centre and size) covering `screen` (top left at the origin) except `holes`;
// holes may overlap each other and the screen's edge. Rectangles do not overlap.
std::vector<engine::Box> MaskAround(const std::vector<engine::Box>& holes, engine::Vec2 screen);

}  // namespace bonbon
