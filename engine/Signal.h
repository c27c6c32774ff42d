#pragma once
// A list of listeners called together, as interface events (click, value changed) use it.
//
// Listeners are copied before a call, so a listener may add or remove listeners (its own
// included) while the signal runs; the change takes effect on the next Invoke. An exception
// thrown by a listener is logged and the remaining listeners still run.

#include <exception>
#include <functional>
#include <utility>
#include <vector>

#include "engine/Log.h"

namespace engine {

template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  /// Adds a listener; returns an id for RemoveListener.
  int AddListener(Listener listener) {
    listeners_.push_back({nextId_, std::move(listener)});
    return nextId_++;
  }
  void RemoveListener(int id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
  }
  void RemoveAllListeners() { listeners_.clear(); }
  int listenerCount() const { return static_cast<int>(listeners_.size()); }

  /// Calls every listener in the order they were added.
  void Invoke(Args... args) const {
    std::vector<Entry> snapshot = listeners_;
    for (auto& e : snapshot) {
      try {
        e.fn(args...);
      } catch (const std::exception& ex) {
        Log::Error("Exception in event listener: ", ex.what());
      }
    }
  }

 private:
  struct Entry {
    int id;
    Listener fn;
  };
  std::vector<Entry> listeners_;
  int nextId_ = 1;
};

}  // namespace engine
