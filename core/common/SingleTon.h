#pragma once
// The lazily made singleton base: `class Analytics : public SingleTon<Analytics>`. Instance() is
// safe from any thread; the instance is made at most once.

#include <atomic>
#include <memory>
#include <mutex>

namespace bubble {

template <class T>
class SingleTon {
 public:
  static T& Instance() {
    if (T* made = instance_.load(std::memory_order_acquire)) return *made;
    std::lock_guard lock(lock_);
    if (!owner_) {
      owner_.reset(new T());
      instance_.store(owner_.get(), std::memory_order_release);
    }
    return *owner_;
  }

 protected:
  SingleTon() = default;

 private:
  static inline std::atomic<T*> instance_{nullptr};
  static inline std::unique_ptr<T> owner_;
  static inline std::mutex lock_;
};

}  // namespace bubble
