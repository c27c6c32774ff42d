#pragma once
// The adders of the stored booster stock outside a level: bombs ("bomb_count") and beams
// ("beam_count") granted by packs, rewards and events when no level runs. While a level runs the
// launcher owns the stock and grants go through Emitter::SetSpecialBubbleCount instead.
//
// Static and stateless; each adder writes through Prefs at once, so the key's change listeners
// run inside the call. Main thread only.

namespace bubble {

class SpecialBubbleHelper {
 public:
  /// "bomb_count" += addCount (the stored value, 0 when absent; the sum saturates).
  static void AddBombCount(int addCount);
  /// "beam_count" += addCount.
  static void AddBeamCount(int addCount);
};

}  // namespace bubble
