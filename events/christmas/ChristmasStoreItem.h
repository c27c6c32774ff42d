#pragma once
// One slot of the Christmas snow shop: the item's picture, its snow price, the sale mark, and the
// purchases left of a limited slot (the limit group: child 0 the purchases left, child 2 the
// limit) or the unlimited mark; the buy button ("Button") while a purchase is left, else the
// sold-out mark. It only shows what it is given; ChristmasStoreDialog decides and buys.
//
// A component on a slot object of the shop's template. Main thread only.

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace bubble {

class ChristmasStoreItem : public engine::Component {
 public:
  /// Purchases left of an unlimited slot.
  static constexpr int kUnlimited = -1;

  // --- set in the template ---
  engine::Handle<engine::Image> item;
  engine::Handle<engine::GameObject> textParent, infinite, button, soldOut, off;
  engine::Handle<engine::Text> costCount;

  /// The purchases left of a slot with limit `total` (below 1: unlimited, kUnlimited) after
  /// `buyCount` purchases; never below 0.
  static int PurchasesLeft(int buyCount, int total);

  /// Shows the slot: picture `image`, `buyCount` purchases made of `total`, price `cost`, the
  /// sale mark when `sale` is 1.
  void SetItemData(const std::string& image, int buyCount, int total, int cost, int sale);
};

}  // namespace bubble
