#pragma once
// The item-collect event: critters placed on board bubbles that the player collects by hitting
// them.
//
// interim: only the collection count that the board's hit protocol feeds; the event's schedule,
// critter placement, its round end, flights to the top bar and rewards come with the events
// subsystem.

#include "events/ActivityBase.h"

namespace bubble {

class Bubble;

class ItemCollectActivity : public ActivityBase {
 public:
  /// The event, made on first use.
  static ItemCollectActivity& Instance();

  /// Collects the critter on the bubble, if one sits there.
  void Collect(Bubble* bubble);

  int levelCollectCount = 0;  // critters collected in this level

 private:
  ItemCollectActivity() = default;
};

}  // namespace bubble
