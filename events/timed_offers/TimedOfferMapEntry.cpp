/*
 * Puts the current timed offer on the map as a button with a countdown: Visible asks
 * ActivityHelper and stores the answer in the data hub, and Caption reads it back from there, so
 * Visible has to run first for the caption to match.
 */
#include "events/timed_offers/TimedOfferMapEntry.h"

#include "core/common/GameData.h"
#include "engine/Log.h"
#include "events/timed_offers/ActivityHelper.h"
#include "events/timed_offers/DiscountDialog.h"
#include "ui/layers/LayerManager.h"

namespace bubble {

bool TimedOfferMapEntry::Visible() const {
  GameData& hub = GameData::Instance();
  hub.currentActivityID = ActivityHelper::CheckActivity();
  return hub.currentActivityID > 0;
}

std::string TimedOfferMapEntry::Caption() const {
  return CountFrom(kTitleKey, ActivityHelper::CheckRemainTime(GameData::Instance().currentActivityID));
}

void TimedOfferMapEntry::OnTap(MapLayer& /*map*/) { ShowDialog(); }

bool TimedOfferMapEntry::ShowDialog() {
  LayerManager* stack = LayerManager::Instance();
  const std::string name(DiscountDialog::PATH);
  // A scene without the dialog gives a warning and false; OnTap ignores that answer.
  if (!stack || !stack->IsLayerAttached(name)) {
    engine::Log::Warning("The discount dialog is not in this scene");
    return false;
  }
  stack->PushLayer(name);
  return true;
}

}  // namespace bubble
