#include "events/LiveEventMapEntry.h"

#include "core/texts/LanguageHelper.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "events/ActivityBase.h"
#include "events/ActivityCountdown.h"
#include "events/ActivityManager.h"
#include "map/MapLayer.h"

namespace bubble {
namespace {

constexpr const char* kComingSoonKey = "Map_btn_Under_construction";

}  // namespace

bool LiveEventMapEntry::Visible() const {
  ActivityManager::InitActivity();
  ActivityBase* event = ActivityManager::CurrentEvent();
  return event && event->InitActivity() > 0;
}

std::string LiveEventMapEntry::CaptionOf(const ActivityBase& event, std::int64_t seconds) {
  return ActivityCountdown::Compose(event.TitleKey(), seconds, ActivityCountdown::Format::Map);
}

std::string LiveEventMapEntry::Caption() const {
  const ActivityBase* event = ActivityManager::CurrentEvent();
  if (!event) return {};
  const std::int64_t remain = event->CheckRemainTime();
  if (ActivityCountdown* countdown = mCountdown.get()) {
    countdown->key = event->TitleKey();
    countdown->Start(remain);
  }
  return CaptionOf(*event, remain);
}

void LiveEventMapEntry::OnTap(MapLayer& map) {
  ActivityBase* event = ActivityManager::CurrentEvent();
  if (!event || event->ShowDialog()) return;
  map.ShowNotice(LanguageHelper::TryGetLanguageText(kComingSoonKey).value_or(""), kNoticeSeconds);
}

void LiveEventMapEntry::OnButtonMade(engine::GameObject& button) {
  engine::GameObject* label = button.Find("Label");
  if (!label) return;
  auto* countdown = label->AddComponent<ActivityCountdown>();
  countdown->format = ActivityCountdown::Format::Map;
  mCountdown = countdown;
}

}  // namespace bubble
