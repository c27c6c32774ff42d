#pragma once
// A state of an animator named once and found once: Animator::PlayIfPresent plays it after
// without a look-up by name, and looks it up again only when the animator took another controller
// since, or when the reference is played on another animator. For the few states a part plays
// on every shot or landing.

#include <cstdint>
#include <string_view>

namespace engine {

class Animator;
struct AnimatorState;

class AnimatorStateRef {
 public:
  /// The name must outlive the reference (a literal).
  constexpr explicit AnimatorStateRef(std::string_view name) : name_(name) {}
  std::string_view name() const { return name_; }

 private:
  friend class Animator;
  std::string_view name_;
  std::uint64_t controllerSerial_ = 0;    // of the controller it was looked up in; 0: none yet
  const AnimatorState* state_ = nullptr;  // null: that controller has no such state
};

}  // namespace engine
