#pragma once
// Relays the two events that animation clips place at chosen frames ("OnAnimationEventTrigger"
// and "OnAnimationEventTrigger1", called by name on the animated object) to any number of
// listeners of the obstacles, events, map and homeland.
//
// Listeners run in the order they joined; one that joins or leaves while an event is being
// relayed takes effect from the next event. Joining and leaving are safe from any thread (the
// list is swapped whole); relaying happens on the main thread. Listeners stay until they leave
// or the component is destroyed.

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Component.h"

namespace bubble {

class AnimationEvent : public engine::Component {
 public:
  /// A list of parameterless listeners that join and leave by id.
  class Handler {
   public:
    using Callback = std::function<void()>;

    Handler();
    /// Adds a listener at the end; returns its id for Leave.
    int Join(Callback callback);
    /// Removes the listener with that id; false when it is not there.
    bool Leave(int id);
    /// Calls every listener in the order they joined; nothing when there is none.
    void Invoke() const;
    std::size_t Count() const;

   private:
    struct Entry {
      int id;
      Callback callback;
    };
    using List = std::vector<Entry>;
    std::atomic<std::shared_ptr<const List>> list_;
    std::atomic<int> nextId_{1};
  };

  /// Makes "AnimationEvent" known to object templates; calling it again changes nothing.
  static void RegisterComponent();

  /// Answers the clips' calls by name.
  void Awake() override;

  /// Called by a clip's event: relays to OnEventTriggerHandler.
  void OnAnimationEventTrigger();
  /// Called by a clip's event: relays to OnEventTriggerHandler1.
  void OnAnimationEventTrigger1();

  Handler OnEventTriggerHandler;
  Handler OnEventTriggerHandler1;
};

}  // namespace bubble
