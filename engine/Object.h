#pragma once
// The base of everything the engine owns in its object tree (objects and components), and the
// weak handle through which everything else refers to them.

#include <memory>

namespace engine {

class Object;

namespace detail {
/// Shared between an object and every handle to it; cleared when the object is deleted.
struct Anchor {
  Object* target = nullptr;
};
}  // namespace detail

class Object {
 public:
  Object() : anchor_(std::make_shared<detail::Anchor>(detail::Anchor{this})) {}
  virtual ~Object() { anchor_->target = nullptr; }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  /// True once Destroy has been called on this object (or an ancestor); the object itself is
  /// deleted at the end of the frame, and handles read null from then on.
  bool IsDestroying() const { return destroying_; }

  const std::shared_ptr<detail::Anchor>& anchor() const { return anchor_; }

 protected:
  void MarkDestroying() { destroying_ = true; }

 private:
  friend class World;
  std::shared_ptr<detail::Anchor> anchor_;
  bool destroying_ = false;
};

/// A weak reference to an engine object. Reads null once the object is deleted; never dangles.
/// Cheap to copy. Comparing two handles compares the objects they were made from.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) {  // NOLINT: implicit on purpose, like a pointer
    if (object) anchor_ = static_cast<const Object*>(object)->anchor();
  }
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Handle(const Handle<U>& other) : Handle(other.get()) {}

  T* get() const { return anchor_ && anchor_->target ? static_cast<T*>(anchor_->target) : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  /// True when the handle was made from an object that has since been deleted.
  bool expired() const { return anchor_ && !anchor_->target; }
  void reset() { anchor_.reset(); }

  friend bool operator==(const Handle& a, const Handle& b) { return a.anchor_ == b.anchor_; }

 private:
  std::shared_ptr<detail::Anchor> anchor_;
};

}  // namespace engine
