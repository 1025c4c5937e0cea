/*
 * Keeps one replaceable hooks pointer and falls back to a shared default object while it is null.
 */
#include "board/BoardHooks.h"

#include "core/DataManager.h"

namespace bonbon {
namespace {

BoardHooks& Silent() {
    static BoardHooks silent;
    return silent;
}

BoardHooks* installed = nullptr;

}  // namespace

BoardHooks& BoardHooks::Current() {
    return installed != nullptr ? *installed : Silent();
}

// The pointer is only borrowed: the installed object must outlive its use here.
void BoardHooks::Install(BoardHooks* hooks) {
    installed = hooks;
}

void BoardHooks::SetChallenge(std::string_view counter, int amount) {
    if (auto& count = DataManager::Get().profile.SetChallenge) count(counter, amount);
}

}  // namespace bonbon
