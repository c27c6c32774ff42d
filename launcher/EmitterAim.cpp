// Aiming and shooting: once per frame one touch becomes an aim with its dotted line, the hit
// preview of a power bubble and the big character's aim pose; the release of a valid aim
// launches the head bubble, reports it and spends a move.

#include <cmath>
#include <optional>
#include <string>

#include "board/Bubble.h"
#include "board/BubbleMovement.h"
#include "board/GameView.h"
#include "core/common/GameData.h"
#include "core/common/PlayAnalytics.h"
#include "core/common/TimeHelper.h"
#include "core/levels/LevelOrders.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "core/resources/AudioManager.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/LineRenderer.h"
#include "engine/Log.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "launcher/BeamTipController.h"
#include "launcher/Emitter.h"
#include "launcher/LauncherReports.h"
#include "launcher/TipLinePoint.h"

namespace bubble {
namespace {

constexpr double kRadiansToDegrees = 180.0 / 3.14159265358979323846;
// Aim angles are compared at this precision (degrees), so that an aim made at the limit reads as
// the limit whatever the rounding of its direction.
constexpr double kAnglePrecision = 1e4;
// Used when the scene gives no positive dot spacing (world units).
constexpr float kFallbackGap = 0.5f;
// Skill types, as indexes of the skill grades.
constexpr int kSkillTwoColor = 0;
constexpr int kSkillLightning = 1;
constexpr int kSkillBlackHole = 2;
// Indexes into rangeSprites. PreviewPower uses 0 to 3 for the black hole grades, and the bomb
// shares picture 0, so the powers with a single picture start at 4.
constexpr std::size_t kPinwheelRange = 4;
constexpr std::size_t kPierceRange = 5;
constexpr std::size_t kKiteRange = 6;

bool OverInterface(engine::World& world, engine::Vec2 screen) {
  return !engine::EventSystem::RaycastAll(world, screen).empty();
}

// The direction is normalized and scaled to kShotSpeed, so the distance of the finger from the bow
// does not change the path. Without a bubble or its BubbleMovement the path is empty, which
// UpdateLineNewRenderer takes as a request to hide the line.
std::vector<engine::Vec2> PredictFrom(Bubble* head, engine::Vec2 dir) {
  const auto* movement = head ? head->gameObject()->GetComponent<BubbleMovement>() : nullptr;
  if (!movement) return {};
  return movement->PredictPath(dir.Normalized() * Emitter::kShotSpeed);
}

// The result holds plain pointers that own nothing and skips empty entries; it is meant to be used
// at once, as PreviewPower does.
std::vector<Bubble*> Flatten(const std::vector<GameView::BubbleList>& rings) {
  std::vector<Bubble*> out;
  for (const auto& ring : rings)
    for (const auto& b : ring)
      if (b) out.push_back(b.get());
  return out;
}

std::vector<Bubble*> Flatten(const GameView::BubbleList& list) {
  std::vector<Bubble*> out;
  for (const auto& b : list)
    if (b) out.push_back(b.get());
  return out;
}

}  // namespace

// True while a shot may be made: a head bubble is loaded, no interface object is selected, control
// is gained and neither an animation nor a swap is running. With no current event system, nothing
// counts as selected.
bool Emitter::IsReady() const {
  const engine::EventSystem* events = engine::EventSystem::current();
  const bool selected = events && events->currentSelectedGameObject();
  return firstBubble() && !selected && _isControlGained && !isPlayAnim && !isPlayLauncherAnim && !isSwapping;
}

void Emitter::Update() { AimFromTouch(); }

// The order matters: the refusal of a press is tracked before the early return, then the touch is
// read, then the guides are drawn, and last the aim is made from the stored screen position. A
// busy launcher goes past the early return only while one of the two guides is wanted.
void Emitter::AimFromTouch() {
  const std::vector<engine::Touch>& touches = engine::Input::touches();
  // A press that began on the interface (a button, a dialog), or that a second finger joined,
  // never aims nor shoots, wherever it moves or lifts, until every finger is up; this is watched
  // even while the launcher is busy.
  if (touches.empty()) {
    _pressRefused = false;
  } else if (touches.size() > 1 || (touches.front().phase == engine::TouchPhase::Began &&
                                    OverInterface(world(), touches.front().position))) {
    _pressRefused = true;
  }
  const bool pressEnds = touches.size() == 1 && (touches.front().phase == engine::TouchPhase::Ended ||
                                                 touches.front().phase == engine::TouchPhase::Canceled);
  // Copied before the flag is cleared, so that the frame in which a refused finger lifts is still
  // refused while the next press starts fresh. For example, a press that began on a button and
  // lifts over the board has ignored true here and loses its release below.
  const bool ignored = _pressRefused;
  if (pressEnds) _pressRefused = false;
  if (!IsReady() && !needShowFingerGuide && !needObstacleGuideLine) return;

  bool release = false;
  if (touches.size() == 1) {
    const engine::Touch& touch = touches.front();
    if (touch.phase == engine::TouchPhase::Ended) {
      release = true;
    } else if (touch.phase == engine::TouchPhase::Canceled) {
      // A touch taken away by the system ends the aim without a shot.
      _isPressing = false;
    } else {
      _isPressing = true;
      needShowFingerGuide = false;
    }
    // A press and release between two frames shows only as its end: it aims where it lifted.
    _screenPosition = touch.position;
    ResetIntervalTime();
    // The place is tested again in each frame of the press. Unlike a refused press, one that began
    // on the board and strays over the interface loses its aim just while it is there: moving back
    // aims again, but lifting there does not shoot.
    if (ignored || OverInterface(world(), _screenPosition)) {
      _isPressing = false;
      release = false;
    } else if (TapOnBow(touch)) {
      // A tap on the loaded bubble charges the role skill: it neither aims nor shoots.
      _isPressing = false;
      // The click fires on the lift alone; the earlier frames of the tap merely keep the aim from
      // starting.
      if (release) OnBubbleClick();
      release = false;
    }
  } else {
    _isPressing = false;
  }

  // While the finger guide is shown, the tip line is left alone below even though nothing is
  // pressed.
  const bool fingerShown = UpdateFingerGuide();

  Bubble* head = firstBubble();
  // The guide line is refreshed each frame towards dirGuide, independent of the touch. Empty
  // points hide it as soon as the guide is no longer wanted or the head slot is empty.
  if (needObstacleGuideLine && head)
    UpdateLineNewRenderer(guideLine.get(), guideLinePoints, PredictFrom(head, dirGuide), dirGuide, false);
  else
    UpdateLineNewRenderer(guideLine.get(), guideLinePoints, {}, dirGuide, false);

  if (release || _isPressing) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Vec2 point = camera->ScreenToWorldPoint(_screenPosition);
    // A guide on screen draws the aim, but only a ready launcher shoots.
    Aim(point, release && IsReady());
  } else if (!fingerShown) {
    HideAimLine();
  }
}

