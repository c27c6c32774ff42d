#pragma once
// Delayed and repeated calls of one World, keyed by owner and name so they can be cancelled and
// queried. Owned by the World; game code uses Component::Invoke and its siblings.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/FrameTime.h"

namespace engine {

class Component;

class TimedCalls {
 public:
  explicit TimedCalls(const FrameTime& time) : time_(time) {}

  /// Schedules fn at now + delay; repeats every interval when interval > 0.
  void Add(const Component* owner, std::string name, double delay, double interval, std::function<void()> fn);
  void Cancel(const Component* owner, const std::string& name);
  void CancelAll(const Component* owner);
  bool IsPending(const Component* owner, const std::string& name) const;
  bool IsPending(const Component* owner) const;
  std::size_t PendingCount() const;

  /// Runs every call that is due, in the order of their due times (then of scheduling).
  /// A call never runs in the frame it was scheduled in; a throwing call is logged and dropped.
  void Run();

 private:
  struct Call {
    const Component* owner;
    std::string name;
    double due;
    double interval;
    std::function<void()> fn;
    std::uint64_t frameMade;
    std::uint64_t order;
    bool cancelled = false;
  };
  const FrameTime& time_;
  std::vector<Call> calls_;
  std::uint64_t nextOrder_ = 0;
};

}  // namespace engine
