/*
 * Keeps delayed and repeating calls in one vector and runs the due ones from Run. Cancelling just
 * marks an entry, and Run erases the marked ones at its end, so a callback can cancel or add calls
 * during the pass. Entries are found again by their order number, because adding can move them.
 */
#include "engine/TimedCalls.h"

#include <algorithm>
#include <exception>

#include "engine/Log.h"

namespace engine {
namespace {
// Lets a call run in the frame that reaches its due time despite rounding in the summed times.
constexpr double kTimeEpsilon = 1e-9;
}

void TimedCalls::Add(const Component* owner, std::string name, double delay, double interval,
                     std::function<void()> fn) {
  // A negative delay counts as zero. The frame number recorded here holds even a zero delay back
  // until a later frame.
  calls_.push_back(Call{owner, std::move(name), time_.time + std::max(0.0, delay), interval, std::move(fn),
                        time_.frameCount, nextOrder_++});
}

void TimedCalls::Cancel(const Component* owner, const std::string& name) {
  for (auto& c : calls_)
    if (c.owner == owner && c.name == name) c.cancelled = true;
}

void TimedCalls::CancelAll(const Component* owner) {
  for (auto& c : calls_)
    if (c.owner == owner) c.cancelled = true;
}

bool TimedCalls::IsPending(const Component* owner, const std::string& name) const {
  return std::any_of(calls_.begin(), calls_.end(),
                     [&](const Call& c) { return !c.cancelled && c.owner == owner && c.name == name; });
}

bool TimedCalls::IsPending(const Component* owner) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) { return !c.cancelled && c.owner == owner; });
}

std::size_t TimedCalls::PendingCount() const {
  return static_cast<std::size_t>(std::count_if(calls_.begin(), calls_.end(), [](const Call& c) { return !c.cancelled; }));
}

void TimedCalls::Run() {
  // Pick what is due now; calls made while these run wait for a later frame.
  struct Due {
    double due;
    std::uint64_t order;
  };
  std::vector<Due> due;
  for (auto& c : calls_)
    if (!c.cancelled && c.frameMade < time_.frameCount && c.due <= time_.time + kTimeEpsilon)
      due.push_back({c.due, c.order});
  // Earliest due time first; equal times run in the order they were added.
  std::sort(due.begin(), due.end(), [](const Due& a, const Due& b) {
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });
  auto find = [this](std::uint64_t order) {
    return std::find_if(calls_.begin(), calls_.end(), [order](const Call& c) { return c.order == order; });
  };
  for (const Due& d : due) {
    auto it = find(d.order);
    // A callback earlier in this pass may have cancelled this one.
    if (it == calls_.end() || it->cancelled) continue;
    // Copies: the call may cancel or add calls, which moves the vector.
    std::function<void()> fn = it->fn;
    std::string name = it->name;
    if (it->interval > 0) {
      // Counts from the due time, not from now, so lateness does not add up: due at 1.0 with
      // interval 0.5 and run at 1.1, it is next due at 1.5. A call far behind catches up once per
      // frame.
      it->due += it->interval;
      it->frameMade = time_.frameCount;
    } else {
      // Marked before fn runs, so inside it the call is no longer pending and may be added again
      // under the same name.
      it->cancelled = true;
    }
    try {
      fn();
    } catch (const std::exception& e) {
      Log::Error("Timed call \"", name, "\" ended by an error: ", e.what());
      // Looked up afresh because fn may have moved the vector; an error thus ends a repeating call
      // too.
      if (auto again = find(d.order); again != calls_.end()) again->cancelled = true;
    }
  }
  std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
}

}  // namespace engine