// Tells whether the current press is still a tap on the loaded bubble. It keeps state in
// _pressOnBow, so it has to see the press frame by frame: the start sets the flag and leaving
// kBowTapRadius drops it for good. A press that starts on the bubble, moves out and comes back
// therefore stays an aim. The Fox role has no such tap.
bool Emitter::TapOnBow(const engine::Touch& touch) {
  const engine::Camera* camera = engine::Camera::main();
  const bool onBow = currentRole != EmitterRole::Fox && camera && firstBubble() &&
                     (camera->ScreenToWorldPoint(touch.position) - BowPosition()).Length() <= kBowTapRadius;
  if (touch.phase == engine::TouchPhase::Began) _pressOnBow = onBow;
  // A press that leaves the bubble becomes an aim.
  else if (!onBow) _pressOnBow = false;
  // Read before the flag is cleared, so that the lifting frame still reports the tap and
  // AimFromTouch can start the click.
  const bool tap = _pressOnBow;
  if (touch.phase == engine::TouchPhase::Ended) _pressOnBow = false;
  return tap;
}

// Draws the aim towards a world point and, on release, shoots. Returns true when the shot was
// passed to Shoot; a refused angle, a busy launcher or a path of fewer than two points gives
// false. The readiness test is repeated because a guide lets the line be drawn when no shot is
// allowed.
bool Emitter::Aim(engine::Vec2 worldPoint, bool release) {
  Bubble* head = firstBubble();
  if (!head) return false;
  if (!IsReady() && !needShowFingerGuide && !needObstacleGuideLine) return false;
  const engine::Vec2 dir = worldPoint - BowPosition();
  if (!CheckAngleThreshold(dir)) {
    HideAimLine();
    return false;
  }
  const std::vector<engine::Vec2> path = PredictFrom(head, dir);
  UpdateLineNewRenderer(tipLine.get(), tipLinePoints, path, dir, true);
  if (!release || !IsReady() || path.size() < 2) return false;

  // The shot takes the direction of the first drawn segment rather than that of the finger, so the
  // bubble leaves along the line the player sees. A first segment shorter than kMinSegment gives
  // no usable direction and cancels the shot.
  const engine::Vec2 first = path[1] - path[0];
  if (first.Length() < kMinSegment) return false;
  const engine::Vec2 shotDir = first.Normalized();
  if (needObstacleGuide) {
    // Cleared along with the line, since AimFromTouch would otherwise draw the guide again in the
    // next frame.
    needObstacleGuideLine = false;
    UpdateLineNewRenderer(guideLine.get(), guideLinePoints, {}, dirGuide, false);
    CheckUserAngle(shotDir, dirGuide);
  }
  // Shoot comes before HideAimLine because it clears the head slot, and hiding the line picks
  // "Big_shooting" or "Big_cancel" by whether a head bubble is still there.
  Shoot(shotDir * kShotSpeed);
  HideAimLine();
  return true;
}

