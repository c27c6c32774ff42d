/*
 * Draws a ball's number from digit pictures. Awake collects the images of two layouts, child 0 for
 * one digit and child 1 for two; SetNum shows one layout and points numSprites at it, and
 * SetTextColor then tints that one only, so it belongs after SetNum.
 */
#include "events/power_ball/PhysicsBall.h"

#include "engine/GameObject.h"
#include "engine/Image.h"

namespace bubble {
namespace {

std::vector<engine::Handle<engine::Image>> Digits(engine::GameObject* group) {
  std::vector<engine::Handle<engine::Image>> out;
  if (!group) return out;
  for (int i = 0; i < group->childCount(); ++i)
    if (engine::Image* image = group->GetChild(i)->GetComponent<engine::Image>()) out.emplace_back(image);
  return out;
}

}  // namespace

void PhysicsBall::Awake() {
  num1Trans = gameObject()->GetChild(0);
  num2Trans = gameObject()->GetChild(1);
  num1Sprites = Digits(num1Trans.get());
  num2Sprites = Digits(num2Trans.get());
}

void PhysicsBall::SetNum(int n, const std::vector<std::string>& digitSprites) {
  num = n;
  const bool one = n < 10;
  if (engine::GameObject* g = num1Trans.get()) g->SetActive(one);
  if (engine::GameObject* g = num2Trans.get()) g->SetActive(!one);
  numSprites = one ? &num1Sprites : &num2Sprites;
  // 7 gives {7}, 42 gives {4, 2} and 10 gives {1, 0}; each digit is the index of its sprite.
  const std::vector<int> digits = one ? std::vector<int>{n} : std::vector<int>{n / 10, n % 10};
  for (std::size_t i = 0; i < digits.size() && i < numSprites->size(); ++i) {
    const auto digit = static_cast<std::size_t>(digits[i]);
    // A negative number turns into a huge index through the cast and fails this bound, leaving the
    // sprite as it was.
    if (engine::Image* image = (*numSprites)[i].get(); image && digit < digitSprites.size())
      image->SetSprite(digitSprites[digit]);
  }
}

void PhysicsBall::SetIcon(const std::string& sprite) {
  if (auto* image = gameObject()->GetComponent<engine::Image>()) image->SetSprite(sprite);
}

void PhysicsBall::SetTextColor(engine::Color color) {
  if (!numSprites) return;
  for (const auto& digit : *numSprites)
    if (engine::Image* image = digit.get()) image->SetColor(color);
}

}  // namespace bubble
