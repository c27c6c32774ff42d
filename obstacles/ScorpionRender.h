#pragma once
// The ladybug of the item-collect event: a piece riding on one bubble of the board (a child of the
// bubble's object, at its centre), driven by ItemCollectActivity. The bubble it sits on carries
// the mark `Bubble::scorpionFlag` for as long as it sits there.
//
// interim: it appears, crawls, is caught and leaves at once; its appear, crawl, die and catch
// animations, sounds and the flight to the level's counter come with the event pieces.
//
// Ownership: a component on the piece's object, which the bubble's object owns; the piece goes
// with its bubble. Main thread only.

#include "engine/Component.h"
#include "engine/Object.h"

namespace bubble {

class Bubble;

class ScorpionRender : public engine::Component {
 public:
  /// The bubble it sits on; null once that bubble is gone.
  Bubble* parent() const { return parent_.get(); }
  /// Sits on the bubble: moves under its object at its centre and moves the mark onto it.
  void SetParent(Bubble* bubble);
  /// Shows or hides the piece.
  void Show(bool show);
  /// Crawls to a random neighbouring bubble on screen that carries no ladybug and no caged
  /// animal; stays when there is none.
  void Move();
  /// Caught: clears the mark, adds 1 to the level's ladybug counter and goes.
  void Collect();
  /// Chased away: clears the mark and goes.
  void Remove();

 private:
  void Leave();

  engine::Handle<Bubble> parent_;
};

}  // namespace bubble
