// The use of boosters and of the role skill on the launcher: the booster buttons load a prop
// bubble onto the bow after its fly-in, take it back into stock or exchange it for another; the
// brush recolours one colour of the board; the role-skill button loads the role's pierce or kite;
// a tap on the loaded bubble charges the role bar with it.
//
// A prop loads in three delayed steps named after the Part's methods ("CreateBombBubble",
// "ChangeToBombBubble", "AfterBombMoveAnim", ...): create (or change the look of the bow bubble),
// then after the second delay give the bow bubble its power and end the fly-in. isPlayAnim is
// set from the press to the last step, so nothing interleaves with a loading prop.
//
// Stock bookkeeping: a booster taken from the stock is the only one ever given back, because a
// prop taken free from a full bar or by the role skill clears canSwitchSpecial and every button
// refuses until it is fired.

#include <map>
#include <string>

#include "board/Bubble.h"
#include "board/Factory.h"
#include "board/GameView.h"
#include "board/LevelFlowHooks.h"
#include "core/common/PlayAnalytics.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsKeyDef.h"
#include "core/resources/AudioManager.h"
#include "core/texts/LanguageKey.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/CircleCollider2D.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/SortingGroup.h"
#include "engine/TemplateLoader.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "launcher/Emitter.h"
#include "launcher/LauncherReports.h"
#include "ui/widgets/GuideMask.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {
namespace {

// The brush: its effect's life, and when its recolouring happens (seconds from the press).
constexpr double kBrushEffectSeconds = 4.5;
constexpr double kBrushPaintSeconds = 2.5;
// The charge: the bow bubble is hidden this long before it is spent, and what it adds to the bar.
constexpr double kChargeSeconds = 0.5;
constexpr int kChargeEnergy = 3;
// The state each fly-in's animator plays from its start when shown.
constexpr const char* kFlyInState = "Fly";

void PlaySound(const char* name) {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(name);
}

const char* RoleName(EmitterRole role) { return role == EmitterRole::Hedgehog ? "Hedgehog" : "Dog"; }

const char* RoleAnimal(EmitterRole role) {
  switch (role) {
    case EmitterRole::Dog: return "小狗";
    case EmitterRole::Hedgehog: return "刺猬";
    default: return "狐狸";
  }
}

// A guide mask whose button hides it and then runs `handler`.
void BindMask(GuideMask* mask, std::function<void()> handler) {
  if (!mask) return;
  mask->OnGuideMaskClickHandler = std::move(handler);
  engine::Button* button = mask->gameObject()->GetComponent<engine::Button>();
  if (!button) button = mask->gameObject()->GetComponentInChildren<engine::Button>(true);
  if (!button) return;
  engine::Handle<GuideMask> self(mask);
  button->onClick().AddListener([self] {
    if (GuideMask* m = self.get()) m->HideMask();
  });
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The props

const char* Emitter::PowerName(SuperPower power) {
  switch (power) {
    case SuperPower::Bomb: return "Bomb";
    case SuperPower::Beam: return "Beam";
    case SuperPower::Pinwheel: return "Pinwheel";
    case SuperPower::Pierce: return "Pierce";
    case SuperPower::Kite: return "Kite";
    default: return "";
  }
}

bool Emitter::CanUseBooster() const {
  return firstBubble() && canSwitchSpecial && !isPlayAnim && !isPlayLauncherAnim && !isSwapping;
}

bool Emitter::TakeBooster(SuperPower power) {
  switch (power) {
    case SuperPower::Bomb: return UseBombBubble();
    case SuperPower::Beam: return UseBeamBubble();
    case SuperPower::Pinwheel: return UsePinwheelBubble();
    default: return false;
  }
}

void Emitter::ReturnToStock(SuperPower power) {
  switch (power) {
    case SuperPower::Bomb: SetBombCount(bombCount + 1); break;
    case SuperPower::Beam: SetBeamCount(beamCount + 1); break;
    case SuperPower::Pinwheel: SetPinwheelCount(pinwheelCount + 1); break;
    default: break;  // the role skill's bubbles are spent once loaded
  }
}

engine::GameObject* Emitter::FlyIn(SuperPower power) const {
  switch (power) {
    case SuperPower::Bomb: return bombMoveAnim.get();
    case SuperPower::Beam: return beamMoveAnim.get();
    case SuperPower::Pinwheel: return pinwheelMoveAnim.get();
    case SuperPower::Pierce: return pierceMoveAnim.get();
    case SuperPower::Kite: return kiteMoveAnim.get();
    default: return nullptr;
  }
}

void Emitter::PlayPropAnim(SuperPower power, bool state) {
  if (engine::GameObject* anim = FlyIn(power)) {
    anim->SetActive(state);
    if (auto* animator = anim->GetComponent<engine::Animator>(); state && animator && animator->controller() &&
                                                                 animator->controller()->FindState(kFlyInState))
      animator->Play(kFlyInState);
  }
  isPlayAnim = state;
}

void Emitter::PlayBombAnim(bool state) { PlayPropAnim(SuperPower::Bomb, state); }
void Emitter::PlayBeamAnim(bool state) { PlayPropAnim(SuperPower::Beam, state); }
void Emitter::PlayPinwheelAnim(bool state) { PlayPropAnim(SuperPower::Pinwheel, state); }
void Emitter::PlayPierceAnim(bool state) { PlayPropAnim(SuperPower::Pierce, state); }
void Emitter::PlayKiteAnim(bool state) { PlayPropAnim(SuperPower::Kite, state); }

void Emitter::PlaySkillAnim(bool state) {
  if (engine::GameObject* anim = chargeAnimMove.get()) anim->SetActive(state);
  isPlayAnim = state;
}

// The fly-in, then after animTime the prop is made on the bow (`create`) or the bow's prop
// changes into it.
void Emitter::LoadProp(SuperPower power, bool create) {
  PlayPropAnim(power, true);
  loadingProp_ = power;
  const std::string name = std::string(create ? "Create" : "ChangeTo") + PowerName(power) + "Bubble";
  engine::Handle<Emitter> self(this);
  Invoke(name, animTime, [self, power, create] {
    Emitter* e = self.get();
    if (!e) return;
    if (create) e->CreateSpecialBubble(power);
    else e->ChangeRenderobj(power);
    e->FinishPropAfter(power);
  });
}

void Emitter::FinishPropAfter(SuperPower power) {
  const bool skill = power == SuperPower::Pierce || power == SuperPower::Kite;
  engine::Handle<Emitter> self(this);
  Invoke(std::string("After") + PowerName(power) + "MoveAnim", skill ? skillAnimDelayTime : animDelayTime,
         [self, power] {
           Emitter* e = self.get();
           if (!e) return;
           e->UpdateSpecialBubbleParam(power);
           e->PlayPropAnim(power, false);
           e->loadingProp_ = SuperPower::None;
         });
}

// A level left with a booster from the stock on the bow, or on its way there, gives it back:
// leaving must not cost the player a booster never fired. Free ones (canSwitchSpecial false)
// were no stock.
void Emitter::ReturnUnfiredBooster() {
  const Bubble* bow = firstBubble();
  const SuperPower loaded = loadingProp_ != SuperPower::None ? loadingProp_ : (bow ? bow->superPower() : SuperPower::None);
  loadingProp_ = SuperPower::None;
  if (canSwitchSpecial) ReturnToStock(loaded);
}

void Emitter::PressBooster(SuperPower power) {
  if (!CanUseBooster()) return;
  PlaySound("item");
  Bubble* bow = firstBubble();
  if (!BubbleHasPropsSuperPower(bow)) {
    if (TakeBooster(power)) LoadProp(power, true);
    return;
  }
  const SuperPower loaded = bow->superPower();
  if (loaded == power) {
    world().Destroy(bow->gameObject());
    ChangeBubbleList();
    ReturnToStock(power);
    return;
  }
  if (!TakeBooster(power)) return;
  ReturnToStock(loaded);
  LoadProp(power, false);
}

void Emitter::OnClickBomb() { PressBooster(SuperPower::Bomb); }
void Emitter::OnClickBeam() { PressBooster(SuperPower::Beam); }
void Emitter::OnClickPinwheel() { PressBooster(SuperPower::Pinwheel); }

void Emitter::CreateSpecialBubble(SuperPower power) {
  Factory* factory = Factory::Instance();
  engine::GameObject* object = factory ? factory->CreateBubble() : nullptr;
  Bubble* bubble = object ? object->GetComponent<Bubble>() : nullptr;
  if (!bubble) {
    engine::Log::Error("Emitter: no bubble factory or template; the booster stays off the bow");
    if (object) world().Destroy(object);
    return;
  }
  ++_loadedBubbleCount;
  object->SetName(std::string(PowerName(power)) + "Bubble");
  bubble->SetBubbleModel(BubbleModel{});
  bubble->SetGameView(gameView.get());
  bubble->Build(power);
  if (auto* group = object->GetComponent<engine::SortingGroup>()) group->SetSortingOrder(kQueueSortingOrder);
  NormalizedBubble(bubble, Slot(kBowSlot));
  if (engine::CircleCollider2D* c = bubble->collider()) c->SetEnabled(false);
  // The queue steps back one slot, hidden until the next refill shows it again.
  for (std::size_t i = 0; i < _bubbleList.size(); ++i) {
    Bubble* old = _bubbleList[i].get();
    if (!old) continue;
    old->gameObject()->SetActive(false);
    if (engine::GameObject* slot = Slot(static_cast<int>(i) + 2)) NormalizedBubble(old, slot);
  }
  _bubbleList.insert(_bubbleList.begin(), engine::Handle<Bubble>(bubble));
}

void Emitter::ChangeBubbleList() {
  ClearFirstBubble(false);
  PushUpBubble(colorRange, true, false, SuperPower::None);
}

void Emitter::ChangeRenderobj(SuperPower power) {
  if (Bubble* head = firstBubble()) head->ChangeRenderObject(power);
}

void Emitter::UpdateSpecialBubbleParam(SuperPower power) {
  SetLineColor(power);
  if (Bubble* head = firstBubble()) head->UpgradeBubble(power);
}

// ---------------------------------------------------------------------------------------------
// The brush

void Emitter::OnClickBrush() {
  if (!CanUseBooster()) return;
  if (brushUseCount > 0) {
    engine::Log::Info("Brush already used!");
    LevelFlowHooks::Shared().showBrushTip(LanguageKey::BUBBLEBUY_WARNING_BRUSH);
    return;
  }
  GameView* view = gameView.get();
  if (!view) return;
  std::map<BubbleModel::Color, GameView::BubbleList> byColor = view->GetColorChangeableBubbles();
  if (byColor.size() < 2) {
    engine::Log::Info("Remove color failed.");
    LevelFlowHooks::Shared().showBrushTip(LanguageKey::BUBBLEBUY_UNTUSE_BRUSH);
    return;
  }
  if (!UseBrush()) return;
  engine::Handle<GameView> board(view);
  StartRoutine(PlayBrushAnim([board, byColor = std::move(byColor)] {
    if (GameView* v = board.get()) v->RemoveRandomColor(byColor, std::nullopt);
  }));
  ++brushUseCount;
  PlayAnalytics& reports = PlayAnalytics::Shared();
  reports.Statistic("bubble_prop_use", "4", "", LauncherReports::LevelTab());
  reports.TrackWithLevelInfo("bubble_prop_use", {KV::New("prop_type", "大刷子"), KV::New("prop_number", brushUseCount)});
}

engine::Routine Emitter::PlayBrushAnim(std::function<void()> action) {
  isPlayAnim = true;
  if (!brushFullScreenEffectPrefab.empty()) {
    try {
      engine::GameObject* effect = engine::TemplateLoader::Instantiate(world(), brushFullScreenEffectPrefab, gameObject());
      effect->SetLocalPosition({});
      world().Destroy(effect, kBrushEffectSeconds);
    } catch (const std::exception& e) {
      engine::Log::Error("Emitter: the brush effect ", brushFullScreenEffectPrefab, " could not be made: ", e.what());
    }
  }
  engine::Handle<Emitter> self(this);
  Invoke("AfterBrushEffect", kBrushEffectSeconds, [self] {
    if (Emitter* e = self.get()) e->AfterBrushEffect();
  });
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayObstacleSound("brush");
  co_await engine::WaitForSeconds(kBrushPaintSeconds);
  action();
}

void Emitter::AfterBrushEffect() { isPlayAnim = false; }

// ---------------------------------------------------------------------------------------------
// The role skill

void Emitter::ArmRoleSkillHints() {
  const Prefs& prefs = Prefs::Instance();
  chargeGuide = !prefs.GetBool(PrefsKeyDef::EMITTER_ROLE_FIRST_CHARGE, false);
  uniqueGuide = !prefs.GetBool(std::string(PrefsKeyDef::EMITTER_ROLE_FIRST_USE_PREFIX) + RoleName(currentRole), false);
  engine::Handle<Emitter> self(this);
  if (chargeGuide) {
    BindMask(chargeSkillGuideMask.get(), [self] {
      if (Emitter* e = self.get()) e->OnBubbleClick();
    });
    TextLocalizer::Apply(chargeSkillDesc.get(), LanguageKey::CHARGE_ROLE_SKILL_GUIDE);
  }
  if (uniqueGuide) {
    BindMask(uniqueSkillGuideMask.get(), [self] {
      if (Emitter* e = self.get()) e->OnRoleSkillClick();
    });
    if (engine::Text* desc = uniqueSkillDesc.get())
      TextLocalizer::ApplyFormat(desc, LanguageKey::EMITTER_ROLE_SKILL_GUIDE, {GetCurrentRoleText()});
  }
}

void Emitter::ShowChargeSkillGuide() {
  if (GuideMask* mask = chargeSkillGuideMask.get(); mask && chargeGuide) mask->gameObject()->SetActive(true);
}

void Emitter::OnRoleSkillClick() {
  if (!CanUseBooster()) return;
  PlaySound("item");
  Bubble* bow = firstBubble();
  const bool propOnBow = BubbleHasPropsSuperPower(bow);
  const SuperPower loaded = bow->superPower();
  if (!UseRoleSkill()) return;
  const SuperPower skill = currentRole == EmitterRole::Hedgehog ? SuperPower::Pierce : SuperPower::Kite;
  if (propOnBow) {
    ReturnToStock(loaded);
    LoadProp(skill, false);
    return;
  }
  LoadProp(skill, true);
  PlayAnalytics::Shared().Statistic("bubble_homeland_skills", "", std::to_string(static_cast<int>(currentRole)),
                                    LauncherReports::LevelTab());
}

bool Emitter::CanCharge() {
  const Bubble* bow = firstBubble();
  const Bubble* second = secondBubble();
  // The Fox has no role bar: a charge would spend a move for nothing.
  return currentRole != EmitterRole::Fox && _isControlGained && bow && second &&
         !BubbleHasPropsSuperPower(bow) &&
         engine::Tween::Count(second->gameObject()) == 0 && !isSwapping && !isPlayAnim && !isPlayLauncherAnim &&
         roleSkillCount == 0;
}

void Emitter::OnBubbleClick() {
  if (!CanCharge()) return;
  PlaySound("charge");
  firstBubble()->gameObject()->SetActive(false);
  PlaySkillAnim(true);
  engine::Handle<Emitter> self(this);
  Invoke("ChargeSkill", kChargeSeconds, [self] {
    if (Emitter* e = self.get()) e->ChargeSkill();
  });
}

void Emitter::ChargeSkill() {
  if (Bubble* bow = firstBubble()) world().Destroy(bow->gameObject());
  ClearFirstBubble(true);
  PushUpBubble(colorRange, true, false, SuperPower::None);
  ++currentLevelShootCount;
  PlayAnalytics& reports = PlayAnalytics::Shared();
  reports.SetShots(currentLevelShootCount);
  UpdateRoleSkillEnergy(kChargeEnergy, false, true);
  if (chargeGuide) {
    Prefs::Instance().SetBool(PrefsKeyDef::EMITTER_ROLE_FIRST_CHARGE, true);
    chargeGuide = false;
  }
  const std::string movesLeft = std::to_string(bubbleCount());
  reports.Statistic("bubble_homeland_skillscharge", movesLeft, std::to_string(static_cast<int>(currentRole)),
                    LauncherReports::LevelTab());
  reports.TrackWithLevelInfo("bubble_homeland_skillscharge",
                             {KV::New("animals_type", RoleAnimal(currentRole)), KV::New("level_step", bubbleCount())});
  PlaySkillAnim(false);
}

}  // namespace bubble
