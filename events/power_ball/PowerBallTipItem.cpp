/*
 * Fills one row of the prize table from its index. Awake finds the two texts, then Show writes the
 * match label and, for rows 2 to 5, the prize.
 */
#include "events/power_ball/PowerBallTipItem.h"

#include <string>

#include "core/common/GameData.h"
#include "core/common/MathHelper.h"
#include "core/tables/TournamentCashData.h"
#include "core/texts/LanguageHelper.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "events/CashPrizeText.h"
#include "services/sdk/WagmoorHelper.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {
namespace {

constexpr int kJackpotRow = 5;
constexpr const char* kJackpotKey = "LuckyBall_Jackpot";

engine::Handle<engine::Text> TextOfChild(engine::GameObject* go, int index) {
  engine::GameObject* child = go->GetChild(index);
  return child ? engine::Handle<engine::Text>(child->GetComponent<engine::Text>()) : engine::Handle<engine::Text>();
}

}  // namespace

void PowerBallTipItem::Awake() {
  // A text already set is kept; the child lookup is a fallback.
  if (!matchText.get()) matchText = TextOfChild(gameObject(), 0);
  if (!rewardText.get()) rewardText = TextOfChild(gameObject(), 1);
}

void PowerBallTipItem::Show(int index) {
  const bool arabic = GameData::Instance().ArabicLanguage();
  if (engine::Text* text = matchText.get()) {
    const std::string match = LanguageHelper::TryGetLanguageText(MathHelper::GetPowerBallMatchKey(index)).value_or("");
    text->SetText(arabic ? "=  " + match : match + "  =");
    text->SetFont(LanguageHelper::CurrentFont());
  }
  // The index counts from 0 and the matches from 1, so row 2 asks for the cash of 3 matches and
  // row 4 for 5.
  if (index >= 2 && index <= 4) {
    std::string flag;
    const TournamentCashData* row = WagmoorHelper::GetCashData(flag);
    // GetCashData comes first because flag is passed to it empty and used below. Without a table
    // row the amount is 0.
    const double amount = row ? MathHelper::GetPowerBallCashValue(index + 1, *row) : 0.0;
    if (engine::Text* text = rewardText.get()) text->SetText(CashPrizeText::WithFlag(flag, amount, arabic));
  } else if (index == kJackpotRow) {
    TextLocalizer::Apply(rewardText.get(), kJackpotKey);
  }
}

}  // namespace bubble
