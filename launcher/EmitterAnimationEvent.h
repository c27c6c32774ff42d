#pragma once
// The relay on one character part of a launcher look: the part's animations call its relay
// operations by name at a key frame ("BigSwapBubbleEnd", "SmallSupplyEnd", "BasketSupplyEnd",
// "BigCancelAim"), and each relay calls its list of listeners, or does nothing without one.
//
// A component on the animated part's object; the launcher subscribes when it builds its look.
// Listeners run on the main thread inside the animator's update.

#include "engine/Component.h"
#include "engine/Signal.h"

namespace bubble {

class EmitterAnimationEvent : public engine::Component {
 public:
  static constexpr const char* kBigSwapBubbleEnd = "BigSwapBubbleEnd";
  static constexpr const char* kSmallSupplyEnd = "SmallSupplyEnd";
  static constexpr const char* kBasketSupplyEnd = "BasketSupplyEnd";
  static constexpr const char* kBigCancelAim = "BigCancelAim";

  /// Registers the four relays as the part's message handlers, which its animations call.
  void Awake() override;

  engine::Signal<>& OnBigSwapBubbleEnd() { return onBigSwapBubbleEnd_; }
  engine::Signal<>& OnSmallSupplyEnd() { return onSmallSupplyEnd_; }
  engine::Signal<>& OnBasketSupplyEnd() { return onBasketSupplyEnd_; }
  engine::Signal<>& OnBigCancelAim() { return onBigCancelAim_; }

  /// The relays: each calls its listeners.
  void BigSwapBubbleEnd() { onBigSwapBubbleEnd_.Invoke(); }
  void SmallSupplyEnd() { onSmallSupplyEnd_.Invoke(); }
  void BasketSupplyEnd() { onBasketSupplyEnd_.Invoke(); }
  void BigCancelAim() { onBigCancelAim_.Invoke(); }

 private:
  engine::Signal<> onBigSwapBubbleEnd_;
  engine::Signal<> onSmallSupplyEnd_;
  engine::Signal<> onBasketSupplyEnd_;
  engine::Signal<> onBigCancelAim_;
};

}  // namespace bubble
