// WinBanner: the banner of a won level (TipWin): a ribbon under three stars that springs up in
// the middle of the screen with the win sound, holds, and fades away before the won-level
// sequence starts. It only shows; the level controller times the sequence and the save.
#pragma once

#include "engine/SceneObject.h"

namespace bonbon {

class WinBanner : public engine::SceneObject {
  public:
    static constexpr double kSeconds = 1.8;  // from opening to gone
    WinBanner();
};

}  // namespace bonbon
