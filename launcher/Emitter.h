#pragma once
// The launcher at the foot of the board: the queue of loaded bubbles with its refill and swap
// animations, the moves left, the aim with its dotted guide line and the shot, the booster
// stock with its counters, the bomb, beam and role-skill energy bars, and the purchase requests
// that a booster without stock becomes.
//
// One class, several owners: the queue, the moves, the swap and the look live in
// launcher/Emitter.cpp, aiming and shooting in launcher/EmitterAim.cpp, the booster stock, the
// energy bars and the purchase requests in launcher/EmitterBoosterStock.cpp, the first-time
// guides and idle animations in launcher/EmitterGuides.cpp and the use of boosters and of the
// role skill in launcher/EmitterBoosterUse.cpp.
//
// Ownership: a component on the board's child "Emitter". The look (the homeland character with
// its slots, "NewEmitter/" + role name) is a child object made when the launcher wakes and lives
// as long as it. The queued bubbles sit on the look's slots and belong to the launcher until they
// are shot (a shot is a child of the launcher until it lands); ResetParam destroys what is left.
// Everything runs on the main thread; the flags isPlayLauncherAnim, isSwapping and isPlayAnim
// keep the animations and the player's input apart.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/levels/BubbleModel.h"
#include "core/levels/BubbleSuperPower.h"
#include "engine/AnimatorStateRef.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Tween.h"
#include "launcher/BubbleBuyType.h"
#include "launcher/EmitterRole.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class LineRenderer;
class RectTransform;
class Sprite;
class SpriteRenderer;
class Text;
struct Touch;
}  // namespace engine

namespace bubble {

class Bubble;
class EmitterAnimationEvent;
class EmitterType;
class GameView;
class GuideMask;
class TipLinePoint;

class Emitter : public engine::Component {
 public:
  // --- queue and slots ---
  /// The slots of `bubbleParents`, numbered from 1: the bow, the second bubble, the third (new
  /// look) or where a fresh bubble is placed (classic look), where a fresh bubble is placed (new
  /// look). kNoSlot lets PushUpBubble choose the fresh bubble's slot.
  static constexpr int kNoSlot = 0;
  static constexpr int kBowSlot = 1;
  static constexpr int kSecondSlot = 2;
  static constexpr int kThirdSlot = 3;
  static constexpr int kFourthSlot = 4;
  /// Bubbles the queue holds with the classic and the new look.
  static constexpr int kClassicQueueSize = 2;
  static constexpr int kNewQueueSize = 3;
  /// Render scales of a waiting bubble and of the head (SetBubbleScale).
  static constexpr engine::Vec2 small{0.75f, 0.75f};
  static constexpr engine::Vec2 big{1.f, 1.f};
  /// Drawing orders of a waiting bubble, a waiting black hole and a fire bubble about to fly.
  static constexpr int kQueueSortingOrder = -5;
  static constexpr int kBlackHoleSortingOrder = -6;
  static constexpr int kFireBubbleSortingOrder = -4;
  /// The moves left at which a shot shows the ten-moves offer and its notice.
  static constexpr int kMovesLeftOffer = 10;
  /// The drop-tip banner of that notice.
  static constexpr int kMovesLeftTipType = 4;
  /// Moves a continue after running out of moves gives.
  static constexpr int kContinueMoves = 5;
  /// Extra seconds after an animation's clip length before the launcher ends a refill or swap
  /// whose end event never came.
  static constexpr double kAnimationEndGrace = 0.1;
  /// The look templates: this folder followed by the role's name.
  static constexpr std::string_view kLookDir = "NewEmitter/";

  // --- aim ---
  /// Shot speed handed to the flight (world units per second along the aimed direction).
  static constexpr float kShotSpeed = 20.f;
  /// An aim held longer than this ends in the tired pose (seconds).
  static constexpr std::int64_t kTiredAimSeconds = 4;
  /// The last dot of a path is drawn just past its end while its x lies within this.
  static constexpr float kLastDotHalfWidth = 4.93f;
  /// Dot drawing orders: the dot under the bow, the others, and the raise of a beam's dots.
  static constexpr int kFirstDotSortingOrder = -110;
  static constexpr int kBeamDotRaise = 30;
  /// Segments shorter than this (world units) carry no dots, and aims shorter are no aim.
  static constexpr float kMinSegment = 1e-4f;
  /// A press within this of the bow (world units) is a tap on the loaded bubble, with a role.
  static constexpr float kBowTapRadius = 0.5f;

