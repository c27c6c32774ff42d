/*
 * Computes tween progress from closed formulas and looks curves up by name. Evaluate settles both
 * ends before choosing a formula, so the formulas only see shares strictly between 0 and 1.
 */
#include "engine/Easing.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>

#include "engine/Math.h"

namespace engine {
namespace {

// Overshoot of the back curves (about 10 % past the end).
constexpr float kBackOvershoot = 1.70158f;
// The larger constant, about 2.59, makes up for each half having half the height, so the in-out
// curve also overshoots by about 10 %.
constexpr float kBackOvershootInOut = kBackOvershoot * 1.525f;
// Elastic curves: one period is a third of the tween, the in-out one 0.45 of it.
constexpr float kElasticPeriod = 2.f * kPi / 3.f;
constexpr float kElasticPeriodInOut = 2.f * kPi / 4.5f;

}  // namespace

float Easing::Evaluate(Ease ease, float t) {
  t = std::clamp(t, 0.f, 1.f);
  // The exponential formulas miss the ends: InExpo would give 2^-10, about 0.001, at 0, and
  // OutExpo about 0.999 at 1.
  if (t == 0.f) return 0.f;
  if (t == 1.f) return 1.f;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1.f - (1.f - t) * (1.f - t);
    // Both halves of an in-out curve must meet at 0.5; here 2 * 0.25 = 0.5.
    case Ease::InOutQuad: return t < 0.5f ? 2.f * t * t : 1.f - std::pow(-2.f * t + 2.f, 2.f) / 2.f;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1.f - std::pow(1.f - t, 3.f);
    case Ease::InOutCubic: return t < 0.5f ? 4.f * t * t * t : 1.f - std::pow(-2.f * t + 2.f, 3.f) / 2.f;
    case Ease::InSine: return 1.f - std::cos(t * kPi / 2.f);
    case Ease::OutSine: return std::sin(t * kPi / 2.f);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1.f) / 2.f;
    case Ease::InExpo: return std::pow(2.f, 10.f * t - 10.f);
    case Ease::OutExpo: return 1.f - std::pow(2.f, -10.f * t);
    case Ease::InOutExpo:
      return t < 0.5f ? std::pow(2.f, 20.f * t - 10.f) / 2.f : (2.f - std::pow(2.f, -20.f * t + 10.f)) / 2.f;
    // Goes below 0 first: at t = 0.5 it gives about -0.088.
    case Ease::InBack: return (kBackOvershoot + 1.f) * t * t * t - kBackOvershoot * t * t;
    case Ease::OutBack: {
      // u runs from -1 to 0, which mirrors InBack: t = 0.5 gives about 1.088.
      float u = t - 1.f;
      return 1.f + (kBackOvershoot + 1.f) * u * u * u + kBackOvershoot * u * u;
    }
    case Ease::InOutBack: {
      const float c = kBackOvershootInOut;
      return t < 0.5f ? (std::pow(2.f * t, 2.f) * ((c + 1.f) * 2.f * t - c)) / 2.f
                      : (std::pow(2.f * t - 2.f, 2.f) * ((c + 1.f) * (t * 2.f - 2.f) + c) + 2.f) / 2.f;
    }
    case Ease::InElastic:
      // The phase offset makes the sine -1 at t = 1, so the curve arrives at 1.
      return -std::pow(2.f, 10.f * t - 10.f) * std::sin((t * 10.f - 10.75f) * kElasticPeriod);
    case Ease::OutElastic:
      return std::pow(2.f, -10.f * t) * std::sin((t * 10.f - 0.75f) * kElasticPeriod) + 1.f;
    case Ease::InOutElastic:
      // At t = 0.5 the sine is -1 and both branches give 0.5, so there is no jump.
      return t < 0.5f ? -(std::pow(2.f, 20.f * t - 10.f) * std::sin((20.f * t - 11.125f) * kElasticPeriodInOut)) / 2.f
                      : (std::pow(2.f, -20.f * t + 10.f) * std::sin((20.f * t - 11.125f) * kElasticPeriodInOut)) / 2.f + 1.f;
  }
  // Reached only by a value outside the enumerators, which then acts as linear.
  return t;
}

std::optional<Ease> Easing::FromName(std::string_view name) {
  // Keys must be lower case without separators, as the lookup key is. Keep the size equal to the
  // entries: a spare slot would have an empty name and match an empty key.
  static constexpr std::array<std::pair<std::string_view, Ease>, 19> kNames{{
      {"linear", Ease::Linear},
      {"inquad", Ease::InQuad}, {"outquad", Ease::OutQuad}, {"inoutquad", Ease::InOutQuad},
      {"incubic", Ease::InCubic}, {"outcubic", Ease::OutCubic}, {"inoutcubic", Ease::InOutCubic},
      {"insine", Ease::InSine}, {"outsine", Ease::OutSine}, {"inoutsine", Ease::InOutSine},
      {"inexpo", Ease::InExpo}, {"outexpo", Ease::OutExpo}, {"inoutexpo", Ease::InOutExpo},
      {"inback", Ease::InBack}, {"outback", Ease::OutBack}, {"inoutback", Ease::InOutBack},
      {"inelastic", Ease::InElastic}, {"outelastic", Ease::OutElastic}, {"inoutelastic", Ease::InOutElastic},
  }};
  std::string key;
  for (char ch : name)
    if (ch != '-' && ch != '_' && ch != ' ') key += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  // "Ease-In_Out Quad" becomes "easeinoutquad", then "inoutquad". A bare "ease" is left whole and
  // matches nothing.
  if (key.starts_with("ease") && key != "ease") key.erase(0, 4);
  for (auto& [n, e] : kNames)
    if (n == key) return e;
  return std::nullopt;
}

}  // namespace engine
