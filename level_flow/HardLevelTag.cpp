/*
 * Looks a level up in the game tables and sets the mark, the pass rate and the hard text to match.
 * The hard flag is settled first and the mark follows it; the two texts are filled only for a hard
 * level.
 */
#include "level_flow/HardLevelTag.h"

#include <string>

#include "core/common/GameData.h"
#include "core/texts/LanguageKey.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {

bool HardLevelTag::Show(int order, engine::GameObject* mark, engine::Text* passRateText, engine::Text* hardText) {
  const GameData& hub = GameData::Instance();
  const int levelId = hub.OrderToLevel(order + 1);
  // An order without a level counts as not hard, and IsLevelHard is not asked about it.
  const bool hard = levelId != GameData::kNoLevelId && hub.IsLevelHard(levelId);
  if (mark) mark->SetActive(hard);
  // The rate may sit beside the mark rather than inside it: it goes with the mark.
  if (!hard) {
    if (passRateText) passRateText->gameObject()->SetActive(false);
    return false;
  }

  TextLocalizer::Apply(hardText, LanguageKey::GETINGAME_HARD);
  if (!passRateText) return true;
  const auto rate = hub.levelPassRate.find(levelId);
  if (rate == hub.levelPassRate.end()) {
    engine::Log::Error("Hard level ", levelId, " has no pass rate in the level table; none is shown");
    passRateText->gameObject()->SetActive(false);
    return true;
  }
  // An earlier call may have hidden the rate, so it is switched on again before being filled.
  passRateText->gameObject()->SetActive(true);
  // A stored rate of 87 is passed as "87% ", with the trailing space.
  TextLocalizer::Apply(passRateText, LanguageKey::GETINGAME_PASS, std::to_string(rate->second) + "% ", {}, {}, false);
  return true;
}

}  // namespace bubble
