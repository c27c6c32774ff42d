/*
 * Relays named animation messages to listener lists that are never edited in place: a change
 * copies the current list, alters the copy and swaps it in atomically. Awake ties each message
 * name to the method that invokes its handler.
 */
#include "core/resources/AnimationEvent.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"

namespace bubble {

// Starts with an empty list rather than null, so the other methods can dereference it unchecked.
AnimationEvent::Handler::Handler() : list_(std::make_shared<const List>()) {}

int AnimationEvent::Handler::Join(Callback callback) {
  const int id = nextId_.fetch_add(1);
  std::shared_ptr<const List> current = list_.load();
  std::shared_ptr<const List> next;
  // A failed exchange reloads current with the list that won, so the retry builds on the other
  // thread's change.
  do {
    auto grown = std::make_shared<List>(*current);
    // The callback is copied, not moved, because a retry needs it intact.
    grown->push_back({id, callback});
    next = std::move(grown);
  } while (!list_.compare_exchange_weak(current, next));
  return id;
}

bool AnimationEvent::Handler::Leave(int id) {
  std::shared_ptr<const List> current = list_.load();
  std::shared_ptr<const List> next;
  do {
    auto it = std::find_if(current->begin(), current->end(), [id](const Entry& e) { return e.id == id; });
    // Checked again on each retry, so when two threads remove the same id only one gets true.
    if (it == current->end()) return false;
    auto shrunk = std::make_shared<List>(*current);
    shrunk->erase(shrunk->begin() + (it - current->begin()));
    next = std::move(shrunk);
  } while (!list_.compare_exchange_weak(current, next));
  return true;
}

void AnimationEvent::Handler::Invoke() const {
  // The snapshot keeps the list alive and fixed while a listener joins or leaves.
  const std::shared_ptr<const List> snapshot = list_.load();
  for (const Entry& entry : *snapshot)
    if (entry.callback) entry.callback();
}

std::size_t AnimationEvent::Handler::Count() const { return list_.load()->size(); }

void AnimationEvent::RegisterComponent() {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Shared();
  if (!registry.Has("AnimationEvent")) registry.Register<AnimationEvent>("AnimationEvent");
}

void AnimationEvent::Awake() {
  ListenMessage("OnAnimationEventTrigger", [this](const std::string&) { OnAnimationEventTrigger(); });
  ListenMessage("OnAnimationEventTrigger1", [this](const std::string&) { OnAnimationEventTrigger1(); });
}

void AnimationEvent::OnAnimationEventTrigger() { OnEventTriggerHandler.Invoke(); }

void AnimationEvent::OnAnimationEventTrigger1() { OnEventTriggerHandler1.Invoke(); }

}  // namespace bubble
