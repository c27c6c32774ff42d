#pragma once
// The item-collect event: critters placed on board bubbles that the player collects by hitting
// them.
//
// interim: only its place in the rotation (unlock key, id, days), its name and the collection
// count that the board's hit protocol feeds; its turns, critter placement, its round end, flights
// to the top bar and rewards come with the item-collect event's work.

#include "events/ActivityBase.h"

namespace bubble {

class Bubble;

class ItemCollectActivity : public ActivityBase {
 public:
  /// The event, made on first use.
  static ItemCollectActivity& Instance();

  /// Collects the critter on the bubble, if one sits there.
  void Collect(Bubble* bubble);

  std::string TitleKey() const override { return "Scorpions_Title"; }

  int levelCollectCount = 0;  // critters collected in this level

 private:
  ItemCollectActivity();
};

}  // namespace bubble
