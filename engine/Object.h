#pragma once
// The base of everything the engine owns in its object tree (objects and components), and the
// weak handle through which everything else refers to them.

#include <cstdint>
#include <type_traits>

namespace engine {

class Object;

namespace detail {
/// Where handles find their objects: one slot per living object, in chunks that never move. A
/// deleted object's slot takes a new generation before it is reused, so the handles made from the
/// old object read null. Resolving a handle reads one slot; copying one copies two integers.
class HandleSlots {
 public:
  struct Slot {
    Object* target = nullptr;
    std::uint32_t generation = 0;
    std::uint32_t nextFree = 0;
  };
  static constexpr std::uint32_t kChunkBits = 12;
  static constexpr std::uint32_t kChunkSize = 1u << kChunkBits;
  static constexpr std::uint32_t kMaxChunks = 1u << 12;  // about 16.7 million objects at once

  /// A slot for a new object; index 0 is never given (it stands for "no object").
  static void Acquire(Object* object, std::uint32_t& index, std::uint32_t& generation);
  /// Frees the slot of a deleted object: handles to it read null from now on.
  static void Release(std::uint32_t index);

  static Object* Target(std::uint32_t index, std::uint32_t generation) {
    const Slot& s = chunks_[index >> kChunkBits][index & (kChunkSize - 1)];
    return s.generation == generation ? s.target : nullptr;
  }

 private:
  static inline Slot* chunks_[kMaxChunks] = {};
};
}  // namespace detail

class Object {
 public:
  Object() { detail::HandleSlots::Acquire(this, slot_, generation_); }
  virtual ~Object() { detail::HandleSlots::Release(slot_); }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  /// True once Destroy has been called on this object (or an ancestor, or a component's object);
  /// the object itself is deleted at the end of the frame, and handles read null from then on.
  bool IsDestroying() const { return destroying_ || (owner_ && owner_->destroying_); }

  /// Unique to this object for the life of the process (not reused after it is deleted).
  std::uint64_t id() const { return (static_cast<std::uint64_t>(generation_) << 32) | slot_; }

 protected:
  void MarkDestroying() { destroying_ = true; }

 private:
  friend class World;
  friend class GameObject;
  template <class T>
  friend class Handle;
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
  bool destroying_ = false;
  // A component's object, whose mark the component shares: destroying an object marks the objects
  // of its subtree, and their components read the mark from there without being written.
  const Object* owner_ = nullptr;
};

/// A weak reference to an engine object. Reads null once the object is deleted; never dangles.
/// Cheap to copy. Comparing two handles compares the objects they were made from.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) {  // NOLINT: implicit on purpose, like a pointer
    if (object) {
      const Object* o = static_cast<const Object*>(object);
      slot_ = o->slot_;
      generation_ = o->generation_;
    }
  }
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Handle(const Handle<U>& other) : Handle(other.get()) {}

  T* get() const { return slot_ ? static_cast<T*>(detail::HandleSlots::Target(slot_, generation_)) : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  /// True when the handle was made from an object that has since been deleted.
  bool expired() const { return slot_ && !detail::HandleSlots::Target(slot_, generation_); }
  void reset() { slot_ = generation_ = 0; }
  /// True when the handle was made from this living object: told from the object itself, without
  /// a look at its slot.
  bool MadeFrom(const Object& object) const { return slot_ == object.slot_ && generation_ == object.generation_; }

  friend bool operator==(const Handle& a, const Handle& b) {
    return a.slot_ == b.slot_ && a.generation_ == b.generation_;
  }

 private:
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

}  // namespace engine
