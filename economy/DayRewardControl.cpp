/*
 * Fills one reusable cell with a day's caption, amount and picture, skipping parts the template
 * leaves unset.
 */
#include "economy/DayRewardControl.h"

#include <string>

#include "core/common/GameData.h"
#include "core/texts/LanguageHelper.h"
#include "core/texts/LanguageKey.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {

// The day is 0-based while the caption and the table count from 1, so 6 shows as day 7. A null
// picture leaves the previous one in place.
void DayRewardControl::Show(int day, const std::shared_ptr<engine::Sprite>& picture) {
  if (engine::Text* caption = dayText.get()) {
    TextLocalizer(*caption).SetFont(LanguageHelper::CurrentFont());
    TextLocalizer::ApplyFormat(caption, LanguageKey::DAILYREWARD_DAY, {std::to_string(day + 1)});
  }
  if (engine::Text* amount = rewardText.get()) {
    const auto& rewards = GameData::Instance().dailyReward;
    if (auto it = rewards.find(day + 1); it != rewards.end()) {
      amount->SetText(std::to_string(it->second.num1));
    } else {
      engine::Log::Error("Daily reward: the table has no day ", day + 1);
      // Cleared because the cell may still show the amount of an earlier day.
      amount->SetText("");
    }
  }
  if (engine::Image* image = icon.get(); image && picture) image->SetSprite(picture);
}

}  // namespace bubble
