#include "board/LevelEvents.h"

#include <algorithm>

namespace bubble {
namespace {

// Never destroyed: events are statics too, and one that unregisters as the program ends must
// still find the list.
std::vector<LevelEvent*>& List() {
  static auto* events = new std::vector<LevelEvent*>;
  return *events;
}

// A copy, so an event that registers or unregisters while it is told changes only later calls.
template <class Call>
void TellAll(Call call) {
  const std::vector<LevelEvent*> events = List();
  for (LevelEvent* event : events)
    if (std::find(List().begin(), List().end(), event) != List().end()) call(*event);
}

}  // namespace

void LevelEvent::OnLevelStart(int /*levelOrder*/) {}
void LevelEvent::OnRoundEnd(const std::vector<Bubble*>& /*visible*/, bool /*nothingBlasted*/) {}
void LevelEvent::OnWin(int /*levelOrder*/) {}
void LevelEvent::OnLose(int /*levelOrder*/) {}
void LevelEvent::OnEventsUnlocked() {}
int LevelEvent::LossWarning(int /*levelOrder*/) const { return 0; }
int LevelEvent::FireBubblesAtStart(int /*levelOrder*/) const { return 0; }

void LevelEvents::Register(LevelEvent* event) {
  if (event && std::find(List().begin(), List().end(), event) == List().end()) List().push_back(event);
}

void LevelEvents::Unregister(LevelEvent* event) { std::erase(List(), event); }

const std::vector<LevelEvent*>& LevelEvents::Registered() { return List(); }

void LevelEvents::LevelStart(int levelOrder) {
  TellAll([&](LevelEvent& e) { e.OnLevelStart(levelOrder); });
}

void LevelEvents::RoundEnd(const std::vector<Bubble*>& visible, bool nothingBlasted) {
  TellAll([&](LevelEvent& e) { e.OnRoundEnd(visible, nothingBlasted); });
}

void LevelEvents::Win(int levelOrder) {
  TellAll([&](LevelEvent& e) { e.OnWin(levelOrder); });
}

void LevelEvents::Lose(int levelOrder) {
  TellAll([&](LevelEvent& e) { e.OnLose(levelOrder); });
}

void LevelEvents::EventsUnlocked() {
  TellAll([](LevelEvent& e) { e.OnEventsUnlocked(); });
}

int LevelEvents::LossWarning(int levelOrder) {
  int warning = 0;
  for (const LevelEvent* event : List()) {
    const int w = event->LossWarning(levelOrder);
    if (w > 0 && (warning == 0 || w < warning)) warning = w;
  }
  return warning;
}

int LevelEvents::FireBubblesAtStart(int levelOrder) {
  int count = 0;
  for (const LevelEvent* event : List()) count += std::max(0, event->FireBubblesAtStart(levelOrder));
  return count;
}

}  // namespace bubble
