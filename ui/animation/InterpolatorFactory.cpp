/*
 * Turns a curve text into a shared, unchanging curve object. Get looks the whole text up in a
 * process-wide cache and calls Make only on a miss. Make reports no error, so a misspelt curve
 * name shows only as different motion.
 */
#include "ui/animation/InterpolatorFactory.h"

#include "ui/animation/AnimationNumbers.h"
#include "ui/animation/EaseInInterpolator.h"
#include "ui/animation/EaseInOutInterpolator.h"
#include "ui/animation/EaseOutInterpolator.h"
#include "ui/animation/LinearInterpolator.h"
#include "ui/animation/SinInterpolator.h"

namespace bubble {
namespace {
constexpr float kDefaultPower = 2.f;
}  // namespace

const std::shared_ptr<const Interpolator>& InterpolatorFactory::DefaultInterpolator() {
  static const std::shared_ptr<const Interpolator> sDefaultInterpolator =
      std::make_shared<EaseInOutInterpolator>(kDefaultPower);
  return sDefaultInterpolator;
}

std::map<std::string, std::shared_ptr<const Interpolator>, std::less<>>& InterpolatorFactory::Cache() {
  static std::map<std::string, std::shared_ptr<const Interpolator>, std::less<>> sInterpolators;
  return sInterpolators;
}

std::shared_ptr<const Interpolator> InterpolatorFactory::Get(std::string_view str) {
  if (str.empty()) return DefaultInterpolator();
  auto& cache = Cache();
  // Keys are the exact texts, so "sin 1" and "sin 1.0" hold separate curves. The transparent
  // std::less<> lets a string_view be looked up without building a string.
  if (auto it = cache.find(str); it != cache.end()) return it->second;
  auto made = Make(str);
  // Unknown names are cached as well, each entry pointing to the one default curve.
  cache.emplace(std::string(str), made);
  return made;
}

std::shared_ptr<const Interpolator> InterpolatorFactory::Make(std::string_view str) {
  // Only the first two blank-separated parts count; two blanks in a row leave an empty number.
  std::size_t blank = str.find(SPLIT_CHARS);
  // Without a blank the position is npos, and substr then takes the whole text.
  std::string_view kind = str.substr(0, blank);
  float number = 0.f;
  if (blank != std::string_view::npos) {
    std::string_view rest = str.substr(blank + 1);
    // "ease-in 3 x" reads 3; a number that does not read leaves the 0 in place.
    if (auto value = AnimationNumbers::ReadDecimal(rest.substr(0, rest.find(SPLIT_CHARS)))) number = *value;
  }
  if (kind == LINEAR) return std::make_shared<LinearInterpolator>();
  if (kind == SIN) return std::make_shared<SinInterpolator>(number);
  if (kind == EASE_IN) return std::make_shared<EaseInInterpolator>(number);
  if (kind == EASE_OUT) return std::make_shared<EaseOutInterpolator>(number);
  if (kind == EASE_IN_OUT) return std::make_shared<EaseInOutInterpolator>(number);
  return DefaultInterpolator();
}

}  // namespace bubble
