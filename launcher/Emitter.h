#pragma once
// The launcher under the board: its queue of bubbles, the moves left, aiming and shooting.
//
// interim: only what the board reads so far (its board, the moves left, the queue and the
// colour ranges), the per-level reset, firing the head bubble and the score of its hits;
// refills, aiming, swapping, boosters, energy bars and guides come with the launcher subsystem.

#include <vector>

#include "board/BubbleModel.h"
#include "board/BubbleSuperPower.h"
#include "engine/Math.h"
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

  /// Fires the head bubble along `dir`: its hit reports are subscribed, a move is spent and the
  /// head slot empties. Nothing happens without a head bubble.
  void Shoot(engine::Vec2 dir);
  /// The shot's hit report: score for the bubbles hit, and the beam bar.
  void AddBeamBubbleCount(int hitBubbleCount, SuperPower power);
  /// The shot's second hit report: the role skill's energy.
  void AddRoleSkillCount(int hitBubbleCount, SuperPower power);
  /// The character's cheer when `play` is true.
  void PlayBigHappy(bool play);
  /// Adds dropped bubbles to the bomb bar.
  void UpdateBombEnergy(int dropCount, bool clear);
  /// Adds to the role-skill bar.
  void UpdateRoleSkillEnergy(int count, bool clear, bool anim);
  /// Recolours the aim line for the head bubble's power.
  void SetLineColor(SuperPower power);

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
