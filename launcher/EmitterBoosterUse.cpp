// The use of boosters and of the role skill on the launcher: the booster buttons, the role-skill
// button and the prop bubbles they put on the bow.
//
// interim: a booster taken is put on the bow at once, without its fly-in; a prop already on the
// bow refuses the buttons (taking it back or exchanging it comes with the booster use); the brush
// and the charge of the role skill are not built, so a brush in stock is kept rather than spent,
// and an empty brush stock becomes a purchase request as for the other boosters.

#include <string>

#include "board/Bubble.h"
#include "board/Factory.h"
#include "board/GameView.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsKeyDef.h"
#include "core/resources/AudioManager.h"
#include "engine/CircleCollider2D.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SortingGroup.h"
#include "engine/World.h"
#include "launcher/Emitter.h"

namespace bubble {
namespace {

const char* PowerName(SuperPower power) {
  switch (power) {
    case SuperPower::Bomb: return "Bomb";
    case SuperPower::Beam: return "Beam";
    case SuperPower::Pinwheel: return "Pinwheel";
    case SuperPower::Pierce: return "Pierce";
    case SuperPower::Kite: return "Kite";
    default: return "Special";
  }
}

}  // namespace

void Emitter::OnClickBomb() {
  if (!firstBubble() || !canSwitchSpecial || isPlayAnim || isPlayLauncherAnim || isSwapping) return;
  if (BubbleHasPropsSuperPower(firstBubble())) return;
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound("item");
  if (UseBombBubble()) CreateSpecialBubble(SuperPower::Bomb);
}

void Emitter::OnClickBeam() {
  if (!firstBubble() || !canSwitchSpecial || isPlayAnim || isPlayLauncherAnim || isSwapping) return;
  if (BubbleHasPropsSuperPower(firstBubble())) return;
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound("item");
  if (UseBeamBubble()) CreateSpecialBubble(SuperPower::Beam);
}

void Emitter::OnClickPinwheel() {
  if (!firstBubble() || !canSwitchSpecial || isPlayAnim || isPlayLauncherAnim || isSwapping) return;
  if (BubbleHasPropsSuperPower(firstBubble())) return;
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound("item");
  if (UsePinwheelBubble()) CreateSpecialBubble(SuperPower::Pinwheel);
}

void Emitter::OnClickBrush() {
  if (!firstBubble() || !canSwitchSpecial || isPlayAnim || isPlayLauncherAnim || isSwapping) return;
  if (brushCount > 0) {
    engine::Log::Info("Emitter: the brush is kept in stock; recolouring comes with the booster use");
    return;
  }
  UseBrush();
}

void Emitter::OnRoleSkillClick() {
  if (!firstBubble() || !canSwitchSpecial || isPlayAnim || isPlayLauncherAnim || isSwapping) return;
  if (BubbleHasPropsSuperPower(firstBubble())) return;
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound("item");
  if (UseRoleSkill()) CreateSpecialBubble(currentRole == EmitterRole::Hedgehog ? SuperPower::Pierce : SuperPower::Kite);
}

void Emitter::OnBubbleClick() {}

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
  for (std::size_t i = 0; i < _bubbleList.size(); ++i) {
    Bubble* old = _bubbleList[i].get();
    if (!old) continue;
    old->gameObject()->SetActive(false);
    if (engine::GameObject* slot = Slot(static_cast<int>(i) + 2)) NormalizedBubble(old, slot);
  }
  _bubbleList.insert(_bubbleList.begin(), engine::Handle<Bubble>(bubble));
  UpdateSpecialBubbleParam(power);
}

void Emitter::UpdateSpecialBubbleParam(SuperPower power) {
  SetLineColor(power);
  if (Bubble* head = firstBubble()) head->UpgradeBubble(power);
}

void Emitter::ArmRoleSkillHints() {
  const Prefs& prefs = Prefs::Instance();
  chargeGuide = !prefs.GetBool(PrefsKeyDef::EMITTER_ROLE_FIRST_CHARGE, false);
  const char* role = currentRole == EmitterRole::Hedgehog ? "Hedgehog" : "Dog";
  uniqueGuide = !prefs.GetBool(std::string(PrefsKeyDef::EMITTER_ROLE_FIRST_USE_PREFIX) + role, false);
}

}  // namespace bubble
