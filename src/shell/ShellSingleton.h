// ShellSingleton: the one-per-run instance of a shell manager (scenes, panels, windows), made on
// first use and dropped by Reset() so a new run or a test starts afresh. A manager derives from
// ShellSingleton<itself> and befriends it to keep its constructor private. Leaves everything the
// manager does to the manager.
#pragma once

#include <memory>

namespace bonbon {

template <typename T>
class ShellSingleton {
  public:
    static T& Instance() {
        auto& slot = Slot();
        if (!slot) slot.reset(new T());
        return *slot;
    }
    static void Reset() { Slot().reset(); }

  private:
    static std::unique_ptr<T>& Slot() {
        static std::unique_ptr<T> instance;
        return instance;
    }
};

}  // namespace bonbon
