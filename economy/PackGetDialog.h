#pragma once
// The pack-received dialog: shows what a pack or a reward gave (coins, bombs, beams, hammers and
// a money text, each row shown only when it holds something) after the caller has granted it;
// it grants nothing itself. Coins make the coin effect play 0.3 s after it opens.
//
// Made from "Layers/Prefab/Dialogs/PackGetDialog" by Show, destroyed when it closes.
// Main thread only.

#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "ui/layers/Dialog.h"

namespace engine {
class Text;
}

namespace bubble {

class PackGetDialog : public Dialog {
 public:
  static constexpr std::string_view PATH = "PackGetDialog";
  /// What a call without rewards shows: the starter pack.
  static inline const std::vector<int> kDefaultRewards{200, 2, 2};
  /// Seconds from the dialog opening to the coin effect.
  static constexpr double kCoinEffectDelaySeconds = 0.3;

  // --- set in the template; each value text sits in a row object (its parent) ---
  engine::Handle<engine::GameObject> coinEffect;
  engine::Handle<engine::Text> coinText, bombText, beamText, hammerText, moneyText, okText;

  /// Opens the dialog with {coins, bombs, beams} or {coins, bombs, beams, hammers} (empty: the
  /// starter pack) and an optional money text first in `rewardStr`. Null (logged) without a
  /// layer stack.
  static PackGetDialog* Show(const std::vector<int>& rewards = {}, const std::vector<std::string>& rewardStr = {});

  void ShowReward(const std::vector<int>& rewards, const std::vector<std::string>& rewardStr);
  /// ShowEffect after kCoinEffectDelaySeconds.
  void ShowEffectDelay();
  /// The coin effect on and the sound "gold_collect".
  void ShowEffect();
  /// "btn_close" and "btn_ok" close; any accepted press stops the coin effect.
  void OnClick(engine::GameObject* go) override;
};

}  // namespace bubble
