// The launcher's booster stock, energy bars and purchase requests: the four counts written
// through to the stored settings, the bomb, beam and role bars, taking a booster (a full bar
// first, then the stock, else a purchase request), and the entry points through which
// purchases, continues and store packs add moves and boosters to a running level.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "board/GameScoreManager.h"
#include "board/GameView.h"
#include "board/LevelFlowHooks.h"
#include "core/common/GameData.h"
#include "core/common/MathHelper.h"
#include "core/common/PlayAnalytics.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "core/resources/AudioManager.h"
#include "core/tables/ChristmasLevelData.h"
#include "core/texts/LanguageKey.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "launcher/Emitter.h"
#include "launcher/LauncherReports.h"
#include "ui/widgets/GuideMask.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {
namespace {

constexpr const char* kBarTween = "EnergyBar";

// Adds in 64 bits and then limits the result to 0 up to the largest int, so a stock can neither
// wrap around nor go negative: 2147483647 plus 10 stays 2147483647, and 3 plus -5 gives 0.
int Plus(int count, int num) {
  const std::int64_t sum = static_cast<std::int64_t>(count) + num;
  return static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
}

void PlaySound(const char* name) {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(name);
}

void SetActive(engine::GameObject* o, bool active) {
  if (o) o->SetActive(active);
}

// The counter of one booster button: the number while in stock, else the "+" badge.
void ShowCount(engine::Text* text, engine::GameObject* plus, int count) {
  if (text) {
    if (count > 0) text->SetText(std::to_string(count));
    text->gameObject()->SetActive(count > 0);
  }
  SetActive(plus, count <= 0);
}

// The first-time tip of a bar: its text and its object, once.
void ShowTip(bool& armed, engine::Text* text, engine::GameObject* tip, std::string_view key) {
  armed = false;
  if (text) TextLocalizer::Apply(text, key);
  SetActive(tip, true);
}

struct PropRequest {
  const char* object;
  const char* label;
};

// The statistics object and label of a purchase request for a booster.
PropRequest RequestOf(BubbleBuyType kind) {
  // The brush has no case of its own and takes the default, as would any other kind passed here.
  switch (kind) {
    case BubbleBuyType::Bomb: return {"1", "炸弹"};
    case BubbleBuyType::Beam: return {"2", "激光"};
    case BubbleBuyType::Pinwheel: return {"3", "风车"};
    default: return {"4", "大刷子"};
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Stock

void Emitter::SetBombCount(int count) {
  // The field is set before the key is written, so when OnStockKeyChanged hears of this write it
  // finds its own value and does nothing. The other three setters keep the same order.
  bombCount = std::max(count, 0);
  Prefs::Instance().SetInt(PrefsKeyDef::BOMB_COUNT, bombCount);
  UpdateBombText();
}

void Emitter::SetBeamCount(int count) {
  beamCount = std::max(count, 0);
  Prefs::Instance().SetInt(PrefsKeyDef::BEAM_COUNT, beamCount);
  UpdateBeamText();
}

void Emitter::SetPinwheelCount(int count) {
  pinwheelCount = std::max(count, 0);
  Prefs::Instance().SetInt(PrefsKeyDef::PINWHEEL_COUNT, pinwheelCount);
  UpdatePinwheelText();
}

void Emitter::SetBrushCount(int count) {
  brushCount = std::max(count, 0);
  Prefs::Instance().SetInt(PrefsKeyDef::BRUSH_COUNT, brushCount);
  UpdateBrushText();
}

// Negative stored values are read as 0, but the keys are not corrected. The listeners are attached
// last, once the counts they compare with are loaded.
void Emitter::LoadBoosterStock() {
  const Prefs& prefs = Prefs::Instance();
  bombCount = std::max(prefs.GetInt(PrefsKeyDef::BOMB_COUNT, 0), 0);
  beamCount = std::max(prefs.GetInt(PrefsKeyDef::BEAM_COUNT, 0), 0);
  pinwheelCount = std::max(prefs.GetInt(PrefsKeyDef::PINWHEEL_COUNT, 0), 0);
  brushCount = std::max(prefs.GetInt(PrefsKeyDef::BRUSH_COUNT, 0), 0);
  UpdateBombText();
  UpdateBeamText();
  UpdatePinwheelText();
  UpdateBrushText();
  FollowStockKeys();
}

// The stock has one owner: a grant written to a key during a level (a reward, an older adder)
// becomes the launcher's count at once, so the launcher's next change cannot overwrite it.
void Emitter::FollowStockKeys() {
  Prefs& prefs = Prefs::Instance();
  for (const char* key : {PrefsKeyDef::BOMB_COUNT, PrefsKeyDef::BEAM_COUNT, PrefsKeyDef::PINWHEEL_COUNT,
                          PrefsKeyDef::BRUSH_COUNT}) {
    // Removing first keeps a single listener per key when the stock is loaded again.
    prefs.RemoveOnValueChangeListener(key, this, &Emitter::OnStockKeyChanged);
    prefs.AddOnValueChangeListener(key, this, &Emitter::OnStockKeyChanged);
  }
}

// Takes over a count that was changed from outside. It updates the field and the counter without
// writing the key, so one change cannot set off another. A value equal to the launcher's own, such
// as the echo of a setter, is skipped.
void Emitter::OnStockKeyChanged(const std::string& key) {
  const int stored = std::max(Prefs::Instance().GetInt(key, 0), 0);
  if (key == PrefsKeyDef::BOMB_COUNT && stored != bombCount) {
    bombCount = stored;
    UpdateBombText();
  } else if (key == PrefsKeyDef::BEAM_COUNT && stored != beamCount) {
    beamCount = stored;
    UpdateBeamText();
  } else if (key == PrefsKeyDef::PINWHEEL_COUNT && stored != pinwheelCount) {
    pinwheelCount = stored;
    UpdatePinwheelText();
  } else if (key == PrefsKeyDef::BRUSH_COUNT && stored != brushCount) {
    brushCount = stored;
    UpdateBrushText();
  }
}

void Emitter::UpdateBombText() { ShowCount(bombCountText.get(), bombPlus.get(), bombCount); }
void Emitter::UpdateBeamText() { ShowCount(beamCountText.get(), beamPlus.get(), beamCount); }
void Emitter::UpdatePinwheelText() { ShowCount(pinwheelCountText.get(), pinwheelPlus.get(), pinwheelCount); }
void Emitter::UpdateBrushText() { ShowCount(brushCountText.get(), brushPlus.get(), brushCount); }

// ---------------------------------------------------------------------------------------------
// Bars

[[gnu::hot]] void Emitter::UpdateBombEnergy(int dropCount, bool clear) {
  if (dropCount > 0 && needShowBombGuide)
    ShowTip(needShowBombGuide, bombGuideText.get(), bombGuideObj.get(), LanguageKey::TEACH_BOMB);
  const int value = clear ? 0 : Plus(dropBubbleCount, dropCount);
  if (value < GameView::EnergyBomb_TotalCount) {
    dropBubbleCount = value;
    SetActive(bombFullEffect.get(), false);
    UpdateBombText();
  } else {
    // Subtracting the added amount gives the count before this call, so the sound marks the moment
    // of filling. If the total were 30, 28 plus 5 gives 33, and 33 - 5 = 28 is below 30: the sound
    // plays and the bar stays at 30. A further 2 gives 32, and 32 - 2 = 30 is silent.
    if (value - dropCount < GameView::EnergyBomb_TotalCount) PlaySound("energy");
    dropBubbleCount = GameView::EnergyBomb_TotalCount;
    SetActive(bombFullEffect.get(), true);
  }
  ChangeBombImgPosition(static_cast<float>(dropBubbleCount) / GameView::EnergyBomb_TotalCount);
}

// Works like the bomb bar, except that the tip waits for an addition of exactly 1, which is what a
// hit adds through AddBeamBubbleCount.
void Emitter::UpdateBeamEnergy(int beamCountAdd, bool clear) {
  if (beamCountAdd == 1 && needShowBeamGuide)
    ShowTip(needShowBeamGuide, beamGuideText.get(), beamGuideObj.get(), LanguageKey::TEACH_BEAM);
  const int value = clear ? 0 : Plus(beamBubbleCount, beamCountAdd);
  if (value < GameView::EnergyBeam_TotalCount) {
    beamBubbleCount = value;
    SetActive(beamFullEffect.get(), false);
    UpdateBeamText();
  } else {
    if (value - beamCountAdd < GameView::EnergyBeam_TotalCount) PlaySound("energy");
    beamBubbleCount = GameView::EnergyBeam_TotalCount;
    SetActive(beamFullEffect.get(), true);
  }
  ChangeBeamImgPosition(static_cast<float>(beamBubbleCount) / GameView::EnergyBeam_TotalCount);
}

// Moves a bar image to the height for a fill rate. The current position is stored in origin, a
// field of the launcher, because the slide's callback takes x from there while it changes y.
template <void (Emitter::*OnChange)(float)>
[[gnu::hot]] void Emitter::SlideBar(engine::RectTransform* image, engine::Vec2& origin, engine::Tween& slide, float rate) {
  if (!image) return;
  origin = image->anchoredPosition();
  // A new slide starts from where the image stands, replacing one still running. A bar already
  // where it should be stays put: a slide to where it stands would move nothing.
  slide.Stop();
  // An empty bar sits one full height below 0 and a full one at 0. With fullHeight 120, a rate of
  // 0.25 gives 30 - 120 = -90.
  const float target = rate * fullHeight - fullHeight;
  if (origin.y == target) return;
  Slide<OnChange>(slide, image->gameObject(), origin.y, target);
}

// A change of a bar restarts its slide; a new one is made only when the bar's object is not
// the slide's (none made yet, or the bar's image replaced).
template <void (Emitter::*OnChange)(float)>
[[gnu::hot]] void Emitter::Slide(engine::Tween& slide, engine::GameObject* owner, float from, float to) {
  if (slide.owner() == owner && slide.Restart(from, to)) return;
  // The slide is kept between changes, so its callback holds a handle and does nothing once the
  // launcher is gone.
  engine::Handle<Emitter> self(this);
  slide = engine::Tween::Value(owner, from, to, kBarSlideSeconds, [self](float value) {
            if (Emitter* e = self.get()) (e->*OnChange)(value);
          }).SetName(kBarTween);
}

// Makes the three slides ahead of time, so that later changes of a bar can restart them instead of
// building new ones. A missing image is skipped and gets no slide.
void Emitter::MakeBarSlides() {
  if (engine::RectTransform* image = energyBombImg.get())
    Slide<&Emitter::OnBombImgPosChange>(bombSlide_, image->gameObject(), 0.f, 0.f);
  if (engine::RectTransform* image = energyBeamImg.get())
    Slide<&Emitter::OnBeamImgPosChange>(beamSlide_, image->gameObject(), 0.f, 0.f);
  Slide<&Emitter::OnSkillProgressChange>(roleSlide_, RoleBarOwner(), 0.f, 0.f);
  // The slides are made with placeholder values and have to be stopped here: left running they
  // would write 0, which for the bomb and beam images is the position of a full bar.
  for (engine::Tween* slide : {&bombSlide_, &beamSlide_, &roleSlide_}) slide->Stop();
}

// Without a progress image the launcher itself owns the slide. Both places that start the role
// slide have to use this owner, since Slide restarts a tween only when the owner matches.
engine::GameObject* Emitter::RoleBarOwner() {
  return roleSkillProgress ? roleSkillProgress->gameObject() : gameObject();
}

[[gnu::hot]] void Emitter::ChangeBombImgPosition(float rate) {
  SlideBar<&Emitter::OnBombImgPosChange>(energyBombImg.get(), bombImgOriPos, bombSlide_, rate);
}

void Emitter::OnBombImgPosChange(float value) {
  if (engine::RectTransform* image = energyBombImg.get()) image->SetAnchoredPosition({bombImgOriPos.x, value});
}

void Emitter::ChangeBeamImgPosition(float rate) {
  SlideBar<&Emitter::OnBeamImgPosChange>(energyBeamImg.get(), beamImgOriPos, beamSlide_, rate);
}

void Emitter::OnBeamImgPosChange(float value) {
  if (engine::RectTransform* image = energyBeamImg.get()) image->SetAnchoredPosition({beamImgOriPos.x, value});
}

// Charges or empties the role bar and keeps two values in step: roleSkillCount is 1 when the bar
// is full and 0 otherwise. The Fox role has no bar and returns at once.
[[gnu::hot]] void Emitter::UpdateRoleSkillEnergy(int count, bool clear, bool anim) {
  if (currentRole == EmitterRole::Fox) return;
  if (clear) {
    roleSkillBubbleCount = 0;
    roleSkillCount = 0;
  } else {
    const int old = roleSkillBubbleCount;
    const int value = Plus(old, count);
    if (value < GameView::EnergyRoleSkill_TotalCount) {
      roleSkillBubbleCount = value;
      roleSkillCount = 0;
    } else {
      // The sound and the full animation belong to the step from not full to full; hits on a bar
      // that is already full stay quiet.
      if (old < GameView::EnergyRoleSkill_TotalCount) {
        PlaySound("energy");
        PlayPart(roleSkillAnim.get(), roleBarFull_);
      }
      roleSkillBubbleCount = GameView::EnergyRoleSkill_TotalCount;
      roleSkillCount = 1;
      if (uniqueGuide) ShowUniqueSkillGuide();
    }
  }
  // Without anim the charging look is set and the shown fill becomes 0 at once, with no slide.
  if (!anim) {
    PlayPart(roleSkillAnim.get(), roleBarCharging_);
    OnSkillProgressChange(0.f);
    return;
  }
  const float target = static_cast<float>(roleSkillBubbleCount) / GameView::EnergyRoleSkill_TotalCount;
  roleSlide_.Stop();
  if (roleSkillFill_ == target) return;  // already filled that far: nothing would move
  // The slide starts from the fill shown at this moment, not from the previous count, so a change
  // that interrupts a running slide goes on without a jump.
  Slide<&Emitter::OnSkillProgressChange>(roleSlide_, RoleBarOwner(), roleSkillFill_, target);
}

void Emitter::OnSkillProgressChange(float value) {
  // Remembered even without an image, because the next slide starts from this value.
  roleSkillFill_ = value;
  if (engine::Image* image = roleSkillProgress.get()) image->SetFillAmount(value);
}

void Emitter::ShowUniqueSkillGuide() {
  if (GuideMask* mask = uniqueSkillGuideMask.get()) mask->gameObject()->SetActive(true);
}

// Called through the head bubble's hit callback. A hit shows its score and charges the beam bar by
// one step, however many bubbles it took: a hit of 7 still adds 1. Hits of the beam itself score
// but do not charge the bar.
void Emitter::AddBeamBubbleCount(int hitBubbleCount, SuperPower power) {
  if (hitBubbleCount > 0) {
    if (GameScoreManager* score = GameScoreManager::Instance())
      score->ShowCurrentScore(MathHelper::GetScoreByHit(hitBubbleCount));
    if (power != SuperPower::Beam) UpdateBeamEnergy(1, false);
    return;
  }
  // A miss empties the beam bar unless it is full.
  if (beamBubbleCount < GameView::EnergyBeam_TotalCount) UpdateBeamEnergy(0, true);
}

// Unlike the beam bar, the role bar grows by the number of bubbles hit, and a miss leaves it as it
// is.
void Emitter::AddRoleSkillCount(int hitBubbleCount, SuperPower power) {
  // The role skill's own bubbles do not charge it.
  if (power == SuperPower::Pierce || power == SuperPower::Kite || hitBubbleCount <= 0) return;
  UpdateRoleSkillEnergy(hitBubbleCount, false, true);
}

// ---------------------------------------------------------------------------------------------
// Taking a booster

bool Emitter::UseBombBubble() {
  if (dropBubbleCount >= GameView::EnergyBomb_TotalCount) {
    UpdateBombEnergy(0, true);
    // Set only when the bar paid, not when the stock did; Shoot sets it to true again.
    canSwitchSpecial = false;
    return true;
  }
  if (bombCount > 0) {
    SetBombCount(bombCount - 1);
    return true;
  }
  RequestPurchase(BubbleBuyType::Bomb);
  return false;
}

bool Emitter::UseBeamBubble() {
  if (beamBubbleCount >= GameView::EnergyBeam_TotalCount) {
    UpdateBeamEnergy(0, true);
    canSwitchSpecial = false;
    return true;
  }
  if (beamCount > 0) {
    SetBeamCount(beamCount - 1);
    return true;
  }
  RequestPurchase(BubbleBuyType::Beam);
  return false;
}

// The pinwheel has no bar, so it is paid from the stock alone. The brush works the same way.
bool Emitter::UsePinwheelBubble() {
  if (pinwheelCount > 0) {
    SetPinwheelCount(pinwheelCount - 1);
    return true;
  }
  RequestPurchase(BubbleBuyType::Pinwheel);
  return false;
}

bool Emitter::UseBrush() {
  if (brushCount > 0) {
    SetBrushCount(brushCount - 1);
    return true;
  }
  RequestPurchase(BubbleBuyType::Brush);
  return false;
}

// Needs a full role bar; there is neither a stock nor a purchase to fall back on, so false simply
// means that the skill is not charged.
bool Emitter::UseRoleSkill() {
  if (roleSkillCount <= 0) return false;
  --roleSkillCount;
  UpdateRoleSkillEnergy(0, true, true);
  canSwitchSpecial = false;
  PlayPart(roleSkillAnim.get(), roleBarCharging_);
  return true;
}

// ---------------------------------------------------------------------------------------------
// Requests and grants

void Emitter::RequestPurchase(BubbleBuyType kind) {
  GameView* view = gameView.get();
  if (!view) {
    engine::Log::Error("Emitter: a purchase request without a board is dropped");
    return;
  }
  SetMsg(static_cast<int>(kind));
  const PropRequest request = RequestOf(kind);
  PlayAnalytics& reports = PlayAnalytics::Shared();
  reports.Statistic("bubble_propbuy_show", request.object, "", LauncherReports::LevelTab());
  reports.TrackWithLevelInfo("bubble_propbuy_show", {KV::New("prop_type", request.label)});
  LevelFlowHooks::Shared().pushLayer(kBuyDialogLayer, view->msg);
}

void Emitter::SetMsg(int type) {
  GameView* view = gameView.get();
  if (!view) return;
  switch (static_cast<BubbleBuyType>(type)) {
    case BubbleBuyType::Bomb:
    case BubbleBuyType::Beam:
    case BubbleBuyType::Continue:
    case BubbleBuyType::Pinwheel:
    case BubbleBuyType::Brush:
      view->msg.arg1 = type;
      // The kind's number is the index into kPrices, so the order of that table has to follow the
      // values of BubbleBuyType.
      view->msg.arg2 = kPrices[static_cast<std::size_t>(type)];
      break;
    default:
      break;  // TenBubbles has the offer's own record; anything else is no request
  }
}

// Adds num to the stock, despite the name, and a negative num lowers it to 0 at the least. With
// useNow the booster's button is then pressed for the player; the stock is raised first so that
// this press finds something to spend.
void Emitter::SetSpecialBubbleCount(int type, int num, bool useNow) {
  switch (static_cast<BubbleBuyType>(type)) {
    case BubbleBuyType::Bomb:
      SetBombCount(Plus(bombCount, num));
      if (useNow) OnClickBomb();
      break;
    case BubbleBuyType::Beam:
      SetBeamCount(Plus(beamCount, num));
      if (useNow) OnClickBeam();
      break;
    case BubbleBuyType::Pinwheel:
      SetPinwheelCount(Plus(pinwheelCount, num));
      if (useNow) OnClickPinwheel();
      break;
    case BubbleBuyType::Brush:
      SetBrushCount(Plus(brushCount, num));
      if (useNow) OnClickBrush();
      break;
    default:
      engine::Log::Warning("Emitter::SetSpecialBubbleCount: kind ", type, " is no booster; nothing added");
      break;
  }
}

int Emitter::SpecialBubbleCount(int type) const {
  switch (static_cast<BubbleBuyType>(type)) {
    case BubbleBuyType::Bomb: return bombCount;
    case BubbleBuyType::Beam: return beamCount;
    case BubbleBuyType::Pinwheel: return pinwheelCount;
    case BubbleBuyType::Brush: return brushCount;
    default: return 0;
  }
}

// Grants moves to a running level and queues a bubble for them. In the new look, when a loaded
// head bubble is the only one queued, an extra bubble is pushed for the third slot first. That
// state is read before either push, since a push may change the queue.
void Emitter::AddBubbleCount(int count) {
  SetBubbleCount(Plus(_bubbleCount, count));
  const bool oneQueued = _bubbleList.size() == 1 && firstBubble();
  if (newLook_ && oneQueued) PushUpBubble(colorRange, false, false, SuperPower::None, kThirdSlot);
  PushUpBubble(colorRange, false, false, SuperPower::None);
}

// Resumes a level with more moves and one full bar as a gift: the bomb bar on a special Christmas
// level, otherwise the beam bar. A level id missing from the Christmas table counts as not
// special.
void Emitter::Continue(int moves) {
  SetBubbleCount(Plus(_bubbleCount, moves));
  const GameData& hub = GameData::Instance();
  bool specialChristmas = false;
  if (hub.christmasLevel) {
    const bool* special = ChristmasLevelData::Instance().specialLevel.find(PrefsHelper::Instance().GetCurrentLevelId());
    specialChristmas = special && *special;
  }
  // Adding the whole total fills the bar from any starting count, because the update cuts off the
  // excess.
  if (specialChristmas) UpdateBombEnergy(GameView::EnergyBomb_TotalCount, false);
  else UpdateBeamEnergy(GameView::EnergyBeam_TotalCount, false);
  // Comes last, so the board restarts with the moves and the bar already granted. Without a board
  // both grants remain, and just the restart is missing.
  if (GameView* view = gameView.get()) view->StartGame(false);
  else engine::Log::Error("Emitter: a continue without a board cannot restart the level");
}

}  // namespace bubble
