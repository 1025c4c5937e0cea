// The shell's run-wide state, reached through Shell() (not DataManager, which sits below the
// shell and must not know its types): the shell's flags and the language of the run. Only the
// shell and the app above it read it. ResetShellState() puts both back to their start values;
// a boot and every shell test fixture call it beside DataManager::Reset.
#pragma once

#include "shell/Language.h"
#include "shell/ShellFlags.h"

namespace bonbon {

struct ShellState {
    ShellFlags flags;        // scene to load, click latch, window flag, loading picture
    LanguageState language;  // current language, palette, text lookup
};

// The run's shell state.
ShellState& Shell();
// Puts the shell state back to its start values (a new boot, tests).
void ResetShellState();

}  // namespace bonbon