  // --- booster stock, bars and purchases ---
  /// The travel of a bar image (interface units): an empty bar sits at -fullHeight.
  static constexpr float fullHeight = 200.f;
  /// Seconds of a bar's slide and of the role bar's fill.
  static constexpr double kBarSlideSeconds = 0.3;
  /// Coin prices of the purchase requests by BubbleBuyType (TenBubbles is the offer's own).
  static constexpr std::array<int, 6> kPrices{10, 12, 13, 15, 15, 20};
  /// The price of the five-move continue.
  static constexpr int kContinuePrice = kPrices[static_cast<std::size_t>(BubbleBuyType::Continue)];
  /// The layer every purchase request opens.
  static constexpr const char* kBuyDialogLayer = "BubbleBuyDialog";

  void Awake() override;
  void OnDestroy() override;
  /// The aim: touch, guide line, aim line and shot (launcher/EmitterAim.cpp).
  void Update() override;

  // ===== queue, moves and swap (launcher/Emitter.cpp) =====
  /// Per-level reset for a level of `moves` moves: the stock is read, the use counts, bars and
  /// guides are reset and the characters take their start pose.
  void InitParam(int moves);
  /// Empties the queue (its bubbles and a shot still in flight are destroyed) and drops control.
  void ResetParam();

  /// Moves left, the bubbles already in the queue included. Writing also shows the number on
  /// the moves label and reports it as the level's moves left.
  int bubbleCount() const { return _bubbleCount; }
  void SetBubbleCount(int count);
  /// Bubbles made for the queue and not shot yet, booster bubbles included.
  int loadedBubbleCount() const { return _loadedBubbleCount; }
  /// The moves label; its text follows every change of the moves from now on.
  void SetBubbleCountText(engine::Text* text);

  /// The queue's head on the bow, the second and the third bubble; null when the queue is
  /// shorter (a shot head reads null until the next refill removes its empty entry).
  Bubble* firstBubble() const;
  Bubble* secondBubble() const;
  Bubble* thirdBubble() const;
  /// The queue, head first; entry 0 may be empty after a shot.
  const std::vector<engine::Handle<Bubble>>& bubbleList() const { return _bubbleList; }
  /// Queue slots of the look: 3 with the new look, 2 with the classic one.
  int QueueCapacity() const;
  /// Whether the new, three-slot look was chosen when the launcher woke.
  bool newLook() const { return newLook_; }

  /// Refills the queue by at most one bubble drawn from `currentColorRange` (with `skillPower`),
  /// placed on slot `parent` (kNoSlot: the fresh-bubble slot of the look), and starts the supply
  /// animation. With `removeFirst` an empty head entry is removed first; with
  /// `decreaseColorRange` secondBubbleColorRange becomes the range without the new colour.
  void PushUpBubble(const std::vector<BubbleModel::Color>& currentColorRange, bool removeFirst,
                    bool decreaseColorRange, SuperPower skillPower, int parent = kNoSlot);
  /// True when no supply animation runs.
  bool PushUpBubbleFinish() const { return !isPlayLauncherAnim; }
  /// Empties the head entry (it stays in the queue); with `state` a move is spent, and reaching
  /// exactly kMovesLeftOffer moves shows the ten-moves offer.
  void ClearFirstBubble(bool state);
  /// The swap buttons: exchanges the head and the second bubble, or rotates a queue of three.
  /// Refused silently without control, with fewer than two bubbles, with a prop on the bow and
  /// while a swap, booster or supply animation runs.
  void SwapBubble();
  void GainControl() { _isControlGained = true; }
  void ReleaseControl() { _isControlGained = false; }
  bool HasControl() const { return _isControlGained; }
  /// secondBubbleColorRange = colorRange without `color` (the whole range when that leaves none).
  void SetSecondBubbleColorRange(BubbleModel::Color color);
  /// Seats a bubble on a slot node: its child at the node's centre, at the node's scale.
  static void NormalizedBubble(Bubble* bubble, engine::GameObject* parent);
  /// Whether the bubble carries a prop power: bomb, beam, pinwheel, pierce or kite.
  bool BubbleHasPropsSuperPower(const Bubble* bubble);
  /// Head at render scale `big`, the others at `small`.
  void SetBubbleScale();
  /// Puts a bubble about to fly (a fire bubble) on the bow, under `parent`.
  void SetFireBubbleStartPos(Bubble* bubble, engine::GameObject* parent);
  /// The win pose.
  void PlayWin();
  /// The end events of a refill and of a swap (relayed by the look's animations).
  void OnPushUpBubbleAnimEnd();
  void OnSwapBubbleAnimEnd();
  /// The bow's world position (slot 1), or the launcher's own without a look.
  engine::Vec2 BowPosition() const;