// The limit itself is refused. With angle at 75, a direction of 74.99996 degrees is rounded to 75
// and fails, while 74.9999 passes. Straight up gives 0, right gives -90 and straight down has the
// size 180. A direction shorter than kMinSegment has no reliable angle and is refused as well.
bool Emitter::CheckAngleThreshold(engine::Vec2 dir) const {
  if (dir.Length() < kMinSegment) return false;
  // The turn from straight up to dir, counter-clockwise positive, in -180..180.
  double degrees = std::atan2(-static_cast<double>(dir.x), static_cast<double>(dir.y)) * kRadiansToDegrees;
  degrees = std::round(degrees * kAnglePrecision) / kAnglePrecision;
  return std::abs(degrees) < static_cast<double>(angle);
}

// Also switches the target object on. Without an object the direction is zero, which
// CheckAngleThreshold refuses.
engine::Vec2 Emitter::GetTargetDir(engine::GameObject* obj) {
  if (!obj) return {};
  obj->SetActive(true);
  return obj->position() - BowPosition();
}

void Emitter::HideAimLine() { UpdateLineNewRenderer(tipLine.get(), tipLinePoints, {}, {}, true); }

// Shared by the aim line and the obstacle guide line: two or more points show the line, fewer hide
// it. Only the true line, the player's own aim, touches the power preview, the reindeer
// transparency and the big character's pose, so drawing or hiding the guide cannot disturb them.
void Emitter::UpdateLineNewRenderer(engine::GameObject* line, const std::vector<engine::Handle<TipLinePoint>>& dots,
                                    const std::vector<engine::Vec2>& points, engine::Vec2 dir, bool isTrueLine) {
  GameView* view = gameView.get();
  if (points.size() >= 2) {
    if (isTrueLine && firstBubble()) PreviewPower(points.back(), dir);
    if (isTrueLine && view) view->SetReindeerTransparency(view->LocateBubble(points.back()));
    ShowPointInTipLine(dots, points, isTrueLine);
    if (line) line->SetActive(true);
    // startBow marks an aim in progress. The line is redrawn every frame, and without this test
    // the aim animation would be asked for again each time and aimTime would not keep the start of
    // the aim.
    if (isTrueLine && !startBow) {
      aimTime = TimeHelper::GetTimeNow();
      startBow = true;
      PlayPart(bigAnim.get(), "Big_aim");
    }
    return;
  }
  if (line) line->SetActive(false);
  if (!isTrueLine) return;
  if (view) view->SetReindeerTransparency(std::nullopt);
  if (engine::SpriteRenderer* range = bombRange.get()) range->gameObject()->SetActive(false);
  if (BeamTipController* tips = BeamTipController::Existing()) tips->HideAll();
  // HideAimLine runs in idle frames too, so the closing animation is played just once, when an aim
  // was in progress. An aim held longer than kTiredAimSeconds sets playTired, which OnBigCancelAim
  // reads later.
  if (startBow) {
    startBow = false;
    playTired = TimeHelper::GetTimeNow() - aimTime > kTiredAimSeconds;
    PlayPart(bigAnim.get(), firstBubble() ? "Big_cancel" : "Big_shooting");
  }
}

