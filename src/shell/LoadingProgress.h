// The boot loader's percentage display: the shown number climbs by one per frame toward the
// load's progress (x 100, whole) and, once the load reports 0.9 (all that is left is switching
// scene), toward 100. The scene may switch only when the display reaches 100, so even an instant
// load shows the bar filling from 0 to 100 over 100 frames. Plain rule; BeginLoad draws it.
#pragma once

namespace bonbon {

class LoadingProgress {
  public:
    // One frame with the load at `progress` (0..1). Returns true when the shown number moved.
    bool Step(float progress);

    int Shown() const { return shown_; }
    // True once the display reached 100: the target scene may activate.
    bool Done() const { return shown_ >= 100; }

  private:
    int shown_ = 0;
};

}  // namespace bonbon