  // ===== aiming and shooting (launcher/EmitterAim.cpp) =====
  /// Whether touches may aim now: a head on the bow, control gained and no booster, supply or
  /// swap animation.
  bool IsReady() const;
  /// The aim step of the per-frame work for a world point: draws the aim line toward it, or
  /// hides it when the aim is outside the limit; with `release` a valid aim shoots along the
  /// predicted path. Nothing happens while the launcher is not ready. Returns whether it shot.
  bool Aim(engine::Vec2 worldPoint, bool release);
  /// Whether `dir` lies less than `angle` degrees from straight up; a zero vector does not.
  bool CheckAngleThreshold(engine::Vec2 dir) const;
  /// Shows `obj` and returns the vector from the bow to it.
  engine::Vec2 GetTargetDir(engine::GameObject* obj);
  /// Draws a dotted line along `points` (fewer than two hide it); `isTrueLine` for the aim line,
  /// false for the guide line.
  void UpdateLineNewRenderer(engine::GameObject* line, const std::vector<engine::Handle<TipLinePoint>>& dots,
                             const std::vector<engine::Vec2>& points, engine::Vec2 dir, bool isTrueLine);
  /// Places the dots along the points; the dots that are not needed are hidden.
  void ShowPointInTipLine(const std::vector<engine::Handle<TipLinePoint>>& dots, const std::vector<engine::Vec2>& points,
                          bool isTrueLine);
  /// Hides every dot of both lines.
  void HidePointInTipLine();
  /// The dots' look for a head of this power.
  void SetLineColor(SuperPower power);
  /// Launches the head: reports, hit handlers, flight, a move spent, the shot counted.
  void Shoot(engine::Vec2 velocity);
  /// The end of the cancel pose.
  void OnBigCancelAim();
  /// Draws the path as one continuous line (the unused line renderer).
  void UpdateLineRenderer(engine::LineRenderer* line, const std::vector<engine::Vec2>& points);

  // ===== first-time guides and idle animations (launcher/EmitterGuides.cpp) =====
  /// Arms `flag` when the stored bool under `key` (default true) is set and `level` is the
  /// current level order; the key turns false in the same step, so each guide fires once per
  /// installation. Otherwise clears `flag`.
  void CheckGuideState(bool& flag, std::string_view key, int level);
  /// At a level's start: the bomb, beam and swap hints, the skill introductions and the obstacle
  /// guide line due on this level.
  void StartGuide();
  /// Each round after control is gained: the moving finger on the first round of level order 0.
  void ShowFingerGuide();
  /// During set-up: shows the swap hint when armed (it stays until the next call), else hides it.
  void ShowSwitchGuide();
  /// During set-up: the skill bubble this level introduces (lightning first) on the data hub;
  /// true when one is introduced.
  bool ShowSkillBubbleGuide();
  /// The obstacle guide line of a level listed in "Data_ObstacleGuide": its row's group of
  /// targets under obstacleGuideObjContainer, from the first.
  void CheckObstacleGuide();
  /// Each round: points the guide line at the next target, or ends the guide after the last.
  void ShowObstacleGuide();
  /// A shot more than 5 degrees off the guide's direction ends the obstacle guide.
  void CheckUserAngle(engine::Vec2 shotDir, engine::Vec2 guideDir);
  /// The parent's children in child order; none for a null parent.
  static std::vector<engine::GameObject*> GetChilds(engine::GameObject* parent);
  /// The role skill's name in the current language; empty for the Fox.
  std::string GetCurrentRoleText() const;
  /// The idle timer: a check every second from now on (replacing one already running) that
  /// plays the puzzled look after 5 s or more without a touch, each later wait 10 s longer.
  void StartCheckTime();
  void StopCheckTime();
  /// A touch: the idle wait starts again from zero.
  void ResetIntervalTime();
  void CheckIntervalTime();
  /// The puzzled look; the next wait is `interval` (else the current one) plus 10 s.
  void PlayBigDoubt(std::int64_t now, std::optional<std::int64_t> interval = std::nullopt);
  /// The big character's reaction to a drop: happy for more than 4 bubbles, else tired after a
  /// long aim.
  void PlayBigHappy(bool play);
  /// Logs `content` wrapped in a colour tag.
  static void CL(std::string_view content, std::string_view colour);
  /// The finger guide's step of the per-frame work; true while its line is drawn.
  bool UpdateFingerGuide();

