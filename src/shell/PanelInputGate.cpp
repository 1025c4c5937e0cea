#include "shell/PanelInputGate.h"

#include "shell/UI.h"

namespace bonbon {

void PanelInputGate::Install() {
    // One gate for the run: level play's hooks keep a pointer to it and put it back when the
    // attempt ends, so it must outlive every scene.
    static PanelInputGate gate;
    BoardHooks& current = BoardHooks::Current();
    if (&current == &gate) return;
    gate.previous_ = &current;
    BoardHooks::Install(&gate);
}

bool PanelInputGate::InputHeld() {
    return UI::Instance().GetUICount() > 0 || previous_->InputHeld();
}

void PanelInputGate::PlaySound(std::string_view name, int priority) {
    previous_->PlaySound(name, priority);
}

}  // namespace bonbon
