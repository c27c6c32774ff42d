#pragma once
// The timed offer on the level map. Each refresh of the map asks the offers which one is current
// and keeps it in the data hub (GameData::currentActivityID); while one runs, a button with the
// offer's name and the time left of its window opens DiscountDialog, which also shows by itself
// at the first refresh after each start of the app ("need_show_activity").
// interim: that first show is pushed by this entry until the map's pop-up queue takes it.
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
  /// Refreshes the current offer (and shows its dialog once per start); true while one runs.
  bool Visible() const override;
  std::string Caption() const override;
  void OnTap(MapLayer& map) override;

  /// Pushes the discount dialog; false when the scene holds none.
  static bool ShowDialog();
};

}  // namespace bubble