  // ===== booster stock, energy bars and purchase requests (launcher/EmitterBoosterStock.cpp) =====
  /// The stock of each booster. Writing stores the value under its key ("bomb_count",
  /// "beam_count", "pinwheel_count", "brush_count") and refreshes its button; while a level runs
  /// these counts are the authority, and a value written to a key by anyone else is taken over.
  int BombCount() const { return bombCount; }
  int BeamCount() const { return beamCount; }
  int PinwheelCount() const { return pinwheelCount; }
  int BrushCount() const { return brushCount; }
  void SetBombCount(int count);
  void SetBeamCount(int count);
  void SetPinwheelCount(int count);
  void SetBrushCount(int count);
  /// The stock of a purchase kind; 0 for kinds that are not boosters.
  int SpecialBubbleCount(int type) const;
  /// Reads the four counts from the stored settings.
  void LoadBoosterStock();
  /// The button counters: the number when in stock, else the "+" badge.
  void UpdateBombText();
  void UpdateBeamText();
  void UpdatePinwheelText();
  void UpdateBrushText();
  /// Fill (or, with `clear`, empty) the bomb bar by dropped bubbles (full at 20), the beam bar by
  /// hitting shots (full at 7) and the role bar (full at 30).
  void UpdateBombEnergy(int dropCount, bool clear);
  void UpdateBeamEnergy(int hits, bool clear);
  void UpdateRoleSkillEnergy(int count, bool clear, bool anim);
  /// The shot's hit reports: the hit score and the beam bar; the role bar.
  void AddBeamBubbleCount(int hitBubbleCount, SuperPower power);
  void AddRoleSkillCount(int hitBubbleCount, SuperPower power);
  /// The bars' display.
  void ChangeBombImgPosition(float rate);
  void OnBombImgPosChange(float value);
  void ChangeBeamImgPosition(float rate);
  void OnBeamImgPosChange(float value);
  void OnSkillProgressChange(float value);
  void ShowUniqueSkillGuide();
  /// Takes a booster: free from a full bar, else from the stock, else a purchase request (false).
  bool UseBombBubble();
  bool UseBeamBubble();
  bool UsePinwheelBubble();
  bool UseBrush();
  /// Takes the role skill when its bar is full; refused silently otherwise.
  bool UseRoleSkill();
  /// Fills the board's request record for a purchase kind (TenBubbles has its own record).
  void SetMsg(int type);
  /// Adds `num` boosters of a purchase kind to the stock; with `useNow` its button is pressed at
  /// once. Kinds other than bomb, beam, pinwheel and brush do nothing.
  void SetSpecialBubbleCount(int type, int num, bool useNow);
  /// Adds moves and refills the queue at once (the ten-moves purchase).
  void AddBubbleCount(int count);
  /// The continue after the moves ran out: adds `moves`, fills one bar and restarts the level's
  /// play loop without its set-up.
  void Continue(int moves);

