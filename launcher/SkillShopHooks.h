#pragma once
// What the skill-bubble upgrade screen needs of the features above the play: the scene's coin
// counter, the payer record's store-entrance label and the timed offers' clock. The composition
// root connects each link (app/FeatureWiring); the defaults answer as a game without those
// features would: no counter, no label, no discount time left.
//
// One shared instance; tests replace fields and Reset restores the defaults. Main thread only.

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class GameObject;
}

namespace bubble {

struct SkillShopHooks {
  /// CoinsController: puts the scene's coin counter on `screen`; with `enterSkill` its store
  /// visits report the skill screen (entry type Skill, no level).
  std::function<void(engine::GameObject* screen, bool enterSkill)> showCoinCounter = [](engine::GameObject*, bool) {};
  /// PayCountHelper::SetShopEntrance: the label of the place that opens the store.
  std::function<void(const std::string& label)> setShopEntrance = [](const std::string&) {};
  /// ActivityHelper::CheckRemainTime: seconds left of the timed offer `activityId`.
  std::function<std::int64_t(int activityId)> remainTime = [](int) { return std::int64_t{0}; };

  /// The links the screen uses.
  static SkillShopHooks& Shared() {
    static SkillShopHooks hooks;
    return hooks;
  }
  static void Reset() { Shared() = SkillShopHooks{}; }
};

}  // namespace bubble
