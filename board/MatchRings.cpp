/*
 * Flattens nested rings into one bubble list plus ring ends: sizes 2, 0, 3 give ends 2, 2, 5.
 */
#include "board/MatchRings.h"

namespace bubble {

MatchRings::MatchRings(const std::vector<std::vector<engine::Handle<Bubble>>>& rings) {
  // Counting first lets each block be allocated once.
  std::size_t count = 0;
  for (const auto& ring : rings) count += ring.size();
  Reserve(count, rings.size());
  for (const auto& ring : rings) {
    bubbles_.insert(bubbles_.end(), ring.begin(), ring.end());
    EndRing();
  }
}

}  // namespace bubble