  // ===== booster and role-skill use (launcher/EmitterBoosterUse.cpp) =====
  /// The booster buttons. Refused (silently) without a bubble on the bow, while canSwitchSpecial
  /// is false and while a booster, refill or swap animation runs. Pressing the booster that is on
  /// the bow takes it back into stock; another booster exchanges the bow's prop and returns the
  /// old one to its stock; without a prop on the bow the booster is loaded after its fly-in.
  void OnClickBomb();
  void OnClickBeam();
  void OnClickPinwheel();
  /// Once per level, 2.5 s after the press, recolours every recolourable bubble of one random
  /// colour; refused with the brush tip when used already or with fewer than two colours.
  void OnClickBrush();
  /// The role-skill button: with a full role bar loads the role's pierce or kite (exchanging a
  /// booster on the bow, which returns to its stock).
  void OnRoleSkillClick();
  /// The tap on the loaded bubble: a role other than the Fox spends it and a move for 3 on the
  /// role bar (after 0.5 s). Refused with control lost, one bubble queued, a prop on the bow, a
  /// full role bar or an animation running.
  void OnBubbleClick();
  /// Puts a new prop bubble of `power` in front of the queue; the queue steps back one slot.
  void CreateSpecialBubble(SuperPower power);
  /// Drops the bow's entry without spending a move and refills.
  void ChangeBubbleList();
  /// The bow bubble looks like `power` (its power stays).
  void ChangeRenderobj(SuperPower power);
  /// The bow bubble takes `power`: its aim-line look and its power.
  void UpdateSpecialBubbleParam(SuperPower power);
  /// Shows or hides a prop's fly-in (or the charge animation) and sets isPlayAnim to `state`.
  void PlayBombAnim(bool state);
  void PlayBeamAnim(bool state);
  void PlayPinwheelAnim(bool state);
  void PlayPierceAnim(bool state);
  void PlayKiteAnim(bool state);
  void PlaySkillAnim(bool state);
  /// The brush's full-screen effect for 4.5 s (isPlayAnim meanwhile); `action` runs after 2.5 s.
  engine::Routine PlayBrushAnim(std::function<void()> action);
  void AfterBrushEffect();
  /// Spends the hidden bow bubble and a move, counts a shot and adds 3 to the role bar.
  void ChargeSkill();
  /// Arms the role-skill hints of a role other than the Fox (at creation): their masks' taps
  /// and texts.
  void ArmRoleSkillHints();
  /// At a level's start without a skill introduction: the first-charge hint while it is due.
  void ShowChargeSkillGuide();
  /// A prop's name as its bubble is named ("Bomb" for "BombBubble"); empty for other powers.
  static const char* PowerName(SuperPower power);

  // ===== scene values (set by the board template) =====
  engine::Handle<engine::LineRenderer> _lineRenderer;
  engine::Handle<engine::Text> _bubbleCountText;
  /// Entry 0: the swap button of the classic look, entry 1: that of the new look.
  std::array<engine::Handle<engine::Button>, 2> swapBtns;
  engine::Handle<engine::Image> skillIcon;
  engine::Handle<engine::GameObject> tipLine;
  engine::Handle<engine::GameObject> guideLine;
  engine::Handle<engine::SpriteRenderer> bombRange;
  /// The preview's area pictures: 0 bomb, 0-3 black hole by grade, 4 pinwheel, 5 pierce, 6 kite.
  std::array<std::shared_ptr<engine::Sprite>, 7> rangeSprites;
  /// World units between two dots (above 0) and the aim limit in degrees from straight up.
  float gap = 0.55f;
  float angle = 80.f;
  // The booster buttons' counters, badges and bars.
  engine::Handle<engine::Text> bombCountText;
  engine::Handle<engine::Text> beamCountText;
  engine::Handle<engine::Text> pinwheelCountText;
  engine::Handle<engine::Text> brushCountText;
  engine::Handle<engine::GameObject> bombPlus;
  engine::Handle<engine::GameObject> beamPlus;
  engine::Handle<engine::GameObject> pinwheelPlus;
  engine::Handle<engine::GameObject> brushPlus;
  engine::Handle<engine::RectTransform> energyBombImg;
  engine::Handle<engine::RectTransform> energyBeamImg;
  engine::Handle<engine::GameObject> bombFullEffect;
  engine::Handle<engine::GameObject> beamFullEffect;
  engine::Handle<engine::GameObject> bombGuideObj;
  engine::Handle<engine::Text> bombGuideText;
  engine::Handle<engine::GameObject> beamGuideObj;
  engine::Handle<engine::Text> beamGuideText;
  engine::Handle<engine::Animator> roleSkillAnim;
  engine::Handle<engine::Image> roleSkillProgress;
  // Booster use and guides (their templates and objects).
  engine::Handle<engine::GameObject> bombMoveAnim;
  engine::Handle<engine::GameObject> beamMoveAnim;
  engine::Handle<engine::GameObject> pinwheelMoveAnim;
  engine::Handle<engine::GameObject> pierceMoveAnim;
  engine::Handle<engine::GameObject> kiteMoveAnim;
  engine::Handle<engine::GameObject> chargeAnimMove;
  std::string brushFullScreenEffectPrefab;
  float animTime = 0.f;
  float animDelayTime = 0.f;
  float skillAnimDelayTime = 0.f;
  engine::Handle<GuideMask> chargeSkillGuideMask;
  engine::Handle<engine::Text> chargeSkillDesc;
  engine::Handle<GuideMask> uniqueSkillGuideMask;
  engine::Handle<engine::Text> uniqueSkillDesc;
  engine::Handle<engine::GameObject> guideFinger;
  engine::Handle<engine::GameObject> obstacleGuideObjContainer;
  engine::Handle<engine::GameObject> switchGuideObj;
  engine::Handle<engine::Text> switchGuideText;