// Shows what the head bubble's power would hit if the shot ended at this point. Most cases work
// from the board cell of the path's end; the beam works from the aim direction instead. Mind the
// argument order: the bomb, black hole, lightning and pinwheel searches are given column then row,
// while the pierce and kite searches and GetCellCenterWorldPosition are given row then column.
void Emitter::PreviewPower(engine::Vec2 end, engine::Vec2 dir) {
  Bubble* head = firstBubble();
  GameView* view = gameView.get();
  if (!head || !view) return;
  const Vector2Int cell = view->LocateBubble(end);  // x = column, y = row
  auto placeMarker = [&](std::size_t sprite) {
    engine::SpriteRenderer* range = bombRange.get();
    if (!range) return;
    // An index beyond the sprites set in the scene keeps the current picture, but the marker is
    // still moved and shown.
    if (sprite < rangeSprites.size()) range->SetSprite(rangeSprites[sprite]);
    range->gameObject()->SetPosition(view->GetCellCenterWorldPosition(cell.y, cell.x));
    range->gameObject()->SetActive(true);
  };
  auto tips = [](const std::vector<Bubble*>& bubbles) {
    if (BeamTipController* controller = BeamTipController::Instance()) controller->ShowTip(bubbles);
  };
  const GameData& hub = GameData::Instance();
  switch (head->superPower()) {
    case SuperPower::Bomb:
      placeMarker(0);
      tips(Flatten(view->FindNewestBubbleToBomb(cell.x, cell.y, 0)));
      break;
    case SuperPower::Beam:
      tips(Flatten(head->GetHits(dir)));
      break;
    case SuperPower::BlackHole: {
      // Clamped because the grade also picks the marker picture: a grade of 5 would otherwise
      // select index 5, the pierce picture.
      const int grade = std::clamp(hub.GetSkillBubbleGrade(kSkillBlackHole), 0, 3);
      placeMarker(static_cast<std::size_t>(grade));
      tips(Flatten(view->FindTipBubbleToRemove(cell.x, cell.y, grade)));
      break;
    }
    case SuperPower::Lightning:
      tips(Flatten(view->FindBubbleToLightning(cell.x, cell.y, hub.GetSkillBubbleGrade(kSkillLightning))));
      break;
    case SuperPower::Pinwheel:
      placeMarker(kPinwheelRange);
      tips(Flatten(view->FindBubbleToPinwheel(cell.x, cell.y)));
      break;
    case SuperPower::Pierce:
      placeMarker(kPierceRange);
      tips(Flatten(view->FindBubbleToPierce(cell.y, cell.x)));
      break;
    case SuperPower::Kite:
      placeMarker(kKiteRange);
      tips(Flatten(view->FindBubbleToKite(cell.y, cell.x)));
      break;
    default:
      break;
  }
}

