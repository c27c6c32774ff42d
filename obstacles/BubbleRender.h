#pragma once
// The base of the event pieces a bubble carries inside its object (the free-coin bubble's coin,
// the golden egg's hammer): it waits in the bubble until the bubble leaves the board, is then
// released (GameView::BubbleRenderStart: it moves out of the bubble, keeping its place, and
// plays its release state), and when that state's end event comes through its relay it calls
// what the board handed it and goes 0.2 s later.
//
// A release state that never fires its event ends the piece after the state's length (at once
// when the piece has no such state), so no piece holds the round for ever. The end runs once.
//
// Ownership: a component on the piece's object, a child of the bubble's object until released
// and of the board object after; it dies with that object. Main thread only.

#include <functional>
#include <string_view>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace bubble {

class AnimationEvent;
class Bubble;

class BubbleRender : public engine::Component {
 public:
  /// What the board runs when the released piece's end event comes: the bubble that carried it
  /// (null once that bubble is gone) and the piece.
  using EndCallback = std::function<void(Bubble* bubble, BubbleRender& piece)>;

  /// Seconds between the end event and the piece's removal.
  static constexpr double kDestroyDelaySeconds = 0.2;
  /// The drawing order of a released piece: above the bubbles and their effects.
  static constexpr int kReleasedSortingOrder = -75;
  /// Added to a release state's length before the piece ends without its event (seconds).
  static constexpr double kEndEventGraceSeconds = 0.1;

  // --- set by the template ---
  /// The relay of the piece's animation events; its first event ends a released piece.
  engine::Handle<AnimationEvent> animEvent;
  /// The animator that plays the piece's states.
  engine::Handle<engine::Animator> animator;

  // --- set when released ---
  /// The carrying bubble.
  engine::Handle<Bubble> bubble;
  /// What to call at the end event; empty until the board hands it over.
  EndCallback onAnimEnd;
  /// The coins of the carrying bubble's offer, taken at the release (the bubble is usually gone
  /// by the time the end event comes).
  int coins = 0;

  /// Joins "event_game_start" (left when the piece is destroyed) and the relay's first event.
  void Awake() override;
  void OnDestroy() override;

  /// The level's play begins ("event_game_start"); the base does nothing.
  virtual void OnGameStart() {}
  /// The piece is released with what to call at its end; the base stores the callback.
  virtual void OnBubbleRenderDestroy(EndCallback callback);

  /// The piece has been released and not yet ended.
  bool released() const { return released_; }
  /// The end event came (or its grace ran out): the callback ran and the piece is going.
  bool ended() const { return ended_; }
  /// The relay's first event: calls the callback once and removes the piece 0.2 s later. Only a
  /// released piece ends.
  void OnAnimEnd();

 protected:
  /// Moves the piece out of its bubble to the bubble's grandparent (keeping its place and size on
  /// screen), draws it above the bubbles and plays `state`, ending after the state's length when
  /// its event does not come.
  void Release(std::string_view state);

 private:
  int relayListener_ = 0;
  bool released_ = false;
  bool ended_ = false;
};

}  // namespace bubble
