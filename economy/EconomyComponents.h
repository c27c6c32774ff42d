#pragma once
// Makes the economy's dialogs known to object templates by name, with their template fields:
// "RewardDialog" and "ADCoinDialog". Call Register once before the first such template is made;
// later calls change nothing.

namespace bubble {

class EconomyComponents {
 public:
  /// Registers the classes under their names; idempotent.
  static void Register();
};

}  // namespace bubble