// Lays one pool of dots along all segments of the path. The index j runs on from segment to
// segment, while the spacing starts anew at each corner. When the pool runs out, the rest of the
// path simply gets no dots.
void Emitter::ShowPointInTipLine(const std::vector<engine::Handle<TipLinePoint>>& dots,
                                 const std::vector<engine::Vec2>& points, bool isTrueLine) {
  const Bubble* head = firstBubble();
  const bool isBeam = head && head->superPower() == SuperPower::Beam;
  // The spacing has to be positive: with 0 the walks below would never reach the end of a segment.
  const float spacing = gap > 0.f ? gap : kFallbackGap;
  std::size_t j = 0;
  auto show = [&](engine::Vec2 at) {
    if (j >= dots.size()) return;
    if (TipLinePoint* dot = dots[j].get()) dot->Show(static_cast<int>(j), at, isBeam, isTrueLine);
    ++j;
  };
  for (std::size_t a = 0; a + 1 < points.size(); ++a) {
    const engine::Vec2 segment = points[a + 1] - points[a];
    const float length = segment.Length();
    // A segment without length has no direction to walk: it carries no dots.
    if (length < kMinSegment) continue;
    const engine::Vec2 d = segment / length;
    // Dots at the segment's start and every `spacing` after it, stopping on or past its end.
    float walked = 0.f;
    for (; walked < length && j < dots.size(); walked += spacing) show(points[a] + d * walked);
    while (walked < length) walked += spacing;  // the dots ran out: where the walk would stop
    // With a spacing of 0.5 and a segment of 1.2, dots stand at 0, 0.5 and 1.0 and the walk stops
    // at 1.5, which is 0.3 past the end. That extra dot is shown for the last segment alone, and
    // only if its x is within kLastDotHalfWidth of 0.
    const engine::Vec2 past = points[a] + d * walked;
    if (a + 2 == points.size() && past.x >= -kLastDotHalfWidth && past.x <= kLastDotHalfWidth) show(past);
  }
  // Dots left over from a longer path of an earlier frame would otherwise stay on screen.
  for (; j < dots.size(); ++j)
    if (TipLinePoint* dot = dots[j].get()) dot->Hide();
}

void Emitter::HidePointInTipLine() {
  for (const auto* dots : {&tipLinePoints, &guideLinePoints})
    for (const auto& dot : *dots)
      if (TipLinePoint* d = dot.get()) d->Hide();
}

void Emitter::SetLineColor(SuperPower power) {
  const Bubble* head = firstBubble();
  TipLinePoint::ChangeLineColor(power, head ? head->bubbleModel() : BubbleModel{});
}

// Launches the head bubble and does the bookkeeping of a move. A missing bubble or movement
// component returns before anything is reported or counted. The report and the hit callback need
// the head, so both come before ClearFirstBubble.
void Emitter::Shoot(engine::Vec2 velocity) {
  Bubble* head = firstBubble();
  if (!head) return;
  auto* movement = head->gameObject()->GetComponent<BubbleMovement>();
  if (!movement) {
    engine::Log::Error("Emitter: the head bubble carries no BubbleMovement");
    return;
  }
  Prefs& prefs = Prefs::Instance();
  // The stored flag makes the first shot, not the loading of the level, start the level clock and
  // send the begin event; later shots skip this while the flag stays set.
  if (!prefs.GetBool(PrefsKeyDef::LEVEL_FIRSTSHOOTFLAG, false)) {
    TimeHelper::levelTime = 0;
    const bool challenge = LevelOrders::IsChallengeOrder(PrefsHelper::Instance().GetCurrentLevelId());
    PlayAnalytics::Shared().Statistic(challenge ? "bubble_challenge_begin" : "bubble_game_begin", "", "", LauncherReports::LevelTab());
    prefs.SetBool(PrefsKeyDef::LEVEL_FIRSTSHOOTFLAG, true);
  }
  ReportShot(*head);

  // The callback holds a handle instead of this, so a hit that lands after the launcher is gone
  // does nothing. A count of 0 is passed on too, since a miss empties a partly filled beam bar.
  engine::Handle<Emitter> self(this);
  head->onBubbleHit = [self](int count, SuperPower power) {
    if (Emitter* e = self.get()) {
      e->AddBeamBubbleCount(count, power);
      e->AddRoleSkillCount(count, power);
    }
  };
  // The shot leaves its slot for the launcher itself, keeping its place and size in the world.
  engine::GameObject* o = head->gameObject();
  // World position and size are read before the change of parent and written back after it, so the
  // bubble does not jump.
  const engine::Vec2 at = o->position();
  const engine::Vec2 scale = o->lossyScale();
  const engine::Vec2 own = gameObject()->lossyScale();
  o->SetParent(gameObject());
  o->SetPosition(at);
  // The local scale is the world scale divided by the launcher's own: 0.6 under a launcher of 1.5
  // becomes 0.4. An axis where the launcher's scale is 0 keeps the world value, which avoids a
  // division by zero.
  o->SetLocalScale({own.x != 0.f ? scale.x / own.x : scale.x, own.y != 0.f ? scale.y / own.y : scale.y});
  shootingBubble = head;
  movement->ShootBubble(velocity);

  // Taking a booster from a full bar, or the role skill, sets this to false; the shot lifts that
  // again.
  canSwitchSpecial = true;
  ClearFirstBubble(true);
  ++currentLevelShootCount;
  PlayAnalytics::Shared().SetShots(currentLevelShootCount);
}

