#pragma once
// The component of every bubble object (board bubbles, launcher bubbles, the shot): builds the
// bubble's visuals from its model, keeps its obstacles, answers hits through the hit protocol
// `TakeHit` and leaves the board through the three board calls of `DestroySelf`.
//
// Ownership: the bubble object owns its render, effect and obstacle objects as children; the
// bubble keeps handles to them and to its board. A bubble's own removal takes effect at the end
// of the frame (engine destroy), so late reactions of the same hit still reach it.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "board/BoardCells.h"
#include "board/MatchRings.h"
#include "board/MoveParam.h"
#include "core/levels/BubbleModel.h"
#include "core/levels/BubbleSuperPower.h"
#include "engine/CircleCollider2D.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Animator;
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace bubble {

class BubbleObstacle;
class GameView;
class PinwheelEffectMove;

class Bubble : public engine::Component {
 public:
  using SuperPower = ::bubble::SuperPower;
  using BubbleList = std::vector<engine::Handle<Bubble>>;

  static constexpr float radiusBeforeShoot = 0.1f;  // world units: the thin cast before the shot's own
  static constexpr std::string_view effectDir = "Effects/NewBubble/";
  static constexpr float kColorRenderScale = 1.056f;
  static constexpr float kObstacleDepthStep = 0.1f;  // each obstacle sits this much nearer than the last
  static constexpr float kEffectLifetime = 2.f;      // seconds an explosion effect stays
  static constexpr std::array<const char*, 3> blackHoleAnim{"BlackhaloTurnSmall1", "BlackhaloTurnSmall1_5",
                                                            "BlackhaloTurnSmall2"};

  static constexpr std::string_view kSoleColorRender = "Bubbles/SoleColor";
  static constexpr std::string_view kDualColorRender = "Bubbles/DualColor";
  static constexpr std::string_view kSpecialRender = "Bubbles/SpecialBubble";
  static constexpr std::string_view kScorpionRender = "Bubbles/ScorpionRender";
  static constexpr std::string_view kTemplateDir = "Bubbles/";

  ~Bubble() override;
  void Awake() override;

  // --- properties ---
  GameView* gameView() const;
  void SetGameView(GameView* view);
  /// The model; its colours change only through the calls below, which keep the board's cell
  /// summary (BoardCells) right.
  const BubbleModel& bubbleModel() const { return bubbleModel_; }
  void SetBubbleModel(BubbleModel model);
  /// Moves the model on to the next colour of its cycle without showing it (a sentry's turn).
  void AdvanceModelColors();
  SuperPower superPower() const { return superPower_; }
  /// The obstacles in the order they were added; null until the first one is added.
  const std::vector<engine::Handle<BubbleObstacle>>* obstacles() const {
    return obstacles_ ? &*obstacles_ : nullptr;
  }
  engine::CircleCollider2D* collider() const { return static_cast<engine::CircleCollider2D*>(collider_); }
  engine::GameObject* renderObject() const;
  engine::GameObject* effect() const;

  // --- building and looks ---
  /// Builds the visuals once: a power's special render and effect, or the colour render and the
  /// obstacles of the model's kinds.
  void Build(SuperPower power);
  /// Sets the power only (the launcher's booster, the board's fire bubbles).
  void UpgradeBubble(SuperPower power) { superPower_ = power; }
  /// Replaces the effect object with that of another power; the power itself is unchanged.
  void ChangeRenderObject(SuperPower power);
  /// Adds one obstacle of the named class from "Bubbles/" + class name; null when the template is
  /// missing (logged) or an obstacle of the same priority is already there ("重复").
  BubbleObstacle* AddObstacle(std::string_view obstacleClass);
  /// Attaches an obstacle component made elsewhere (its object becomes a child of the bubble);
  /// false when one of the same priority is there, in which case the object is destroyed.
  bool AttachObstacle(BubbleObstacle* obstacle);
  /// The first obstacle of that priority; null when none (or no list yet).
  BubbleObstacle* FindObstacleWithPriority(int priority) const;
  /// Calls `slot` with each live obstacle of the bubble, in their order (a slot may remove one).
  void ForEachObstacle(const std::function<void(BubbleObstacle&)>& slot) const;
  /// The model becomes a diamond, every obstacle goes (last first) and a diamond obstacle comes.
  void ChangeToDiamond();
  /// Moves the model to its next colour and shows it.
  void ChangeColors();
  /// Recolours to one or two colours; other lengths do nothing.
  void ChangeToColors(const std::vector<BubbleModel::Color>& colors);
  void ChangeColors(BubbleModel::Color color);
  void ChangeColors(const std::vector<BubbleModel::Color>& colors);
  /// Adds "Bubbles/" + path as a child at the centre; null (logged) when missing.
  engine::GameObject* AddNormalRender(std::string_view path);
  /// Adds the critter render and sets `scorpionFlag`; null (logged) when its template is missing.
  engine::GameObject* AddScorpionRender();
  bool HasRenderObject() const;
  /// Scales the render, every particle system among the children and the effect object.
  void SetRenderScale(engine::Vec2 scale);

  // --- hit protocol and removal ---
  /// A hit by `source` shown with the effect of `hitByPower`: critter, shields, early reactions,
  /// blast, late reactions, in that order.
  void TakeHit(Bubble* source, SuperPower hitByPower);
  /// Whether some obstacle shields the bubble from that source (first true wins).
  bool IsShielded(Bubble* source) const;
  /// The explosion and removal of a victim (`isTakeHit`) or of the shot itself.
  void SelfBlast(SuperPower hitByPower, bool isTakeHit);
  /// Leaves the board: bonus render, blast, cell, then the object is destroyed. Once only.
  void DestroySelf();
  /// Hides the render, the coin or hammer it carries and its obstacles, and pops without any
  /// obstacle reacting.
  void BlastWithoutHit();
  /// Pushes every occupied neighbour away from this bubble.
  void RippleNeighbors();
  /// Marks the unshielded victims and the shot itself with `clearFlag`.
  void InitDestroyList(const std::vector<BubbleList>& rings);
  void InitDestroyList(const MatchRings& rings);
  void InitDestroyList(std::span<const engine::Handle<Bubble>> victims);
  /// The landed state: collider on and solid, rigid body removed.
  void ResetParam();
  /// Switches off every active trail among the children.
  void DestroyTrail();

  // --- landing (board/BubbleLanding.cpp) ---
  /// The end of a shot's flight: the landing of its power, then `onBubbleHit` is cleared and
  /// the shot draws at the bubbles' order.
  void BubbleStopped(const MoveParam& param);
  /// A plain shot's landing: into its cell, the match, the obstacles beside it, the hit count,
  /// and the ring-by-ring pops 0.05 s apart. With `stopEnd` false the shot only blasts itself.
  void ColorNewMatched(bool stopEnd);
  /// The shot left through the bottom border: reported as hitting nothing, removed, shot ended.
  void BubbleEndBottom();

  // --- super powers (board/BubblePowers.cpp) ---
  // Landing handlers, called by BubbleStopped; `stopEnd` false means the boss's trigger stopped
  // the shot. Each finds, marks and reports its targets and starts the power's effect routine.
  /// A bomb: the two rings around the landing cell.
  void BombStopped(bool stopEnd);
  /// A black hole: one to three rings by its grade, swallowed rather than hit.
  void BlackHoleStopped(bool stopEnd);
  /// A lightning: its grade + 1 cells on each side along the landing row, and the clouds beside.
  void LightningStopped(bool stopEnd);
  /// A pinwheel: the fourteen cells beside and above the landing cell.
  void PinwheelStopped(bool stopEnd);
  /// A pierce: five lines of the two upward diagonals.
  void PierceStopped(bool stopEnd);
  /// A kite: a diamond of rows upward from the landing row.
  void KiteStopped(bool stopEnd);
  /// A beam: lands at once where it stands, hitting everything along `dir`.
  void BeamStopped(engine::Vec2 dir);
  /// The grade (1 to 3) of a skill power from the data hub; 1 for the other powers.
  static int PowerGrade(SuperPower power);
  /// Every bubble met by a cast of the shot's collider radius along `dir`, nearest first.
  BubbleList GetHits(engine::Vec2 dir) const;
  /// The beam's laser at the shot, its up axis along `dir`, removed 2 s later; null when its
  /// template is missing (logged).
  engine::GameObject* ShowBeamLazer(engine::Vec2 dir);

  // --- super powers' effects (board/BubbleEffects.cpp) ---
  /// Hits the beam's targets in cast order (a boss is told instead of hit).
  void BeamHit(const BubbleList& bubbles);
  /// One bubble has been swallowed; the black hole collapses after the last.
  void BubbleArrive();
  /// Binds the pinwheel's blades to this shot (`setParent`) and switches their triggers.
  void SetPinwheelEffetCollider(bool state, bool setParent);

  /// Removes an obstacle from the list (its object is left alone).
  void RemoveObstacleFromList(const BubbleObstacle* obstacle);

  // --- state read and written by the board, the launcher and the effects ---
  std::function<void(int, SuperPower)> onBubbleHit;
  bool destroyFlag = false;
  bool clearFlag = false;
  /// It carries the free coin, the golden egg's hammer, a critter (the board's cell mirrors them).
  bool coinFlag() const { return coinFlag_; }
  bool hammerFlag() const { return hammerFlag_; }
  bool scorpionFlag() const { return scorpionFlag_; }
  /// The cell of its board that took it last (see BoardCells::Link).
  const BoardCells::Link& cellLink() const { return cellLink_; }
  void SetCoinFlag(bool on);
  void SetHammerFlag(bool on);
  void SetScorpionFlag(bool on);
  bool dropFlag = false;  // dropped off the board: falling until it is removed

 private:
  // Right after dropFlag: a drop reads both of hundreds of bubbles, and finds them on one line of
  // memory. Held by the collider (a circle collider), which sets it to null when it goes.
  engine::Collider2D* collider_ = nullptr;

 public:
  int adCoin = 0;
  int totalRemoveCount = 0;
  engine::Vec2 scaleSpeed{0.5f, 0.5f};
  int blackHoleRemoveCount = 0;
  bool effectEnd = true;
  engine::Handle<engine::Animator> blackHoleAnimator;
  std::vector<engine::Handle<PinwheelEffectMove>> pinwheelEffectMoves;

  /// The effect template of a power ("Bubbles/Bomb"...); empty for None and Fire.
  static std::string_view PowerEffectPath(SuperPower power);

 private:
  friend class BoardCells;
  /// Sums the bubble up afresh in the cells that hold it.
  void RefreshCell();

  void AddSortingGroup();
  void AddColorRender();
  void ShowColors();
  void InitObstacleParam(std::string_view obstacleClass, BubbleObstacle* obstacle);
  void CreateEffect(SuperPower power);
  void SelfBlastAsVictim(SuperPower hitByPower);
  void SelfBlastAsShot();
  engine::Routine DestroyWhenEffectEnds();
  engine::GameObject* Spawn(std::string_view path, engine::Vec2 localPosition);
  // The powers' effect routines (board/BubbleEffects.cpp); a target list left empty means the
  // boss's trigger stopped the shot.
  engine::Routine CreateEffect(std::optional<std::vector<BubbleList>> rings);
  engine::Routine CreateEffectDelay(BubbleList targets);
  engine::Routine CreateBlackHoleEffect(std::optional<std::vector<BubbleList>> rings, int hitCount);
  engine::Routine CreateLightningEffect(std::optional<BubbleList> targets, BubbleList clouds);
  engine::Routine CreatePinwheelEffect(std::optional<BubbleList> entries);
  engine::Routine CreatePierceEffect(std::optional<std::vector<BubbleList>> lines);
  engine::Routine CreateKiteEffect(std::optional<std::vector<BubbleList>> rows);
  engine::Routine DestroyEffectDelay(float delayTime);
  void HitWithBossRule(Bubble* target, SuperPower power, const char* bossLog);
  void CollapseBlackHole();
  void EndEffect();
  void ShowFiringEffect();
  void ReportHits(int targets, SuperPower power);
  void ClearBossMark();
  void SelfBlastWithoutHit();
  engine::Routine CreateMatchEffect(MatchRings rings, std::vector<engine::Handle<Bubble>> bombSlimes,
                                    std::vector<engine::Handle<Bubble>> dyeingSources,
                                    std::vector<engine::Handle<Bubble>> clouds,
                                    std::vector<engine::Handle<Bubble>> fireSources);

  engine::Handle<engine::GameObject> renderObject_;
  std::optional<std::vector<engine::Handle<BubbleObstacle>>> obstacles_;
  BubbleModel bubbleModel_;
  SuperPower superPower_ = SuperPower::None;
  engine::Handle<engine::GameObject> effect_;
  std::optional<std::vector<engine::Handle<engine::ParticleSystem>>> effects_;
  // What a pop reads of its bubble, together.
  engine::Handle<GameView> gameView_;
  bool removed_ = false;
  bool blackHoleCollapsed_ = false;
  bool coinFlag_ = false;
  bool hammerFlag_ = false;
  bool scorpionFlag_ = false;
  BoardCells::Link cellLink_;
};

}  // namespace bubble
