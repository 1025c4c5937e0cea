// The state of a piece on the board. Only NONE pieces take part in matching, can be picked or
// count as resting. Shared by every board rule; the transitions belong to the piece and the
// controllers that move, match and remove it.
#pragma once

namespace bonbon {

enum class CandyState {
    NONE = 0,         // at rest
    MOVE = 1,         // a fall, slide or swap has been started
    MOVING = 2,       // the movement animation is running
    MOVEEND = 3,      // defined, never set
    DROP = 4,         // defined, never set
    CHANGE = 5,       // chosen to become its group's new special
    REMOVE = 6,       // marked for removal by the matcher
    REMOVING = 7,     // removal started; further removal requests are ignored
    REMOVEEND = 8,    // removed; the object is going away
    WAIT = 9,         // defined, never set
    WAITREMOVE = 10,  // an F_SKILL special waiting before it goes off
};

}  // namespace bonbon
