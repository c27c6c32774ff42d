#pragma once
// The cash-reward feature on the level map, while its gate is open: a button with the cached
// cash balance that opens the SDK's detail page (or, while the SDK is not ready, the
// "Wagmoor_loading" notice), and the currency symbol as a mark on the levels that carry a cash
// reward not yet collected.
// interim: shown on the paged level list through MapEntry; the map's hub with its cash corner,
// count-up and node icons takes these over when the map is rebuilt.

#include <string>

#include "map/MapEntry.h"

namespace bubble {

class WagmoorMapEntry : public MapEntry {
 public:
  static constexpr const char* kName = "WagmoorCash";
  /// Seconds the loading notice stays on the map.
  static constexpr double kNoticeSeconds = 2.0;

  std::string Name() const override { return kName; }
  bool Visible() const override;
  std::string Caption() const override;
  void OnTap(MapLayer& map) override;
  std::string LevelMark(int order) const override;
};

}  // namespace bubble
