#pragma once
// Makes the store, its dialogs, the coin and donut counters, the win-screen offer, the reward
// dialog, the free-coin offer and the piggy bank's dialogs known to object templates by name, with
// their template fields, and makes the store and the piggy bank layers of the scene so that they
// can be pushed by name.

#include <array>
#include <string_view>

namespace bubble {

class LayerManager;

class EconomyComponents {
 public:
  /// The economy's dialogs the game scene holds from the start and pushes by name.
  static constexpr std::array<std::string_view, 2> kSceneDialogs = {"StoreDialog", "PiggyBankDialog"};

  /// Registers the classes under their names; calling it again changes nothing.
  static void Register();
  /// Makes each scene dialog from its template, inactive and known to the stack. Throws the
  /// resource error of a missing template.
  static void AddSceneDialogs(LayerManager& manager);
};

}  // namespace bubble
