/*
 * Holds the single ShellState, built on first use; a reset assigns over the same object.
 */
#include "shell/ShellState.h"

namespace bonbon {
namespace {

ShellState& Instance() {
    static ShellState state;
    return state;
}

}  // namespace

ShellState& Shell() {
    return Instance();
}

void ResetShellState() {
    Instance() = ShellState();
}

}  // namespace bonbon