  // ===== state =====
  engine::Handle<GameView> gameView;
  /// Colours fresh launcher bubbles are drawn from (the board's staging colours before each
  /// refill), and that range without the colour of the bubble just made.
  std::vector<BubbleModel::Color> colorRange;
  std::vector<BubbleModel::Color> secondBubbleColorRange;

  // The look, its parts and its slots.
  EmitterRole currentRole = EmitterRole::Fox;
  engine::Handle<EmitterType> look;
  engine::Handle<EmitterAnimationEvent> bigAnimEvent;
  engine::Handle<EmitterAnimationEvent> smallAnimEvent;
  engine::Handle<EmitterAnimationEvent> miniAnimEvent;  // declared, never set
  engine::Handle<EmitterAnimationEvent> basketAnimEvent;
  std::array<engine::Handle<engine::GameObject>, 4> bubbleParents;
  std::array<engine::Handle<engine::GameObject>, 3> bubbleTempParents;
  engine::Handle<engine::Animator> bowAnim;  // declared; no operation plays it
  engine::Handle<engine::Animator> bigAnim;
  engine::Handle<engine::Animator> smallAnim;
  engine::Handle<engine::Animator> miniAnim;
  engine::Handle<engine::Animator> basketAnim;

  // The dots of both lines, collected when the launcher wakes.
  std::vector<engine::Handle<TipLinePoint>> tipLinePoints;
  std::vector<engine::Handle<TipLinePoint>> guideLinePoints;

  // First-time guides.
  bool chargeGuide = false;
  bool uniqueGuide = false;
  bool needShowFingerGuide = false;
  bool needShowBombGuide = false;
  bool needShowBeamGuide = false;
  bool needShowSwitchGuide = false;
  bool needTeachLightningGuide = false;
  bool needTeachBlackHoleGuide = false;
  bool needObstacleGuide = false;
  bool needObstacleGuideLine = false;
  std::vector<engine::Handle<engine::GameObject>> obstacleGuideObj;
  engine::Handle<engine::GameObject> currentGuideObj;
  float timeCounter = 0.f;
  int step = 0;
  engine::Vec2 dirGuide;

  // Per level.
  int skillBubbleCount = 0;
  int bombUseCount = 0;
  int beamUseCount = 0;
  int pinwheelUseCount = 0;
  int pierceUseCount = 0;
  int kiteUseCount = 0;
  int brushUseCount = 0;
  int currentLevelShootCount = 0;

  // Animations running.
  bool isPlayLauncherAnim = false;  // a refill's supply animation
  bool isSwapping = false;          // a swap animation
  bool isPlayAnim = false;          // a booster's fly-in, the brush or a charge

