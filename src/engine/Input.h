// Touch input for the game: one finger, in logical pixels of the 720 x 1280 layout. The window
// back end (or a test) queues raw events at any time; the runtime samples the queue once at the
// start of every step, so game code reads a state that is stable for the whole step.
//
// Only the first press counts: while a pointer is down, presses, moves and releases of any other
// pointer are ignored until it lifts. The mouse's left button is pointer 0; touch fingers use
// their own ids. Keys are named by the back end ("F", "Escape", "AC Back").
//
// A quick flick on a phone queues its press, its moves and its lift between two steps. The
// press keeps the place the finger went down at (PressPosition), whatever follows it in the
// step, and a lift that follows a move waits for the next step, so game code always sees the
// finger held at the end of its drag before it lifts. A tap (press and lift with no move) stays
// one step, as a button expects.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"

namespace bonbon::engine {

class Input {
  public:
    // --- event queue (back end, tests) ---------------------------------------------------------
    void Press(Vec2 position, int pointer = 0);
    void Move(Vec2 position, int pointer = 0);
    void Release(Vec2 position, int pointer = 0);
    void PressKey(std::string_view key);
    // A turn of the mouse wheel, in notches: positive turns away from the user (scrolls up).
    void Wheel(float notches);
    bool HasPending() const { return !queue_.empty(); }

    // --- state of the current step (game code) --------------------------------------------------
    bool Pressed() const { return pressed_; }    // the finger went down during this step
    bool Held() const { return down_; }          // the finger is down at the end of the sample
    bool Released() const { return released_; }  // the finger lifted during this step
    Vec2 Position() const { return position_; }  // last known finger position
    // Where the finger went down for the current press (the last press once it lifted).
    Vec2 PressPosition() const { return pressPosition_; }
    bool KeyPressed(std::string_view key) const { return keys_.contains(std::string(key)); }
    // Wheel notches turned during this step (sum; 0 when the wheel stayed still).
    float WheelNotches() const { return wheel_; }

    // The runtime's sample at the start of a step: applies the queued events in order.
    void Sample();

  private:
    enum class Kind { Press, Move, Release, Key, Wheel };
    struct Event {
        Kind kind;
        Vec2 position;
        int pointer;
        std::string key;
    };
    std::vector<Event> queue_;
    std::optional<int> activePointer_;
    bool pressed_ = false;
    bool down_ = false;
    bool released_ = false;
    Vec2 position_;
    Vec2 pressPosition_;
    float wheel_ = 0.0f;
    std::set<std::string, std::less<>> keys_;
};

}  // namespace bonbon::engine
