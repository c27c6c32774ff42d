#pragma once
// The launcher under the board: its queue of bubbles, the moves left, aiming and shooting.
//
// interim: only what the board reads so far (its board, the moves left, the queue and the
// colour ranges) and the per-level reset; refills, aiming, swapping, boosters, energy bars and
// guides come with the launcher subsystem.

#include <vector>

#include "board/BubbleModel.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace bubble {

class Bubble;
class GameView;

class Emitter : public engine::Component {
 public:
  /// Per-level reset for a level with `moves` moves.
  void InitParam(int moves);
  /// Clears the launcher between levels.
  void ResetParam();

  /// Moves left, the bubbles already in the queue included.
  int bubbleCount() const { return bubbleCount_; }
  void SetBubbleCount(int count) { bubbleCount_ = count; }

  engine::Handle<GameView> gameView;
  std::vector<engine::Handle<Bubble>> bubbleList;
  engine::Handle<Bubble> firstBubble;
  std::vector<BubbleModel::Color> colorRange;
  std::vector<BubbleModel::Color> secondBubbleColorRange;
  int currentLevelShootCount = 0;

 private:
  int bubbleCount_ = 0;
};

}  // namespace bubble
