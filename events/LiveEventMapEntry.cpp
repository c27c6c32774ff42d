/*
 * Shows the running event on the map: Visible refreshes the rotation, while Caption and OnTap just
 * read whichever event is current.
 */
#include "events/LiveEventMapEntry.h"

#include "core/texts/LanguageHelper.h"
#include "events/ActivityBase.h"
#include "events/ActivityManager.h"
#include "map/MapLayer.h"

namespace bubble {
namespace {

constexpr const char* kComingSoonKey = "Map_btn_Under_construction";

}  // namespace

bool LiveEventMapEntry::Visible() const {
  ActivityManager::InitActivity();
  ActivityBase* event = ActivityManager::CurrentEvent();
  // Zero or a negative result, such as -1 while locked, hides the entry.
  return event && event->InitActivity() > 0;
}

std::string LiveEventMapEntry::Caption() const {
  const ActivityBase* event = ActivityManager::CurrentEvent();
  if (!event) return {};
  return CountFrom(event->TitleKey(), event->CheckRemainTime());
}

void LiveEventMapEntry::OnTap(MapLayer& map) {
  ActivityBase* event = ActivityManager::CurrentEvent();
  // The notice is only for an event whose ShowDialog returns false.
  if (!event || event->ShowDialog()) return;
  map.ShowNotice(LanguageHelper::TryGetLanguageText(kComingSoonKey).value_or(""), kNoticeSeconds);
}

}  // namespace bubble
