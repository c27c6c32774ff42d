/*
 * Moves one egg between whole, breaking and broken. Show sets a resting look from stored data;
 * BreakEgg starts the clip and keeps a receiver, which OnEventTrigger runs when the clip's event
 * arrives through the relay. After a break, needShowEgg stays false, so a later Show fills in the
 * reward without replacing the running clip by the resting state.
 */
#include "events/golden_egg/EggItem.h"

#include <charconv>

#include "core/resources/AnimationEvent.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"

namespace bubble {

void EggItem::Awake() {
  if (engine::GameObject* holder = rewardObj.get()) {
    // Child order is the link to the types: child 0 is the icon of type 1.
    for (std::size_t i = 0; i < kRewardTypes; ++i)
      if (engine::GameObject* icon = holder->GetChild(static_cast<int>(i))) rewardTypes[i] = icon;
  }
  if (AnimationEvent* relay = animEvent.get()) mEventListener = relay->OnEventTriggerHandler.Join([this] { OnEventTrigger(); });
}

void EggItem::OnEventTrigger() {
  if (!OnEggBroken) return;
  // Once per break: the receiver may start the next break from inside.
  std::function<void()> receiver = std::move(OnEggBroken);
  OnEggBroken = nullptr;
  receiver();
}

void EggItem::Show(const GoldenEggActivity::EggData& egg) {
  if (egg.hitFlag) Show(true, egg.rewardType, egg.rewardValue, egg.moneyType);
  else Show(false, 0, 0.f, "");
}

void EggItem::Show(bool hitFlag, int rewardType, float rewardValue, const std::string& moneyType) {
  ShowObj(hitFlag);
  if (!hitFlag) {
    if (engine::Animator* a = animator.get()) a->Play(kWholeState);
    SetTakesTaps(true);
    return;
  }
  ShowType(rewardType);
  if (engine::Text* value = rewardValueText.get()) value->SetText(ValueText(rewardValue, moneyType));
  if (needShowEgg) {
    if (engine::Animator* a = animator.get()) a->Play(kBrokenState);
  }
  SetTakesTaps(false);
}

void EggItem::BreakEgg(std::function<void()> onEggBroken) {
  OnEggBroken = std::move(onEggBroken);
  if (engine::Animator* a = animator.get()) a->Play(kBreakingState);
  needShowEgg = false;
  SetTakesTaps(false);
}

void EggItem::ShowType(int rewardType) {
  // Type 3 lights the icon at index 2; a type outside 1 to 5 hides all five.
  for (std::size_t i = 0; i < kRewardTypes; ++i)
    if (engine::GameObject* icon = rewardTypes[i].get()) icon->SetActive(rewardType == static_cast<int>(i) + 1);
}

void EggItem::ShowObj(bool shown) {
  if (engine::GameObject* holder = rewardObj.get()) holder->SetActive(shown);
}

std::string EggItem::ValueText(float rewardValue, const std::string& moneyType) {
  char buffer[32];
  // A value of 1.5 with "$" reads "$1.5"; 4 with no currency text reads "4", without decimals.
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, rewardValue);
  std::string number = ec == std::errc() ? std::string(buffer, end) : "0";
  return moneyType + number;
}

void EggItem::SetTakesTaps(bool taps) {
  if (engine::Image* image = eggImage.get()) image->SetRaycastTarget(taps);
}

}  // namespace bubble
