#pragma once
// The timed offer on the level map. Each refresh of the map asks the offers which one is current
// and keeps it in the data hub (GameData::currentActivityID); while one runs, a button with the
// offer's name and the time left of its window opens DiscountDialog (which the map's pop-up queue
// also shows by itself once per start of the app).
//
// Owned by the map's entry list. Main thread only.

#include <string>

#include "events/CountdownMapEntry.h"

namespace bubble {

class TimedOfferMapEntry : public CountdownMapEntry {
 public:
  static constexpr const char* kName = "TimedOffer";
  static constexpr const char* kTitleKey = "Discount_Title";

  std::string Name() const override { return kName; }
  /// Refreshes the current offer; true while one runs.
  bool Visible() const override;
  std::string Caption() const override;
  void OnTap(MapLayer& map) override;

  /// Pushes the discount dialog; false when the scene holds none.
  static bool ShowDialog();
};

}  // namespace bubble
