#pragma once
// The ladybug of the item-collect event: a piece riding on one bubble of the board (a child of
// the bubble's object), driven by ItemCollectActivity through SetParent, Show, Move, Remove and
// Collect. The bubble it sits on carries the mark `Bubble::scorpionFlag()` while it sits there.
//
// Its looks are the animator's states "ladybug_chuxian" (appear), "ladybug_move" and
// "ladybug_die". The relay's first event starts a crawl to the new bubble's centre (0.3 s); its
// second event ends a dying ladybug (hidden, the mark cleared, gone 1 s later). A state whose
// event never comes is ended after the state's length, so no ladybug stays half-moved or
// half-dead. A caught ladybug flies to the score bar's ladybug slot (GameScoreManager::scorpion)
// 0.3 s after it shows its catch, arrives 0.5 s later, adds 1 to the bar's count and goes 1 s
// later; without the slot it counts at once and goes with its bubble.
//
// Made from "Bubbles/ScorpionRender" by Bubble::AddScorpionRender. Ownership: a component on the
// piece's object, which the bubble's object (or, once caught, the slot) owns; the bubble by
// handle. Main thread only.

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace bubble {

class AnimationEvent;
class Bubble;

class ScorpionRender : public engine::Component {
 public:
  static constexpr const char* kAppear = "ladybug_chuxian";
  static constexpr const char* kMove = "ladybug_move";
  static constexpr const char* kDie = "ladybug_die";
  static constexpr double kCrawlSeconds = 0.3;
  static constexpr double kCatchShowSeconds = 0.3;
  static constexpr double kFlightSeconds = 0.5;
  static constexpr double kLingerSeconds = 1.0;
  /// Added to a state's length before it is ended without its event (seconds).
  static constexpr double kEventGraceSeconds = 0.1;
  /// Drawn above the interface's top bar while it flies to the slot.
  static constexpr int kFlightSortingOrder = 10;
  /// The order of the bubble it crawls onto during the crawl, and after.
  static constexpr int kCrawlBubbleOrder = -89;
  static constexpr int kRestBubbleOrder = -90;

  // --- set by the template ---
  engine::Handle<AnimationEvent> animEvent;
  engine::Handle<engine::Animator> animator;
  engine::Handle<engine::GameObject> destroyEffect;
  engine::Handle<engine::GameObject> collectEffect;
  engine::Handle<engine::GameObject> moveEffect;
  engine::Handle<engine::GameObject> getEffect;

  /// Joins the relay's two events.
  void Awake() override;
  void OnDestroy() override;

  /// The bubble it sits on; null once that bubble is gone, the ladybug is caught or it vanished.
  Bubble* parent() const { return parent_.get(); }
  /// Sits on the bubble: moves under its object (keeping its place) and marks it.
  void SetParent(Bubble* bubble);
  /// Shows (playing the appear state) or hides the piece.
  void Show(bool show);
  /// Crawls to a random target of GameView::FindScorpionTarget; stays when there is none.
  void Move();
  /// Caught: clears the mark and flies to the level's ladybug counter.
  void Collect();
  /// Chased away: plays its death and vanishes at its second event.
  void Remove();

  /// A crawl waits for its start event; the ladybug is dying; it is caught.
  bool crawlPending() const { return crawlPending_; }
  bool dying() const { return dying_; }
  bool caught() const { return caught_; }

 private:
  void OnFirstEvent();
  void OnSecondEvent();
  void Crawl();
  void Vanish();
  void Arrive();
  /// Plays a state and calls `fallback` after its length when `still()` holds then (at once
  /// without the state).
  void PlayWithFallback(const char* state, const char* timer, void (ScorpionRender::*fallback)(),
                        bool (ScorpionRender::*still)() const);

  engine::Handle<Bubble> parent_;
  int firstListener_ = 0;
  int secondListener_ = 0;
  bool crawlPending_ = false;
  bool dying_ = false;
  bool caught_ = false;
};

}  // namespace bubble
