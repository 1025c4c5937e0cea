// Checked handles: an index with a generation, handed out by a HandleTable, so that code holding
// an object across a frame, a wait or a callback finds it absent once it is destroyed, instead of
// touching freed memory. The table maps handles to raw pointers; it owns nothing. Scene objects
// and nodes are given out this way by the runtime (SceneObject.h, Node.h).
//
// A handle keeps the table's slot array alive (shared), so a handle that outlives its runtime
// reads as absent rather than dangling.
#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

namespace bonbon::engine {

namespace detail {

struct HandleSlot {
    void* object = nullptr;
    uint32_t generation = 1;
};

struct HandleSlots {
    std::vector<HandleSlot> slots;
    std::vector<uint32_t> freeList;
};

}  // namespace detail

template <class T>
class Handle {
  public:
    Handle() = default;

    // A handle of a derived type converts to one of its base.
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(
        const Handle<U>& other)  // NOLINT: implicit like a pointer upcast
        : slots_(other.slots_), index_(other.index_), generation_(other.generation_) {}

    // The object, or nullptr when it was destroyed (or the handle is empty).
    // The table's slots only ever grow, so the index of a handle it gave out is always in range.
    T* Get() const {
        if (!slots_) return nullptr;
        const auto& slot = slots_->slots[index_];
        if (slot.generation != generation_ || !slot.object) return nullptr;
        return static_cast<T*>(slot.object);
    }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    // Same slot and generation of the same table (an empty handle equals only another empty one).
    friend bool operator==(const Handle& a, const Handle& b) {
        return a.slots_ == b.slots_ && a.index_ == b.index_ && a.generation_ == b.generation_;
    }

    uint32_t Index() const { return index_; }

    // Converts to a handle of a derived type the caller knows the object has (no check).
    template <class U>
    Handle<U> StaticCast() const {
        Handle<U> out;
        out.slots_ = slots_;
        out.index_ = index_;
        out.generation_ = generation_;
        return out;
    }

  private:
    template <class>
    friend class Handle;
    template <class>
    friend class HandleTable;

    std::shared_ptr<detail::HandleSlots> slots_;
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

// Hands out handles for objects of type T (or derived); a removed slot is reused with a new
// generation, so old handles to it read as absent.
template <class T>
class HandleTable {
  public:
    HandleTable() : slots_(std::make_shared<detail::HandleSlots>()) {}
    ~HandleTable() {
        for (auto& slot : slots_->slots) {
            slot.object = nullptr;
            ++slot.generation;
        }
    }
    HandleTable(const HandleTable&) = delete;
    HandleTable& operator=(const HandleTable&) = delete;

    // Registers `object` and returns its handle.
    template <class U>
    Handle<U> Add(U* object) {
        uint32_t index;
        if (!slots_->freeList.empty()) {
            index = slots_->freeList.back();
            slots_->freeList.pop_back();
        } else {
            index = static_cast<uint32_t>(slots_->slots.size());
            slots_->slots.emplace_back();
        }
        auto& slot = slots_->slots[index];
        slot.object = static_cast<T*>(object);
        Handle<U> handle;
        handle.slots_ = slots_;
        handle.index_ = index;
        handle.generation_ = slot.generation;
        return handle;
    }

    // Makes every handle to this slot absent and frees the slot for reuse.
    void Remove(const Handle<T>& handle) {
        if (handle.slots_ != slots_ || !handle.Get()) return;
        auto& slot = slots_->slots[handle.index_];
        slot.object = nullptr;
        ++slot.generation;
        slots_->freeList.push_back(handle.index_);
    }

    // Number of live entries.
    size_t Size() const { return slots_->slots.size() - slots_->freeList.size(); }

  private:
    std::shared_ptr<detail::HandleSlots> slots_;
};

}  // namespace bonbon::engine
