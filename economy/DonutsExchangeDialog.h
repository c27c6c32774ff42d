#pragma once
// The donut exchange: turns coins into donuts at `rate` donuts per coin, at most kMaxCoins coins
// at a time, never letting the donut balance pass PrefsHelper::MaxDonuts. "Add" and "Minus"
// choose the coins, "OK" pays and closes, "Close" closes. Nothing is stored before "OK".
//
// A dialog made from "Layers/Prefab/Dialogs/DonutsExchangeDialog" by Show, destroyed when it
// closes. Main thread only.

#include <string_view>

#include "engine/Object.h"
#include "ui/layers/Dialog.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace bubble {

class DonutsExchangeDialog : public Dialog {
 public:
  static constexpr std::string_view PATH = "DonutsExchangeDialog";
  /// The most coins one exchange takes.
  static constexpr int kMaxCoins = 100;
  static constexpr int kDonutsPerCoin = 100;

  // --- set in the template ---
  engine::Handle<engine::Text> desc;
  engine::Handle<engine::Text> coins;
  engine::Handle<engine::Text> okBtn;
  engine::Handle<engine::Button> coinsMinus;
  engine::Handle<engine::Button> coinsAdd;
  engine::Handle<engine::Text> donuts;

  int coinsCount = 0;
  int donutsCount = 0;
  int rate = kDonutsPerCoin;

  /// Opens the exchange over the current layer and sets it up; null (logged) without a stack.
  static DonutsExchangeDialog* Show();

  /// Texts, and the first choice: 1 coin when the player has coins and room for donuts, else 0.
  void Init();
  /// Buttons and texts for the coins chosen; the donuts are cut to what fits under the cap.
  void Refresh();
  /// "Add", "Minus", "Close" and "OK"; other names do nothing.
  void OnClick(engine::GameObject* go) override;

 private:
  void Exchange();

  bool mPaying = false;
};

}  // namespace bubble
