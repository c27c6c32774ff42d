#pragma once
// One day cell of the daily reward: the day's picture, its caption ("Day 3") and the amount of
// its first reward (coins on days 1 to 6, bombs on day 7). Main thread only.

#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace bubble {

class DayRewardControl : public engine::Component {
 public:
  // --- set in the template ---
  engine::Handle<engine::Image> icon;
  engine::Handle<engine::Text> rewardText, dayText;

  /// Shows day `day` (0-based) with `picture`; a day the table lacks shows no amount (logged).
  void Show(int day, const std::shared_ptr<engine::Sprite>& picture);
};

}  // namespace bubble
