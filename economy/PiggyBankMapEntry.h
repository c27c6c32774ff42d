#pragma once
// The map's piggy button: a level-map entry that opens the piggy bank, or, while the bank is
// still locked, the notice that says how it unlocks (PiggyBankDialog::ShowFromMap). It always
// shows.
//
// Registered on the map by the composition root. Main thread only.

#include <string>

#include "map/MapEntry.h"

namespace bubble {

class PiggyBankMapEntry : public MapEntry {
 public:
  static constexpr const char* kName = "PiggyButton";

  std::string Name() const override { return kName; }
  bool Visible() const override { return true; }
  std::string Caption() const override;
  void OnTap(MapLayer& map) override;
};

}  // namespace bubble
