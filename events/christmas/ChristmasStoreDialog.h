#pragma once
// The Christmas snow shop: one slot per row of "Data_XmasExchange" (slot i sells row i + 1), each
// selling one coin, bomb or beam for snow, some with a sale mark and some limited to a number of
// purchases over the whole event ("christmas_store_item_" + slot counts them). The coin and the
// snow counters sit above it. A purchase is checked in full before any snow is spent: a slot
// without its row, a sold-out slot or an item the shop does not know buys nothing; too little
// snow shows the tip "Christmas_Snow_Notenough". Bought boosters show in the pack dialog, a coin in
// the coin reward dialog.
//
// Made from the template "Layers/Prefab/Dialogs/ChristmasStoreDialog" by Show, destroyed when it
// closes. Main thread only.

#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "ui/layers/Dialog.h"

namespace engine {
class Text;
}

namespace bubble {

class ChristmasStoreItem;

class ChristmasStoreDialog : public Dialog {
 public:
  static constexpr std::string_view PATH = "ChristmasStoreDialog";
  /// What a purchase gives, by the row's `item`; also the index of its picture in `sprites`.
  enum Item { Coin = 0, Bomb = 1, Beam = 2 };

  // --- set in the template ---
  engine::Handle<engine::Text> title;
  /// The item pictures, by `item`.
  std::vector<std::string> sprites;
  /// The slots, in slot order.
  std::vector<engine::Handle<ChristmasStoreItem>> children;

  /// Opens the shop with the coin and snow counters above it; null (logged) without a layer stack.
  static ChristmasStoreDialog* Show();
  /// The analytics label of a slot.
  static std::string SwitchSnowType(int slot);
  /// The stored purchases of a slot.
  static int BuyCount(int slot);

  /// Fills every slot and reports the visit.
  void InitParam();
  /// Buys in slot `slot` (see above). True when the purchase went through.
  bool BuyItem(int slot);

  void OnShow() override;
  /// Back on top after the pack, reward or tip dialog: the counters above it again, clicks free.
  void OnTranslucentShow() override;
  /// "Close" dismisses; "Button" buys in the slot that holds it.
  void OnClick(engine::GameObject* go) override;

 private:
  void ShowSlot(int slot);
  void RaiseCounters();
  int SlotOf(const engine::GameObject* go) const;
};

}  // namespace bubble
