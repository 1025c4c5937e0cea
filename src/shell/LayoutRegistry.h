// Which class a layout path creates. Panels ("UIPanelType" paths) and screen windows
// ("Prefabs/UI/..." paths) are both loaded by path; every class registers a creator under its
// path (the shell's own in RegisterShellLayouts, the map, play and rewards folders theirs). A
// path with no creator is a layout that fails to load. Owns only the path-to-creator tables;
// the panel and window managers decide when to create.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/Runtime.h"

namespace bonbon {

// `T` is the base class of the layouts (BasePanel, BaseUI).
template <class T>
class LayoutRegistry {
  public:
    // Spawns the object in `runtime` and returns it (its nodes are built by the manager).
    using Creator = std::function<T&(engine::Runtime& runtime)>;

    // Registers (or replaces) the creator of the layout `path`.
    static void Register(std::string path, Creator creator) {
        Creators()[std::move(path)] = std::move(creator);
    }
    template <class Derived>
    static void Register(std::string path) {
        Register(std::move(path), [](engine::Runtime& rt) -> T& { return rt.Spawn<Derived>(); });
    }

    // A fresh object for the layout `path`, or nullptr when no creator is registered.
    static T* Create(std::string_view path, engine::Runtime& runtime) {
        auto it = Creators().find(path);
        if (it == Creators().end() || !it->second) return nullptr;
        return &it->second(runtime);
    }

  private:
    static std::map<std::string, Creator, std::less<>>& Creators() {
        static std::map<std::string, Creator, std::less<>> creators;
        return creators;
    }
};

}  // namespace bonbon
