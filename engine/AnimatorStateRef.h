#pragma once
// A state of an animator found by name once and played after without the look-up: for the few
// states a part plays on every shot or landing. It is looked up again only when the animator
// took another controller since, or when another animator is given.

#include <cstdint>
#include <string_view>

namespace engine {

class Animator;
struct AnimatorState;

class AnimatorStateRef {
 public:
  /// The name must outlive the reference (a literal).
  constexpr explicit AnimatorStateRef(std::string_view name) : name_(name) {}

  /// Animator::PlayIfPresent of the state on `animator`; false for a null animator.
  bool PlayIfPresent(Animator* animator, float normalizedTime = 0.f);
  /// Looks the state up in the animator's controller now rather than on its first play
  /// (at set-up); whether the controller has it.
  bool Find(Animator* animator);

 private:
  std::string_view name_;
  std::uint64_t controllerSerial_ = 0;    // of the controller it was looked up in; 0: none yet
  const AnimatorState* state_ = nullptr;  // null: that controller has no such state
};

}  // namespace engine
