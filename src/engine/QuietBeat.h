// Which of the window's quiet batches are drawn (SdlWindow::Run asks after each batch). While
// only idle clips move, a figure breathing by a pixel now and then, every other batch is drawn:
// five frames a second instead of ten, which reads the same. The batches themselves still run
// ten times a second, so a blink or a breathing button (ambient tweens) starts on the first
// batch it moves in and is drawn on every batch, as before. Busy screens are always drawn.
#pragma once

#include "engine/Runtime.h"

namespace bonbon::engine {

class QuietBeat {
  public:
    // After a batch of steps that changed the screen: whether to draw it now. `quietBatch` says
    // whether the batch was run as a quiet one.
    bool DrawNow(Runtime& runtime, bool quietBatch);
    // Whether a change was held back: the window draws it before it sleeps.
    bool Pending() const { return heldBack_; }

  private:
    bool heldBack_ = false;
};

}  // namespace bonbon::engine