  // Aim poses.
  bool startBow = false;
  bool playTired = false;
  std::int64_t aimTime = 0;
  std::int64_t startTime = 0;
  std::int64_t intervalTime = 0;

  // Booster stock and bars.
  int bombCount = 0;
  int beamCount = 0;
  int pinwheelCount = 0;
  int brushCount = 0;
  int energyBombCount = 0;  // declared; the bars count in dropBubbleCount and beamBubbleCount
  int energyBeamCount = 0;
  bool canSwitchSpecial = true;
  int dropBubbleCount = 0;
  int beamBubbleCount = 0;
  int roleSkillBubbleCount = 0;
  int roleSkillCount = 0;
  engine::Vec2 bombImgOriPos;
  engine::Vec2 beamImgOriPos;
  /// The prop powers, built on first use: bomb, beam, pinwheel, pierce, kite.
  std::vector<SuperPower> superPowers;

  /// The last shot fired, until it lands.
  engine::Handle<Bubble> shootingBubble;

 private:
  // The look.
  void LoadLook();
  engine::GameObject* Slot(int number) const;
  engine::GameObject* HandOver(int number) const;
  void PlayPart(engine::Animator* part, std::string_view state);
  void PlayPart(engine::Animator* part, engine::AnimatorStateRef& state);
  double StateLength(engine::Animator* part, std::string_view state) const;
  void FinishAfter(const char* name, double seconds, void (Emitter::*finish)());
  engine::Routine OnPushUpBubbleEnd();
  engine::Routine OnSwapBubbleEnd();
  Bubble* MakeQueueBubble(const std::vector<BubbleModel::Color>& range, SuperPower skillPower);
  void FollowStockKeys();
  void OnStockKeyChanged(const std::string& key);

  // Booster use.
  bool CanUseBooster() const;
  bool CanCharge();
  void PressBooster(SuperPower power);
  bool TakeBooster(SuperPower power);
  void ReturnToStock(SuperPower power);
  engine::GameObject* FlyIn(SuperPower power) const;
  void PlayPropAnim(SuperPower power, bool state);
  void LoadProp(SuperPower power, bool create);
  void FinishPropAfter(SuperPower power);
  void ReturnUnfiredBooster();

  // The aim.
  void AimFromTouch();
  bool TapOnBow(const engine::Touch& touch);
  engine::GameObject* LineDotsParent(bool isTrueLine) const;
  void PreviewPower(engine::Vec2 end, engine::Vec2 dir);
  void HideAimLine();
  void ReportShot(const Bubble& head);
  void RequestPurchase(BubbleBuyType kind);
  template <void (Emitter::*OnChange)(float)>
  void SlideBar(engine::RectTransform* image, engine::Vec2& origin, engine::Tween& slide, float rate);
  template <void (Emitter::*OnChange)(float)>
  void Slide(engine::Tween& slide, engine::GameObject* owner, float from, float to);
  // Makes the bars' slides, stopped, for their changes to restart.
  void MakeBarSlides();
  engine::GameObject* RoleBarOwner();

  std::vector<engine::Handle<Bubble>> _bubbleList;
  int _bubbleCount = 0;
  int _loadedBubbleCount = 0;
  bool _isControlGained = false;
  bool _isPressing = false;
  bool _pressRefused = false;
  bool _pressOnBow = false;
  engine::Vec2 _screenPosition;
  bool newLook_ = false;
  bool followingStock_ = false;
  // The booster taken and flying to the bow, until its power is on the bow bubble.
  SuperPower loadingProp_ = SuperPower::None;
  float roleSkillFill_ = 0.f;
  // The bars' slides, made once and restarted (from where the bar stands) by each change.
  engine::Tween bombSlide_;
  engine::Tween beamSlide_;
  engine::Tween roleSlide_;
  // The states played on every landing, found at set-up.
  engine::AnimatorStateRef bigHappy_{"Big_happy"};
  engine::AnimatorStateRef bigTired_{"Big_tired"};
  engine::AnimatorStateRef roleBarCharging_{"special_skill_bar1"};
  engine::AnimatorStateRef roleBarFull_{"special_skill_bar2"};
};

}  // namespace bubble
