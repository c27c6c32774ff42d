#pragma once
// The easing curves by name: "linear", "sin N", "ease-in N", "ease-out N", "ease-in-out N"
// (name, a blank, a number). Each distinct text makes its curve once; the curve is shared by
// every animation that names it, for the life of the process.
//
// A missing number reads as 0 ("ease-in" alone jumps to the end value at once); an unknown name,
// or a text that starts with a blank, gives the default curve "ease-in-out 2". Main thread only.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "ui/animation/Interpolator.h"

namespace bubble {

class InterpolatorFactory {
 public:
  static constexpr std::string_view DEFAULT = "ease-in-out 2";
  static constexpr std::string_view LINEAR = "linear";
  static constexpr std::string_view EASE_IN = "ease-in";
  static constexpr std::string_view EASE_OUT = "ease-out";
  static constexpr std::string_view EASE_IN_OUT = "ease-in-out";
  static constexpr std::string_view SIN = "sin";
  static constexpr char SPLIT_CHARS = ' ';

  /// The curve of a text; an empty text gives the shared default curve (never cached by text).
  static std::shared_ptr<const Interpolator> Get(std::string_view str);
  /// The one default curve, ease-in-out with power 2.
  static const std::shared_ptr<const Interpolator>& DefaultInterpolator();

 private:
  static std::shared_ptr<const Interpolator> Make(std::string_view str);
  static std::map<std::string, std::shared_ptr<const Interpolator>, std::less<>>& Cache();
};

}  // namespace bubble
