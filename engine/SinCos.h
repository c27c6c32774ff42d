#pragma once
// Sines and cosines of many angles in one pass, the very floats std::sin and std::cos give.
//
// Where the processor and the C library allow, the pass evaluates them itself, several at a time,
// with the C library's own method (the same reduction, polynomials and roundings), so the result
// stays bit for bit what the library's calls give; it checks that against the library on a set of
// angles the first time it runs, and calls the library instead wherever that check fails, where
// the processor lacks the means, and for angles outside what it evaluates (|angle| >= 120,
// infinities and NaN).

#include <span>

namespace engine {

/// Writes sines[i] = std::sin(angles[i]) and cosines[i] = std::cos(angles[i]) (radians) for each
/// angle. Both outputs must be at least as long as `angles`; neither may overlap it.
void SinCos(std::span<const float> angles, std::span<float> sines, std::span<float> cosines);

/// Whether SinCos evaluates angles itself on this machine (false: it calls the C library for each).
bool SinCosEvaluatesItself();

}  // namespace engine
