#pragma once
// The launcher under the board: its queue of bubbles, the moves left, aiming and shooting.
//
// interim: the queue is filled from the colour range, a shot goes in a direction it is given
// (a test, a tool or a simple bot aims; the shot flies with its BubbleMovement), its hits score,
// and moves and shots are counted. Aiming by touch, the guide line, swapping, the refill
// animation, boosters, energy bars, skills and the guides come with the launcher subsystem;
// until then the guides show nothing and the bars only count.
//
// Ownership: a component on the board's child "Emitter"; the queued bubbles are its children
// and die with it or with ResetParam. The shot leaves the queue at once when it is fired.

#include <array>
#include <string>
#include <vector>

#include "core/levels/BubbleModel.h"
#include "core/levels/BubbleSuperPower.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace bubble {

class Bubble;
class GameView;

class Emitter : public engine::Component {
 public:
  /// Queue slots: the head and the next bubble, plus a third with the new launcher look.
  static constexpr int kQueueSize = 2;
  static constexpr int kNewEmitterQueueSize = 3;
  /// The 1-based slot numbers of PushUpBubble: slot 2 is the head of the queue.
  static constexpr int kHeadSlot = 2;
  static constexpr int kDefaultSlot = 0;  // fill every free slot
  /// Moves a continue after running out adds, and its coin price.
  static constexpr int kContinueMoves = 5;
  static constexpr int kContinuePrice = 15;
  /// The moves left at which a shot brings the "10 moves left" toast (its toast type).
  static constexpr int kMovesLeftNotice = 10;
  static constexpr int kMovesLeftTip = 4;
  /// The purchase request of the five-move continue (Message.arg1).
  static constexpr int kMsgContinue = 3;
  /// Where the queued bubbles behind the head wait, relative to the launcher (world units).
  static constexpr engine::Vec2 kNextSlotOffset{-1.3f, -0.6f};
  static constexpr float kNextSlotScale = 0.75f;

  /// Per-level reset for a level with `moves` moves: use counts and energies zeroed.
  void InitParam(int moves);
  /// Clears the launcher between levels: queued bubbles and a shot in flight are destroyed, the
  /// queue emptied and control released.
  void ResetParam();

  /// Moves left, the bubbles already in the queue included.
  int bubbleCount() const { return bubbleCount_; }
  void SetBubbleCount(int count);

  /// Refills the queue: with `removeFirst` the empty head slot goes first; new bubbles are drawn
  /// from `currentColorRange` while unloaded moves remain and there is room, the first of them
  /// with `skillPower`. `parent` is the 1-based slot to fill (kDefaultSlot: every free slot).
  /// With `decreaseColorRange` the first bubble avoids the range's last colour when it can.
  void PushUpBubble(const std::vector<BubbleModel::Color>& currentColorRange, bool removeFirst,
                    bool decreaseColorRange, SuperPower skillPower, int parent = kDefaultSlot);
  /// True when no refill is running (refills are immediate for now).
  bool PushUpBubbleFinish() const { return true; }
  void GainControl() { controlled_ = true; }
  void ReleaseControl() { controlled_ = false; }
  /// Whether the player may aim and shoot now.
  bool HasControl() const { return controlled_; }
  /// Starts the idle timer (the idle hint comes with the launcher subsystem).
  void StartCheckTime() {}

  /// Fires the head bubble in `direction` (world space; pointing up). False, with nothing done,
  /// without control, without a head bubble or for a direction that does not point up.
  bool ShootTowards(engine::Vec2 direction);
  /// Fires the head bubble along `dir`: its hit reports are subscribed, a move is spent and the
  /// head slot empties. Nothing happens without a head bubble.
  void Shoot(engine::Vec2 dir);
  /// The shot's hit report: score for the bubbles hit, and the beam bar.
  void AddBeamBubbleCount(int hitBubbleCount, SuperPower power);
  /// The shot's second hit report: the role skill's energy.
  void AddRoleSkillCount(int hitBubbleCount, SuperPower power);
  /// Adds moves; with kContinueMoves it restarts play after a loss through GameView::StartGame.
  void AddBubbleCount(int count);

  // The booster stock. While a level runs these counts are the authority: each write stores
  // the count under its key ("bomb_count", "beam_count", "pinwheel_count", "brush_count") at
  // once, and every grant during a level goes through SetSpecialBubbleCount.
  // interim: the booster buttons with their counters and badges, and pressing a bought booster
  // at once (`useNow`), come with the launcher's booster work.
  int BombCount() const { return bombCount; }
  int BeamCount() const { return beamCount; }
  int PinwheelCount() const { return pinwheelCount; }
  int BrushCount() const { return brushCount; }
  void SetBombCount(int count);
  void SetBeamCount(int count);
  void SetPinwheelCount(int count);
  void SetBrushCount(int count);
  /// Reads the four counts from the stored settings (done by InitParam at every level start).
  void LoadBoosterStock();
  /// Adds `num` boosters of a purchase kind (BubbleBuyType: bomb, beam, pinwheel, brush) to the
  /// stock; other kinds are refused (logged).
  void SetSpecialBubbleCount(int type, int num, bool useNow);
  /// The stock of a purchase kind; 0 for kinds that are not boosters.
  int SpecialBubbleCount(int type) const;
  /// Fills the board's purchase request; kMsgContinue is the five-move offer after a loss.
  void SetMsg(int type);
  void SetLineColor(SuperPower /*power*/) {}
  void PlayWin() {}
  void PlayBigHappy(bool /*play*/) {}
  void UpdateBombEnergy(int dropCount, bool clear);
  void UpdateRoleSkillEnergy(int count, bool clear, bool anim);

  /// The guides: none is pending yet, so ShowSkillBubbleGuide answers false (and clears the
  /// hub's skill announcement) and the others show nothing.
  bool ShowSkillBubbleGuide();
  void ShowSwitchGuide() {}
  void ShowChargeSkillGuide() {}
  void ShowFingerGuide() {}

  engine::Handle<GameView> gameView;
  std::vector<engine::Handle<Bubble>> bubbleList;  // the queue's slots in order; slots may be empty
  engine::Handle<Bubble> firstBubble;              // the head bubble; null once the shot left
  engine::Handle<Bubble> shootingBubble;           // the last shot fired (a board bubble once landed)
  std::vector<BubbleModel::Color> colorRange;
  std::vector<BubbleModel::Color> secondBubbleColorRange;
  int currentLevelShootCount = 0;
  int bombUseCount = 0;
  int beamUseCount = 0;
  int pinwheelUseCount = 0;
  int brushUseCount = 0;
  int pierceUseCount = 0;
  int kiteUseCount = 0;
  int bombEnergy = 0;
  int roleSkillEnergy = 0;
  int bombCount = 0;
  int beamCount = 0;
  int pinwheelCount = 0;
  int brushCount = 0;

 private:
  int QueueSize() const;
  Bubble* MakeQueueBubble(std::vector<BubbleModel::Color> colors, SuperPower power);
  void PlaceQueue();

  int bubbleCount_ = 0;
  bool controlled_ = false;
};

}  // namespace bubble
