// GuideGate: what the board's swap input asks of a running tutorial, answered through level
// play's hooks: whether it is open, the current step's kind (1 = a guided swap), the step's mark
// on a cell ("" outside the board or without marks) and the step advancing after the guided
// swap. The tutorial registers itself in `current` while it lives; level play tests it for null
// first. Level play does not know the tutorial itself, which sits above it.
#pragma once

#include <string>

namespace bonbon {

class GuideGate {
  public:
    static inline GuideGate* current = nullptr;

    virtual ~GuideGate() = default;
    virtual bool isOpenGuide() const = 0;
    virtual int isguideCandyContr() const = 0;
    virtual std::string GuideObj(int row, int col) const = 0;
    virtual void NextGuide() = 0;
};

}  // namespace bonbon
