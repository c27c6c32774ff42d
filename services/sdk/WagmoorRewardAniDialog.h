#pragma once
// The treasure that shows a cash or coin reward of the cash-reward SDK and closes itself.
//
//   type 2 (coins): the treasure opens ("TresaureOpen2") with the coins in it, the balance badge
//                   hidden; it closes after 3 s.
//   type 1 (cash):  the treasure opens ("TresaureOpen1") with the symbol and amount; the badge
//                   shows the balance before the reward (cached cash minus the reward); at 1.5 s
//                   the description ("Wagmoor_Dollar") and the amount label appear; at 3 s the
//                   badge shows the cached cash; it closes after 4 s.
// The timed close closes this dialog wherever it stands on the stack (never a layer pushed
// above it), waiting while the stack is in a transition; a dialog closed earlier by someone
// else is left alone. Show refuses other types (logged): such a dialog would never close.
//
// Made at run time from its template "Layers/Prefab/Dialogs/WagmoorRewardAniDialog" and destroyed
// when it closes. Main thread only.

#include <functional>
#include <string>
#include <string_view>

#include "engine/Object.h"
#include "ui/layers/Dialog.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace bubble {

class WagmoorRewardAniDialog : public Dialog {
 public:
  static constexpr std::string_view PATH = "WagmoorRewardAniDialog";
  static constexpr int kTypeCash = 1;
  static constexpr int kTypeCoin = 2;
  static constexpr double kRevealSeconds = 1.5;
  static constexpr double kBalanceSeconds = 3.0;
  static constexpr double kCoinCloseSeconds = 3.0;
  static constexpr double kCashCloseSeconds = 4.0;
  static constexpr const char* kCashAnimation = "TresaureOpen1";
  static constexpr const char* kCoinAnimation = "TresaureOpen2";

  /// Pushes the treasure, stores the reward and starts its timeline at once when the push showed
  /// it, else (a push waiting for a running transition) when it shows. `rewardText` is the amount, a decimal number; anything
  /// else is logged and shown as no amount. Null for a type other than 1 or 2 (logged) or when
  /// the dialog cannot be made.
  static WagmoorRewardAniDialog* Show(int rewardType, const std::string& rewardText);

  // --- set in the template ---
  engine::Handle<engine::GameObject> MoneyIcon;
  engine::Handle<engine::Text> MoneyTextInMoneyIcon, MoneyTextInTreasure, CoinTextInTreasure;
  /// The treasure the open animations play on.
  engine::Handle<engine::GameObject> Treasure;
  engine::Handle<engine::Text> Des, DollarText;

  int RewardType = 0;
  std::string RewardText;
  /// Runs once, when the dialog shows.
  std::function<void()> OnShowAction;

  void OnShow() override;

 private:
  engine::Routine AfterShow();
  engine::Routine CloseAfter(double seconds);
  void ShowCoins();
  void ShowCash();
  /// The reward as a number; 0 (logged) when its text is none.
  double RewardAmount() const;
  std::string ShownAmount() const;
};

}  // namespace bubble
