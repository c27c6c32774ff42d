#pragma once
// The purchase of one more boss run today: its price rises as the day's five buyable runs go
// (5, 5, 10, 10 and 15 coins). "Buy" spends the coins and the run, and arms the run's automatic
// start: the screen beneath (the boss dialog or the result window) starts it when it is back on
// top. Short of coins, the store opens above it; back on top it takes the coin counter again.
// "Exit" closes it.
//
// A scene dialog pushed by its layer name "BossCountBuyDialog" after SetEnterType; it is kept
// and reused, so everything it shows is set again in OnShow. Main thread only.

#include <string_view>

#include "engine/Object.h"
#include "ui/layers/Dialog.h"

namespace engine {
class Text;
}

namespace bubble {

class BossCountBuyDialog : public Dialog {
 public:
  static constexpr std::string_view PATH = "BossCountBuyDialog";
  /// The store entrance reported when the coins do not cover a run.
  static constexpr std::string_view kShopEntrance = "boss挑战次数金币不足";

  // --- set by the template ---
  engine::Handle<engine::Text> title, description, priceText;
  engine::Handle<engine::GameObject> spider;

  /// Coins asked for the run, set when the dialog shows.
  int price = 0;

  /// Who asks (always 1) and the buyable runs left at that moment; the caller then pushes the
  /// dialog by name.
  static void SetEnterType(int type, int buyCount);
  static int EnterType() { return enterType; }
  static int CanBuyCount() { return canBuyCount; }

  void OnShow() override;
  void OnTranslucentShow() override;
  void OnClick(engine::GameObject* go) override;

 private:
  void TakeCoinCounter();
  void Buy();

  static inline int enterType = 0;
  static inline int canBuyCount = 0;
};

}  // namespace bubble
