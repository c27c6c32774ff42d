#pragma once
// Makes the boss event's screens known to object templates by name, with their template fields
// ("BossChallengeDialog", "BossEndWindow", "BossCountBuyDialog", "NoBossTipDialog",
// "BossRankingRewardDialog", "BossRankListPanel"), and makes its scene dialogs (the result
// window and the purchase dialog, pushed by name) layers of the stack.

#include <array>
#include <string_view>

namespace bubble {

class LayerManager;

class BossComponents {
 public:
  /// The boss dialogs the game scene holds from the start and pushes by name.
  static constexpr std::array<std::string_view, 2> kSceneDialogs = {"BossEndWindow", "BossCountBuyDialog"};

  /// Registers the classes under their names; calling it again changes nothing.
  static void Register();
  /// Makes each scene dialog from its template, inactive and known to the stack. Throws the
  /// resource error of a missing template.
  static void AddSceneDialogs(LayerManager& manager);
};

}  // namespace bubble
