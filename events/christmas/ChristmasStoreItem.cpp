/*
 * Draws one shop slot from plain values. PurchasesLeft reduces the count and the limit to one
 * number, from which SetItemData decides between button and sold-out mark and between limit and
 * unlimited mark. Marks are switched both on and off, so a slot can be redrawn over its earlier
 * look.
 */
#include "events/christmas/ChristmasStoreItem.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"

namespace bubble {
namespace {

constexpr int kLeftChild = 0;
constexpr int kTotalChild = 2;

void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

void SetChildText(engine::GameObject* parent, int child, int value) {
  if (!parent || child >= parent->childCount()) return;
  if (auto* text = parent->GetChild(child)->GetComponent<engine::Text>())
    text->SetText(std::to_string(value));
}

}  // namespace

int ChristmasStoreItem::PurchasesLeft(int buyCount, int total) {
  if (total < 1) return kUnlimited;
  // Limit 3 after 2 purchases leaves 1. Limit 3 after 4 would give -1, which reads as kUnlimited,
  // so it is held at 0.
  return std::max(0, total - buyCount);
}

void ChristmasStoreItem::SetItemData(const std::string& image, int buyCount, int total, int cost, int sale) {
  const int left = PurchasesLeft(buyCount, total);
  Show(off, sale == 1);
  // A slot of an item without a picture keeps the template's.
  if (engine::Image* picture = item.get(); picture && !image.empty()) picture->SetSprite(image);
  const bool limited = left != kUnlimited;
  Show(textParent, limited);
  Show(infinite, !limited);
  if (limited) {
    SetChildText(textParent.get(), kLeftChild, left);
    SetChildText(textParent.get(), kTotalChild, total);
  }
  // An unlimited slot has -1 left, which is not 0, so it keeps its button.
  Show(button, left != 0);
  Show(soldOut, left == 0);
  if (engine::Text* price = costCount.get()) price->SetText(std::to_string(cost));
}

}  // namespace bubble
