#include "board/BoardHooks.h"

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

void BoardHooks::Install(BoardHooks* hooks) {
    installed = hooks;
}

}  // namespace bonbon