// Reports by power: boosters send a running use number, raised first so that the first use reads
// 1, and skills send their grade. A plain bubble is reported only if it has two colors. It is more
// than a report: it also plays the lightning sound and ends the first-use guide of a role.
void Emitter::ReportShot(const Bubble& head) {
  PlayAnalytics& reports = PlayAnalytics::Shared();
  const GameData& hub = GameData::Instance();
  auto prop = [&](const char* object, const char* type, int& uses) {
    ++uses;
    reports.Statistic("bubble_prop_use", object, "", LauncherReports::LevelTab());
    reports.TrackWithLevelInfo("bubble_prop_use", {KV::New("prop_type", type), KV::New("prop_number", uses)});
  };
  auto skill = [&](const char* object, const char* type, int skillType) {
    reports.Statistic("bubble_skill_use", object, "", LauncherReports::LevelTab());
    reports.TrackWithLevelInfo("bubble_skill_use",
                               {KV::New("skill_type", type), KV::New("skill_level", hub.GetSkillBubbleGrade(skillType))});
  };
  // Runs its body once while uniqueGuide is set, then stores the use under a key for that role.
  // Until then UpdateRoleSkillEnergy shows the guide whenever the bar is full.
  auto firstUse = [&](EmitterRole role) {
    if (!uniqueGuide) return;
    uniqueGuide = false;
    Prefs::Instance().SetBool(std::string(PrefsKeyDef::EMITTER_ROLE_FIRST_USE_PREFIX) +
                                  (role == EmitterRole::Hedgehog ? "Hedgehog" : "Dog"),
                              true);
  };
  switch (head.superPower()) {
    case SuperPower::None:
      if (head.bubbleModel().colors.size() == 2) skill("1", "双色球", kSkillTwoColor);
      break;
    case SuperPower::Bomb: prop("1", "炸弹", bombUseCount); break;
    case SuperPower::Beam: prop("2", "激光球", beamUseCount); break;
    case SuperPower::BlackHole: skill("3", "黑洞球", kSkillBlackHole); break;
    case SuperPower::Lightning:
      skill("2", "闪电球", kSkillLightning);
      if (AudioManager* audio = AudioManager::Instance()) audio->PlayObstacleSound("lightning_shoot");
      break;
    case SuperPower::Pinwheel: prop("3", "风车", pinwheelUseCount); break;
    case SuperPower::Pierce:
      prop("5", "刺猬炸弹", pierceUseCount);
      firstUse(EmitterRole::Hedgehog);
      break;
    case SuperPower::Kite:
      prop("6", "风筝炸弹", kiteUseCount);
      firstUse(EmitterRole::Dog);
      break;
    default: break;
  }
}

void Emitter::OnBigCancelAim() { PlayPart(bigAnim.get(), playTired ? "Big_tired" : "Big_idle"); }

// The variant that draws with a LineRenderer. Fewer than two points hide both the line and the
// range marker; of the powers, just the bomb gets a marker here.
void Emitter::UpdateLineRenderer(engine::LineRenderer* line, const std::vector<engine::Vec2>& points) {
  if (!line) return;
  if (points.size() < 2) {
    line->gameObject()->SetActive(false);
    if (engine::SpriteRenderer* range = bombRange.get()) range->gameObject()->SetActive(false);
    return;
  }
  const Bubble* head = firstBubble();
  GameView* view = gameView.get();
  if (head && view && head->superPower() == SuperPower::Bomb)
    if (engine::SpriteRenderer* range = bombRange.get()) {
      const Vector2Int cell = view->LocateBubble(points.back());
      range->gameObject()->SetPosition(view->GetCellCenterWorldPosition(cell.y, cell.x));
      range->gameObject()->SetActive(true);
    }
  line->gameObject()->SetActive(true);
  line->SetPositions(points);
}

}  // namespace bubble
