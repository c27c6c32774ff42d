#pragma once
// One golden egg of the egg dialog: whole (it takes taps), breaking, or broken with its reward
// (the reward's icon and amount). Animation states: "GoldenEgg1" whole, "GoldenEgg2" breaking,
// "GoldenEgg3" broken at rest. The break's clip raises its event through the egg's AnimationEvent
// relay, which runs OnEggBroken; the dialog does not rely on it alone (it times the clip too).
//
// A component on the egg's object, below the dialog's egg parent; its object is also the egg's
// button, named by its 1-based position. Main thread only.

#include <array>
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "events/golden_egg/GoldenEggActivity.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace bubble {

class AnimationEvent;

class EggItem : public engine::Component {
 public:
  static constexpr const char* kWholeState = "GoldenEgg1";
  static constexpr const char* kBreakingState = "GoldenEgg2";
  static constexpr const char* kBrokenState = "GoldenEgg3";
  static constexpr std::size_t kRewardTypes = 5;

  // --- set in the template ---
  /// The egg's picture, which takes the taps while the egg is whole.
  engine::Handle<engine::Image> eggImage;
  /// Shown on a broken egg; its first five children are the icons of reward types 1..5.
  engine::Handle<engine::GameObject> rewardObj;
  engine::Handle<engine::Text> rewardValueText;
  engine::Handle<engine::Animator> animator;
  engine::Handle<AnimationEvent> animEvent;

  std::array<engine::Handle<engine::GameObject>, kRewardTypes> rewardTypes;
  /// A broken egg shows at rest (until this item breaks once).
  bool needShowEgg = true;
  /// Runs when the break's clip raises its event.
  std::function<void()> OnEggBroken;

  void Awake() override;

  void Show(const GoldenEggActivity::EggData& egg);
  void Show(bool hitFlag, int rewardType, float rewardValue, const std::string& moneyType);
  /// Starts the break; `onEggBroken` runs at the clip's event.
  void BreakEgg(std::function<void()> onEggBroken);
  /// Shows the icon of exactly this reward type.
  void ShowType(int rewardType);
  void ShowObj(bool shown);

  /// The text of a reward amount: the currency text, then the value in its shortest form.
  static std::string ValueText(float rewardValue, const std::string& moneyType);

 private:
  void OnEventTrigger();
  void SetTakesTaps(bool taps);

  int mEventListener = 0;
};

}  // namespace bubble
