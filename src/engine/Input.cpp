/*
 * Collects raw events in arrival order and folds them, at each Sample, into the state the getters
 * read. Queueing changes none of that state; Sample resets the per-step values and carries the
 * finger, its position and its held state over from the step before.
 */
#include "engine/Input.h"

namespace bonbon::engine {

void Input::Press(Vec2 position, int pointer) {
    queue_.push_back({Kind::Press, position, pointer, {}});
}

void Input::Move(Vec2 position, int pointer) {
    queue_.push_back({Kind::Move, position, pointer, {}});
}

void Input::Release(Vec2 position, int pointer) {
    queue_.push_back({Kind::Release, position, pointer, {}});
}

void Input::PressKey(std::string_view key) {
    queue_.push_back({Kind::Key, {}, 0, std::string(key)});
}

void Input::Wheel(float notches) {
    queue_.push_back({Kind::Wheel, {0.0f, notches}, 0, {}});
}

void Input::Sample() {
    wheel_ = 0.0f;
    pressed_ = false;
    released_ = false;
    keys_.clear();
    bool moved = false;  // the active finger moved in this sample
    size_t used = 0;
    for (; used < queue_.size(); ++used) {
        const Event& event = queue_[used];
        switch (event.kind) {
            case Kind::Key:
                keys_.insert(event.key);
                break;
            case Kind::Wheel:
                wheel_ += event.position.y;
                break;
            case Kind::Press:
                // Leaves the switch, not the loop: the press is dropped and the events after it
                // are still read.
                if (activePointer_) break;  // a second finger while the first is down
                activePointer_ = event.pointer;
                pressed_ = true;
                down_ = true;
                position_ = event.position;
                pressPosition_ = event.position;
                break;
            case Kind::Move:
                // An empty activePointer_ equals no id, so moves with no finger down are ignored
                // too.
                if (activePointer_ != event.pointer) break;
                position_ = event.position;
                moved = true;
                break;
            case Kind::Release:
                if (activePointer_ != event.pointer) break;
                if (moved) {
                    // With Press, Move, Release queued, used is 2 here: the first two are erased
                    // and Release stays in front. The next Sample starts with moved false and
                    // takes it.
                    queue_.erase(queue_.begin(), queue_.begin() + static_cast<long>(used));
                    return;  // the lift, and all after it, in the next step
                }
                activePointer_.reset();
                released_ = true;
                down_ = false;
                position_ = event.position;
                break;
        }
    }
    queue_.clear();
}

}  // namespace bonbon::engine
